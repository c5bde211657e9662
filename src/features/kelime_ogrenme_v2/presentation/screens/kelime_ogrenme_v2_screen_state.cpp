/*
 * Drives one exercise page by deriving its visible body from a few flags and the provider's state.
 * Inputs come in through the setters or the route entry and must be there before baslat(), which
 * works once and queues the matching start on the event loop. The queued methods await the
 * provider and then flip m_modSecildi and m_basladi, from which govde() names the body; changed()
 * tells QML to read the derived values again. The ways out meet in cikisIste() and dispose(),
 * which use m_cikildi to avoid a second pop and a second progress report.
 */
#include "features/kelime_ogrenme_v2/presentation/screens/kelime_ogrenme_v2_screen_state.h"

#include "shared/domain/lernpfad_args.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/entitlement/entitlement_provider.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "l10n/catalogue.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/presentation/widgets/guest_lock_sheet/guest_lock_sheet.h"
#include "shared/presentation/widgets/kelime_turu_etiketi.h"
#include "shared/presentation/widgets/stats/quiz_stats_data.h"

#include <QDebug>
#include <QTimer>

namespace {

const QString kEkranRotasi = QString::fromLatin1(KelimeOgrenmeV2Provider::kRota);

} // namespace

// Delegates to the constructor below, so the signal wiring exists once. With no AppState instance
// both pointers are null, and the methods check for that before using them.
KelimeOgrenmeV2ScreenState::KelimeOgrenmeV2ScreenState(QObject *parent)
    : KelimeOgrenmeV2ScreenState(AppState::instance(),
                                 AppState::instance() ? AppState::instance()->get<KelimeOgrenmeV2Provider>() : nullptr,
                                 parent)
{
}

KelimeOgrenmeV2ScreenState::KelimeOgrenmeV2ScreenState(AppState *app, KelimeOgrenmeV2Provider *provider,
                                                       QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_provider(provider)
{
    // govde() and baslik() read the provider live, so its changes must also count as changes of
    // this object or QML would keep old values.
    if (m_provider)
        connect(m_provider, &KelimeOgrenmeV2Provider::changed, this, &KelimeOgrenmeV2ScreenState::changed);
    if (m_app) {
        // baslik() falls back to a translated text, so a language switch has to refresh it.
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &KelimeOgrenmeV2ScreenState::changed);
        // The role arrives after sign-in; the administrator entry follows it.
        connect(m_app->entitlementProvider(), &EntitlementProvider::changed, this, &KelimeOgrenmeV2ScreenState::changed);
    }
}

KelimeOgrenmeV2ScreenState::~KelimeOgrenmeV2ScreenState()
{
    // The page may already have called dispose() itself; the m_disposed check makes this second
    // call harmless.
    dispose();
}

void KelimeOgrenmeV2ScreenState::setListe(const QVariantMap &liste)
{
    // An empty map becomes nullopt rather than an empty object, because baslat() takes any value
    // in m_liste as a request for a word-list run.
    m_liste = liste.isEmpty() ? std::nullopt : std::optional<QJsonObject>(QJsonObject::fromVariantMap(liste));
    Q_EMIT inputsChanged();
}

void KelimeOgrenmeV2ScreenState::setHemenBasla(bool value)
{
    m_hemenBasla = value;
    Q_EMIT inputsChanged();
}

void KelimeOgrenmeV2ScreenState::setSeviyeZorla(const QString &level)
{
    // An empty string means no forced level and is stored as nullopt; seviyeZorlaText() turns it
    // back into an empty string.
    m_seviyeZorla = level.isEmpty() ? std::nullopt : std::optional<QString>(level);
    Q_EMIT inputsChanged();
}

void KelimeOgrenmeV2ScreenState::setModal(bool value)
{
    m_modal = value;
    Q_EMIT inputsChanged();
}

void KelimeOgrenmeV2ScreenState::setRouteEntry(RouteEntry *entry)
{
    m_routeEntry = entry;
    Q_EMIT inputsChanged();
}

// Returns the current language's text for the key, or the fallback when there is no app, no loaded
// language or no entry for that key.
QString KelimeOgrenmeV2ScreenState::metin(QStringView key, const QString &fallback) const
{
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    return t ? t->text(key).value_or(fallback) : fallback;
}

// --- Derived values -------------------------------------------------------------------------------------------

QString KelimeOgrenmeV2ScreenState::govde() const
{
    // The order of the checks is the rule: loading hides everything until a run has started, then
    // a missing mode choice wins over the rest. For example, with the mode chosen and m_basladi
    // false, the result is "rehberliStage" in guided mode and "wizard" otherwise.
    if (m_profilOkunuyor && !m_basladi)
        return QStringLiteral("yukleniyor");
    if (!m_modSecildi)
        return QStringLiteral("modSecim");
    const bool rehberli = m_provider && m_provider->calismaModuDegeri() == CalismaModu::rehberli;
    if (m_basladi) {
        // Testing rehberli first also covers a null provider, since rehberli can only be true when
        // m_provider is set. The stop appears only in a started guided run while the provider
        // holds a stage-passed notice.
        if (!rehberli || !m_provider->modCGecisBildirimi())
            return QStringLiteral("soru");
        return QStringLiteral("rehberliDurak");
    }
    if (rehberli)
        return QStringLiteral("rehberliStage");
    return QStringLiteral("wizard");
}

int KelimeOgrenmeV2ScreenState::gcCozulen() const
{
    // The tour's count at opening plus this visit's answers, as the daily-tour report counts them.
    return m_gunlukTur ? m_gunlukTur->cozulen() : 0;
}

int KelimeOgrenmeV2ScreenState::gcHedef() const
{
    const auto a = GunlukCalismaArgs::from(m_gcArgs);
    return a ? a->hedefSoru : 0;
}

int KelimeOgrenmeV2ScreenState::_gcKalanHedef() const
{
    const auto a = GunlukCalismaArgs::from(m_gcArgs);
    // Without a daily record this gives 1, not 0 as gcHedef() does, so it stays within the lower
    // bound of the target.
    return a ? a->kalanHedef() : 1;
}

QString KelimeOgrenmeV2ScreenState::baslik() const
{
    if (m_provider) {
        if (const auto liste = m_provider->seciliListe()) {
            // A list record without a string under liste_adi falls through to the general title
            // instead of showing an empty one.
            const QJsonValue ad = liste->value(u"liste_adi");
            if (ad.isString())
                return ad.toString();
        }
    }
    return metin(u"modKelimeOgrenme", QStringLiteral("Word Learning"));
}

bool KelimeOgrenmeV2ScreenState::yeniSecimVar() const
{
    // The offer is held back in the daily tour and in the modal run, whose word selection is set
    // by the opener and not by the learner.
    return m_basladi && !m_gcArgs.isValid() && !m_modal;
}

bool KelimeOgrenmeV2ScreenState::adminVar() const
{
    return m_app && m_app->entitlementProvider()->role() == AppRole::admin;
}

// --- Start -------------------------------------------------------------------------------------------------------

void KelimeOgrenmeV2ScreenState::baslat()
{
    if (m_baslatildi)
        return;
    m_baslatildi = true;
    // A word list opened through the route (a learning-path step) comes as its page's record.
    if (!m_liste && m_routeEntry) {
        // Read only when setListe() gave no list. A record with a non-empty list replaces all four
        // inputs together. This has to come before m_profilOkunuyor is worked out and the run is
        // chosen, as both depend on m_modal and m_liste.
        if (const std::optional<KelimeListesiSayfaArgs> a = KelimeListesiSayfaArgs::from(m_routeEntry->arguments());
            a && !a->liste.isEmpty()) {
            m_liste = QJsonObject::fromVariantMap(a->liste);
            m_hemenBasla = a->direktBasla;
            m_seviyeZorla = a->zorunluSeviye;
            m_modal = a->modalFiiller;
        }
    }
    QPointer<KelimeOgrenmeV2ScreenState> self(this);
    // A member's own run shows the stored settings from its first page on: they are read before
    // the mode choice, the wizard or a daily-tour start show or use them.
    m_profilOkunuyor = !m_modal && !m_liste && m_provider && !m_provider->profilSenkronize()
        && m_provider->currentUserId() && !AuthRepository::misafirMi();
    // Queued for every kind of opening, since a daily-tour record can only be found by looking at
    // the route entry's arguments. The zero timer lets baslat() return before any provider work
    // begins.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->_profilVeGcArgs();
    });
    // The first match wins: modal, then guest, then word list. A guest who opens a word list
    // therefore gets the list run and m_misafir stays false. m_modSecildi is set here and not in
    // the queued call, so the mode choice does not flash up before the run starts. A member with
    // none of these inputs matches no branch and meets the mode choice.
    if (m_modal) {
        m_modSecildi = true;
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->modalBaslat();
        });
    } else if (!m_liste && AuthRepository::misafirMi()) {
        m_misafir = true;
        m_modSecildi = true;
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->misafirBaslat();
        });
    } else if (m_liste) {
        m_modSecildi = true;
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->listeBaslat();
        });
    }
    Q_EMIT changed();
}

QCoro::Task<void> KelimeOgrenmeV2ScreenState::listeBaslat()
{
    // The guard lives in the coroutine's own frame and so outlives this object. After each
    // co_await it must be tested before any member, m_disposed included, because the page may have
    // been destroyed in the meantime.
    const QPointer<KelimeOgrenmeV2ScreenState> guard(this);
    try {
        if (m_disposed || !m_provider || !m_liste)
            co_return;
        // Set before the await, so that a page closed while the list is still loading also leaves
        // list mode in dispose().
        m_listeRun = true;
        QPointer<KelimeOgrenmeV2Provider> provider = m_provider;
        co_await provider->listeModunaGir(*m_liste, m_seviyeZorla);
        if (!guard || m_disposed)
            co_return;
        // Without hemenBasla, m_basladi stays false and govde() shows the step before the
        // questions.
        if (m_hemenBasla) {
            m_basladi = true;
            Q_EMIT changed();
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2Screen] liste hatası: ") + QString::fromUtf8(e.what());
    }
}

void KelimeOgrenmeV2ScreenState::misafirBaslat()
{
    if (m_disposed || !m_provider)
        return;
    m_provider->misafirOturumuBaslat();
    m_basladi = true;
    Q_EMIT changed();
}

QCoro::Task<void> KelimeOgrenmeV2ScreenState::modalBaslat()
{
    const QPointer<KelimeOgrenmeV2ScreenState> guard(this);
    try {
        if (m_disposed || !m_provider)
            co_return;
        // The modal run shares this flag with the word-list run, so dispose() ends both through
        // listeModundanCik().
        m_listeRun = true;
        QPointer<KelimeOgrenmeV2Provider> provider = m_provider;
        const bool oldu = co_await provider->modalModunaGir();
        if (!guard || m_disposed)
            co_return;
        // A false result means the run could not be entered: the page reports it and closes itself
        // instead of showing a body without a run.
        if (oldu) {
            m_basladi = true;
            Q_EMIT changed();
            co_return;
        }
        if (m_app) {
            SnackBarHelper::error(*m_app->messenger(),
                                  metin(u"modalListeBulunamadi",
                                        QStringLiteral("Modalverben listesi bulunamadı — uygulama güncellemesi gerekli")));
            // Marked before the pop, so that a back press arriving later finds m_cikildi set and
            // does not pop the page underneath.
            m_cikildi = true;
            m_app->navigator()->pop();
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2Screen] modal hatası: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<void> KelimeOgrenmeV2ScreenState::_profilVeGcArgs()
{
    const QPointer<KelimeOgrenmeV2ScreenState> guard(this);
    try {
        // When no profile read is due, this block is skipped and the daily-tour step follows at
        // once.
        if (m_profilOkunuyor && m_provider) {
            QPointer<KelimeOgrenmeV2Provider> provider = m_provider;
            co_await provider->profiliBirKezOku();
            if (!guard || m_disposed)
                co_return;
            m_profilOkunuyor = false;
            Q_EMIT changed();
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2Screen] profil hatası: ") + QString::fromUtf8(e.what());
        if (!guard)
            co_return;
        // A failed read must clear the flag too, or govde() would stay at "yukleniyor". The page
        // then goes on with the settings the provider has at that point.
        m_profilOkunuyor = false;
        Q_EMIT changed();
    }
    // Runs after success and failure alike; _gcArgsIsle() checks m_disposed itself before doing
    // anything.
    co_await _gcArgsIsle();
}

QCoro::Task<void> KelimeOgrenmeV2ScreenState::_gcArgsIsle()
{
    const QPointer<KelimeOgrenmeV2ScreenState> guard(this);
    try {
        if (m_disposed || !m_routeEntry || !m_provider)
            co_return;
        const auto args = GunlukCalismaArgs::from(m_routeEntry->arguments());
        if (!args)
            co_return;
        // Stored before hariciOturumKur(), because _gcKalanHedef() reads the target back from
        // m_gcArgs.
        m_gcArgs = QVariant::fromValue(*args);
        QPointer<KelimeOgrenmeV2Provider> provider = m_provider;
        // The report asks for the answer count through this callback whenever it needs it. The
        // callback holds a QPointer, so it yields 0 once the provider is gone.
        m_gunlukTur.emplace(m_app ? m_app->gunlukTur() : nullptr, kEkranRotasi, *args,
                            [provider] { return provider ? provider->oturumSoruSayisi() : 0; });
        Q_EMIT changed();
        co_await provider->hariciOturumKur(_gcKalanHedef());
        if (!guard || m_disposed || !provider)
            co_return;
        // Guided mode needs the learner's stage before its introduction can be shown. On success
        // only m_modSecildi is set, so the body becomes "rehberliStage" and the learner starts the
        // questions there.
        if (provider->calismaModuDegeri() == CalismaModu::rehberli) {
            const std::optional<QString> userId = provider->currentUserId();
            bool yuklendi = false;
            if (userId) {
                yuklendi = co_await provider->modCAsamaYukle(*userId);
                if (!guard || m_disposed || !provider)
                    co_return;
            }
            // Reached with no user or a failed stage load. The external run, the record and the
            // report are dropped together, so the page behaves like an ordinary opening, and
            // leaving it reports no tour progress.
            if (!yuklendi) {
                provider->hariciOturumuKapat();
                m_gcArgs = QVariant();
                m_gunlukTur.reset();
                Q_EMIT changed();
                co_return;
            }
            // Dereferencing userId is valid here: yuklendi can only become true inside the branch
            // that found a user.
            co_await provider->modCMasteryKontrol(*userId);
            if (!guard || m_disposed)
                co_return;
            m_modSecildi = true;
        } else if (!provider->seciliKelimeTurleri().isEmpty()) {
            m_modSecildi = true;
            m_basladi = true;
        } else {
            m_modSecildi = true;
        }
        Q_EMIT changed();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2Screen] günlük tur hatası: ") + QString::fromUtf8(e.what());
    }
}

// --- Body transitions ----------------------------------------------------------------------------------------------

void KelimeOgrenmeV2ScreenState::modSecimTamam(bool rehberli)
{
    // The argument is not needed, because govde() reads the mode from the provider's
    // calismaModuDegeri().
    Q_UNUSED(rehberli)
    m_modSecildi = true;
    Q_EMIT changed();
}

void KelimeOgrenmeV2ScreenState::rehberliOturumuBaslat()
{
    if (m_disposed)
        return;
    m_basladi = true;
    Q_EMIT changed();
}

void KelimeOgrenmeV2ScreenState::gecisDuragiDevam()
{
    // Only the provider's notice is cleared. m_basladi stays true, so govde() goes from
    // "rehberliDurak" back to "soru".
    if (m_provider)
        m_provider->modCGecisBildirimTemizle();
}

void KelimeOgrenmeV2ScreenState::wizardTamam()
{
    m_basladi = true;
    Q_EMIT changed();
}

void KelimeOgrenmeV2ScreenState::yeniSecim()
{
    if (!yeniSecimVar() || !m_provider)
        return;
    // A guest has no mode choice to return to, so a fresh guest session starts and the page stays
    // on the questions.
    if (m_misafir) {
        m_provider->misafirOturumuBaslat();
        return;
    }
    m_provider->resetAll();
    // Both flags have to fall: with m_modSecildi still true, govde() would give the wizard or the
    // guided stage instead of the mode choice.
    m_basladi = false;
    m_modSecildi = false;
    Q_EMIT changed();
}

// --- Sheets ------------------------------------------------------------------------------------------------------------

void KelimeOgrenmeV2ScreenState::showSettingsDialog()
{
    if (m_app)
        m_app->popups()->open(QStringLiteral("V2SettingsSheet.qml"),
                              {{QStringLiteral("provider"), QVariant::fromValue(m_provider.data())}});
}

void KelimeOgrenmeV2ScreenState::showAnswersDialog()
{
    if (m_app)
        m_app->popups()->open(QStringLiteral("V2AnswersSheet.qml"),
                              {{QStringLiteral("provider"), QVariant::fromValue(m_provider.data())}});
}

void KelimeOgrenmeV2ScreenState::showAdminDebugDialog()
{
    // The role is tested again here because QML can invoke this method whether or not the menu
    // entry is visible.
    if (m_app && adminVar())
        m_app->popups()->open(QStringLiteral("V2AdminDebugSheet.qml"),
                              {{QStringLiteral("provider"), QVariant::fromValue(m_provider.data())}});
}

QVariantMap KelimeOgrenmeV2ScreenState::istatistikVerisi() const
{
    QVariantMap d;
    // Without a provider the map is empty, so readers of the record must cope with absent keys.
    if (!m_provider)
        return d;
    const KelimeOgrenmeV2Provider &p = *m_provider;
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    QStringList turler;
    for (const QString &code : p.seciliKelimeTurleri())
        turler << kelimeTuruEtiketi(t, code);
    d.insert(QStringLiteral("title"), metin(u"modKelimeOgrenme", QStringLiteral("Word Learning")));
    d.insert(QStringLiteral("sessionTotal"), p.oturumSoruSayisi());
    d.insert(QStringLiteral("sessionCorrect"), p.oturumDogru());
    d.insert(QStringLiteral("sessionPartial"), p.oturumYakin());
    d.insert(QStringLiteral("sessionWrong"), p.oturumYanlis());
    // A fraction from 0 to 1, not a percentage: 7 correct out of 10 gives 0.7. The cast comes
    // before the division to keep it from being an integer one, and a session without questions
    // gives 0.0.
    d.insert(QStringLiteral("sessionAccuracy"),
             p.oturumSoruSayisi() > 0 ? double(p.oturumDogru()) / p.oturumSoruSayisi() : 0.0);
    d.insert(QStringLiteral("overallAccuracy"), p.ortalamaOran());
    d.insert(QStringLiteral("criteriaAccuracy"), p.genelIlerleme());
    d.insert(QStringLiteral("averageScore"), p.ortalamaPuan());
    d.insert(QStringLiteral("answeredCount"), p.cevaplananSayisi());
    d.insert(QStringLiteral("poolSize"), p.ddSoruToplamKelimeSayisi());
    d.insert(QStringLiteral("currentReason"), p.secimNedeniAdi());
    d.insert(QStringLiteral("wordTypeLabels"), turler);
    d.insert(QStringLiteral("levelLabels"), p.seciliKelimeSeviyeleri());
    d.insert(QStringLiteral("goetheB1"), p.sadeceGoethe());
    d.insert(QStringLiteral("showCriteriaAccuracy"), true);
    return d;
}

void KelimeOgrenmeV2ScreenState::showStatsDialog()
{
    // Guests get no statistics, the same condition that istatistikVar() gives the app bar.
    if (m_app && !m_misafir)
        QuizStatsSheet::show(*m_app->popups(), QuizStatsData::fromMap(istatistikVerisi()));
}

// --- Leaving ----------------------------------------------------------------------------------------------------------------

void KelimeOgrenmeV2ScreenState::cikisIlerlemesiniYaz()
{
    // Does nothing outside a daily tour, so the callers need not check for one.
    if (!m_gcArgs.isValid() || !m_provider || !m_app)
        return;
    // The report goes out before the external run is closed, since its count is read from the
    // provider's current session.
    if (m_provider->hariciOturum() && m_gunlukTur)
        m_gunlukTur->ayrilirken();
    m_provider->hariciOturumuKapat();
}

void KelimeOgrenmeV2ScreenState::geriDon()
{
    cikisIste();
}

QCoro::Task<void> KelimeOgrenmeV2ScreenState::cikisIste()
{
    const QPointer<KelimeOgrenmeV2ScreenState> guard(this);
    try {
        if (m_disposed || m_cikildi || !m_app)
            co_return;
        QPointer<Navigator> navigator = m_app->navigator();
        // Everyone but a guest in a started run outside the tour leaves at once. Progress is
        // written before m_cikildi is set, and dispose() then skips the report.
        if (!misafirCikisKorumasi()) {
            cikisIlerlemesiniYaz();
            m_cikildi = true;
            navigator->pop();
            co_return;
        }
        // The prompt appears once at most, and only from the tenth question on: a guest with 9
        // leaves directly, one with 10 sees the sheet.
        if (m_misafirCikisSoruldu || !m_provider || m_provider->oturumSoruSayisi() < 10) {
            m_cikildi = true;
            navigator->pop();
            co_return;
        }
        // Set before the await: a second back press while the sheet is open takes the direct way
        // out above. It sets m_cikildi, and this call then stops after its await instead of
        // popping twice.
        m_misafirCikisSoruldu = true;
        QPointer<PopupHost> popups = m_app->popups();
        co_await GuestLockSheet::show(*popups, metin(u"guestV2ExitTitle", QStringLiteral("Keep going?")),
                                      metin(u"guestV2ExitBody",
                                            QStringLiteral("Sign up free: all levels, dictionary and your progress saved.")));
        if (!guard || m_disposed || m_cikildi || !navigator)
            co_return;
        m_cikildi = true;
        navigator->pop();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[V2Screen] çıkış hatası: ") + QString::fromUtf8(e.what());
    }
}

void KelimeOgrenmeV2ScreenState::dispose()
{
    if (m_disposed)
        return;
    // Set first, so that runs still waiting on the provider stop at their next check and do not
    // start a session on a closed page.
    m_disposed = true;
    // A pop that did not come through geriDon() (the daily tour's end, the route table) is a
    // pop all the same: the tour's progress is written.
    if (!m_cikildi)
        cikisIlerlemesiniYaz();
    else if (m_gcArgs.isValid() && m_provider)
        m_provider->hariciOturumuKapat();
    // Covers word-list and modal runs, including those whose loading had not finished. The
    // provider outlives the page's run, so it must not be left in list mode.
    if (m_listeRun && m_provider)
        m_provider->listeModundanCik();
}
