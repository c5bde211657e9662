/*
 * Drives the page on which a learner picks a word list and an exercise for it. The provider holds
 * the lists and progress; this controller filters them into cards, remembers search text and
 * category, and decides when to load. Opening the page hooks up the locale and leads to
 * dilKontrol, which loads once per content language. A tap goes through _listeSec, which asks for
 * the exercise in a sheet, and _modulAc, which opens it and reloads the progress afterwards.
 */
#include "features/kelime_listeleri/presentation/screens/liste_secim_screen.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/async/arkaplan.h"
#include "core/services/popup_host.h"
#include "features/kelime_listeleri/domain/providers/kelime_listesi_provider.h"
#include "shared/domain/lernpfad_args.h"
#include "l10n/catalogue.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/guest_lock_sheet/guest_lock_sheet.h"
#include "shared/providers/locale_provider.h"

#include <QJsonObject>
#include <QScopeGuard>
#include <QTimer>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString katalogMetni(const char *anahtar, const QString &yedek)
{
    const AppState *app = AppState::instance();
    return KatalogMetni{QString::fromLatin1(anahtar), yedek}(app ? app->catalogue()->current() : nullptr);
}

double oranOf(const QHash<qint64, double> &oranlar, qint64 id)
{
    // A list without recorded progress counts as 0, and values outside the range are cut: 1.2
    // becomes 1.0.
    return std::clamp(oranlar.value(id, 0.0), 0.0, 1.0);
}

} // namespace

ListeSecimController::ListeSecimController(QObject *parent)
    : QObject(parent)
{
    if (AppState *app = AppState::instance()) {
        setProvider(app->get<KelimeListesiProvider>());
        connect(app->catalogue(), &Catalogue::languageChanged, this, &ListeSecimController::changed);
    }
}

void ListeSecimController::setProvider(KelimeListesiProvider *provider)
{
    // Without this the earlier provider would go on triggering changed on this controller.
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (provider)
        connect(provider, &KelimeListesiProvider::changed, this, &ListeSecimController::changed);
    Q_EMIT changed();
}

QString ListeSecimController::govde() const
{
    // Loading is tested first, because the lists may still be empty then and would read as "bos".
    // That word means there are no lists at all, while "filtreBos" means that search or category
    // hides them all.
    if (!m_provider || m_provider->yukleniyor())
        return u"loading"_s;
    if (m_provider->listeler().isEmpty())
        return u"bos"_s;
    return kartlar().isEmpty() ? u"filtreBos"_s : u"liste"_s;
}

int ListeSecimController::yuzde(double oran)
{
    // Rounds to the nearest whole percent: 0.346 gives 35.
    return int(std::round(oran * 100.0));
}

bool ListeSecimController::aramayaUyar(const QString &ad, const QString &aciklama, const QString &arama)
{
    // An empty or blank search matches every list. Name and description are joined by a space, so
    // one search covers both, ignoring case.
    const QString aranan = arama.trimmed().toLower();
    return aranan.isEmpty() || (ad + u' ' + aciklama).toLower().contains(aranan);
}

QVariantList ListeSecimController::kartlar() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    // Cards keep the provider's order with the hidden lists left out, so a card's index is its
    // place among the visible ones and not in the provider's list. _listeSec relies on this.
    for (const QJsonObject &liste : m_provider->listeler()) {
        const QString kategori = liste.value(u"kategori").toString();
        if (!m_seciliKategori.isEmpty() && kategori != m_seciliKategori)
            continue;
        const QString ad = liste.value(u"liste_adi").toString();
        const QString aciklama = liste.value(u"aciklama").toString();
        if (!aramayaUyar(ad, aciklama, m_aramaMetni))
            continue;
        const qint64 id = liste.value(u"id").toInteger();
        const double cumle = oranOf(m_provider->cumleIlerlemeleri(), id);
        const double anlam = oranOf(m_provider->anlamIlerlemeleri(), id);
        out.append(QVariantMap{{u"id"_s, id},
                               {u"ad"_s, ad},
                               {u"aciklama"_s, aciklama},
                               {u"kelimeSayisi"_s, liste.value(u"kelime_sayisi").toInt()},
                               {u"kategori"_s, kategori.isEmpty() ? QString() : m_provider->kategoriAdi(kategori)},
                               {u"cumle"_s, cumle},
                               {u"anlam"_s, anlam},
                               {u"cumleYuzde"_s, yuzde(cumle)},
                               {u"anlamYuzde"_s, yuzde(anlam)}});
    }
    return out;
}

QVariantList ListeSecimController::kategoriler() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    // Keeps each category once, in order of first appearance. All lists are scanned, not just the
    // filtered ones, so the other categories stay on offer while one is selected.
    QStringList gorulen;
    for (const QJsonObject &liste : m_provider->listeler()) {
        const QString kategori = liste.value(u"kategori").toString();
        if (kategori.isEmpty() || gorulen.contains(kategori))
            continue;
        gorulen << kategori;
        out.append(QVariantMap{{u"anahtar"_s, kategori},
                               {u"baslik"_s, m_provider->kategoriAdi(kategori)},
                               {u"secili"_s, kategori == m_seciliKategori}});
    }
    return out;
}

void ListeSecimController::setAramaMetni(const QString &metin)
{
    if (metin == m_aramaMetni)
        return;
    m_aramaMetni = metin;
    Q_EMIT changed();
}

bool ListeSecimController::listeVar() const
{
    return m_provider && !m_provider->listeler().isEmpty();
}

bool ListeSecimController::girisDaveti() const
{
    BackendClient *client = m_provider ? m_provider->client() : nullptr;
    // A guest session counts as a user here, so the invitation shows only when there is none at
    // all. halkalar is stricter and asks for an account that is not anonymous.
    return !client || !client->auth() || !client->auth()->currentUser();
}

bool ListeSecimController::halkalar() const
{
    BackendClient *client = m_provider ? m_provider->client() : nullptr;
    const std::optional<AuthUser> user = client && client->auth() ? client->auth()->currentUser() : std::nullopt;
    return user && !user->isAnonymous;
}

QString ListeSecimController::icerikDili() const
{
    // Before acilis has found a locale provider, the static lookup supplies the language.
    return m_locale ? m_locale->contentLanguage() : LocaleProvider::currentContentLanguage();
}

void ListeSecimController::acilis()
{
    AppState *app = AppState::instance();
    LocaleProvider *locale = app ? app->localeProvider() : nullptr;
    // Connecting only when the provider differs keeps repeated openings from stacking up
    // connections, each of which would call dilKontrol again.
    if (locale != m_locale) {
        if (m_locale)
            disconnect(m_locale, nullptr, this, nullptr);
        m_locale = locale;
        if (locale)
            connect(locale, &LocaleProvider::changed, this, &ListeSecimController::dilKontrol);
    }
    // After the first frame, so that the page shows before the load starts.
    QTimer::singleShot(0, this, &ListeSecimController::dilKontrol);
}

void ListeSecimController::dilKontrol()
{
    // Without any user (not even a guest) the device has no session to read with: the log-in
    // invitation shows, and the lists load once the screen opens with a user.
    if (!m_locale || !m_locale->hasLocale() || !m_provider || girisDaveti())
        return;
    const QString dil = m_locale->contentLanguage();
    // The locale provider's signal can arrive with the content language unchanged; that must not
    // reload. The language is noted before the load starts, so a second call during the load does
    // nothing either. The early return above leaves it unset, which lets a later opening with a
    // user still load.
    if (dil == m_sonDil)
        return;
    m_sonDil = dil;
    arkaplandaCalistir(m_provider->loadListeler(dil));
}

void ListeSecimController::kategoriSec(const QString &anahtar)
{
    // Choosing the selected category again clears the filter.
    m_seciliKategori = anahtar == m_seciliKategori ? QString() : anahtar;
    Q_EMIT changed();
}

void ListeSecimController::yenile()
{
    // Goes past the language check in dilKontrol, so it reloads even when the language is the
    // same.
    if (m_provider)
        arkaplandaCalistir(m_provider->loadListeler(icerikDili()));
}

void ListeSecimController::listeSec(int index)
{
    arkaplandaCalistir(_listeSec(index), u"[KelimeListesi] liste secimi hata: "_s);
}

QCoro::Task<void> ListeSecimController::_listeSec(int index)
{
    QPointer<ListeSecimController> self = this;
    AppState *app = AppState::instance();
    // Taken before anything is awaited: the index refers to the cards as they were at the tap, and
    // a later filter change or reload cannot shift it.
    const QVariantList shown = kartlar();
    if (!app || index < 0 || index >= shown.size())
        co_return;
    // A second tap while the first one's sheet or exercise is open does nothing.
    if (m_secimSuruyor)
        co_return;
    m_secimSuruyor = true;
    // Clears the flag on every way out from here, including an exception. It is set up after the
    // check above, so a rejected second tap does not release the first one's lock.
    const auto bitti = qScopeGuard([self] {
        if (self)
            self->m_secimSuruyor = false;
    });
    const QVariantMap kart = shown.at(index).toMap();
    QPointer<PopupHost> popups = app->popups();
    // Guests and visitors without a user get the sign-up sheet and go no further.
    if (!halkalar()) {
        const QString baslik = katalogMetni("guestV2ExitTitle", u"Keep going?"_s);
        const QString mesaj = katalogMetni("guestV2ExitBody", u"Sign up free: all levels, dictionary and your progress saved."_s);
        co_await GuestLockSheet::show(*popups, baslik, mesaj);
        co_return;
    }
    const QString sayfa = u"ListeCalismaSecimSheet.qml"_s;
    const QVariantMap ozellikler{{u"listeAdi"_s, kart.value(u"ad"_s)}};
    const QVariant secim = co_await popups->showSheet(sayfa, ozellikler);
    if (!self)
        co_return;
    const QString s = secim.toString();
    // Any other answer from the sheet opens nothing. The exercise is awaited here, so the lock
    // holds until the learner is back and the reload has ended.
    if (s == u"cumle"_s || s == u"anlam"_s)
        co_await _modulAc(kart.value(u"id"_s).toLongLong(), s == u"anlam"_s);
}

void ListeSecimController::modulAc(qint64 listeId, bool anlamdan)
{
    arkaplandaCalistir(_modulAc(listeId, anlamdan), u"[KelimeListesi] modul acma hata: "_s);
}

QCoro::Task<void> ListeSecimController::_modulAc(qint64 listeId, bool anlamdan)
{
    QPointer<ListeSecimController> self = this;
    QPointer<AppState> app = AppState::instance();
    if (!app || !m_provider)
        co_return;
    KelimeListesiSayfaArgs args;
    // Searches all lists, not the visible cards, so the current filter does not matter. If no list
    // has this id, args.liste stays empty and nothing opens.
    for (const QJsonObject &liste : m_provider->listeler()) {
        if (liste.value(u"id").toInteger() == listeId)
            args.liste = liste.toVariantMap();
    }
    if (args.liste.isEmpty())
        co_return;
    args.direktBasla = false;
    args.modalFiiller = false;
    const QString rota = anlamdan ? u"/anlamdan_kelimeye_calisma"_s : u"/cumlede_kelime_calisma"_s;
    co_await app->navigator()->push(rota, QVariant::fromValue(args));
    // Back on the chooser: the rings show what was just practised.
    if (self && m_provider)
        co_await m_provider->loadListeler(icerikDili());
}

void ListeSecimController::girisYap()
{
    if (AppState *app = AppState::instance())
        app->navigator()->pushNamed(u"/login"_s);
}
