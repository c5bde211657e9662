/*
 * Backs the lesson pages for categories, topics, one lesson's content and topic search, each with
 * a controller built on DersEkraniTemeli. The controllers read the shared DerslerProvider and
 * relay its changed signal, so a load or toggle started on one page reaches the others bound to
 * the same provider. Route arguments carry the lesson type and the chosen category or topic as
 * maps, and have to be set before yukle or acilis, which read them. Loads run in the background,
 * and the page picks its body from the word that govde returns.
 */
#include "features/dersler/presentation/screens/ders_ekranlari.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/async/arkaplan.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/dersler/data/services/markdown_temizle.h"
#include "features/dersler/domain/providers/dersler_provider.h"
#include "l10n/app_localizations.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/presentation/katalog_metni.h"

#include <QHash>
#include <QJsonObject>
#include <QLocale>
#include <QMetaProperty>

using namespace Qt::StringLiterals;

namespace {

/** A value of \a arguments by name: a map's entry or a gadget's property. */
QVariant argumanDegeri(const QVariant &arguments, const char *ad)
{
    // Pages opened through sayfaAc receive a map; the gadget branch below serves arguments passed
    // as a value type with properties.
    if (arguments.metaType().id() == QMetaType::QVariantMap)
        return arguments.toMap().value(QString::fromLatin1(ad));
    if (const QMetaObject *mo = arguments.metaType().metaObject()) {
        const int i = mo->indexOfProperty(ad);
        if (i >= 0)
            return mo->property(i).readOnGadget(arguments.constData());
    }
    // An invalid variant means the argument is absent, which callers test with isValid before they
    // replace a current value.
    return {};
}

// A value that is not a map gives an empty object, so the models' fromJson is handed an object
// even when the argument is missing.
QJsonObject satir(const QVariant &v)
{
    return QJsonObject::fromVariantMap(v.toMap());
}

} // namespace

// ---- DersEkraniTemeli ----------------------------------------------------------------------------

DersEkraniTemeli::DersEkraniTemeli(QObject *parent)
    : QObject(parent)
{
    // Without an AppState the controller has no provider until setProvider is called, and the
    // methods below check for that. The language signal is relayed because titles such as
    // tipBasligi are read from the catalogue at each call.
    if (AppState *app = AppState::instance()) {
        setProvider(app->get<DerslerProvider>());
        connect(app->catalogue(), &Catalogue::languageChanged, this, &DersEkraniTemeli::changed);
    }
}

// Only records the type and signals; the data for the new type arrives with the next load. An
// unchanged type sends no signal.
void DersEkraniTemeli::setTipIndex(int index)
{
    const DersTipi yeni = dersTipiFromIndex(index);
    if (yeni == m_tip)
        return;
    m_tip = yeni;
    Q_EMIT changed();
}

void DersEkraniTemeli::rotaGirdisi(QObject *routeEntry)
{
    if (auto *entry = qobject_cast<RouteEntry *>(routeEntry))
        setArguments(entry->arguments());
}

void DersEkraniTemeli::setArguments(const QVariant &arguments)
{
    const QVariant tip = argumanDegeri(arguments, "tip");
    if (tip.isValid())
        setTipIndex(tip.toInt());
}

QString DersEkraniTemeli::tipBasligi() const
{
    const AppState *app = AppState::instance();
    return KatalogMetni{dersTipiBaslikAnahtari(m_tip), dersTipiBaslikYedegi(m_tip)}(
        app ? app->catalogue()->current() : nullptr);
}

void DersEkraniTemeli::setProvider(DerslerProvider *provider)
{
    // The old connection is cut first. Otherwise a replaced provider would go on signalling this
    // page, and setting the same one twice would deliver each change twice.
    if (m_baglanti)
        disconnect(m_baglanti);
    m_provider = provider;
    if (provider)
        m_baglanti = connect(provider, &DerslerProvider::changed, this, &DersEkraniTemeli::changed);
    Q_EMIT changed();
}

DerslerProvider *DersEkraniTemeli::provider() const
{
    return m_provider;
}

// A language set on the controller wins, then the application's content language, and German when
// there is no application.
QString DersEkraniTemeli::icerikDili() const
{
    if (!m_dil.isEmpty())
        return m_dil;
    AppState *app = AppState::instance();
    return app ? app->localeProvider()->contentLanguage() : u"de"_s;
}

QVariantMap DersEkraniTemeli::konuKarti(const DersKonusu &konu, const std::optional<QString> &kategoriEtiketi) const
{
    // The map starts from the topic's own values, and the inserts below overwrite the marks with
    // the provider's. This matters for search results: they are copies taken at load time, while a
    // toggle updates only the provider's list.
    QVariantMap m = konu.toJson().toVariantMap();
    m.insert(u"aciklama"_s, konu.aciklama.value_or(QString()));
    m.insert(u"icerikVar"_s, m_provider && m_provider->ddKonuIcerigiVarMi(konu.id));
    m.insert(u"tamamlandi"_s, m_provider && m_provider->ddKonuTamamlandi(konu.id));
    m.insert(u"favori"_s, m_provider && m_provider->ddKonuFavoriMi(konu.id));
    m.insert(u"kategoriEtiketi"_s, kategoriEtiketi.value_or(QString()));
    return m;
}

// False when there is no application or navigator, or when the navigator did not open the page.
bool DersEkraniTemeli::sayfaAc(const QString &component, const QVariantMap &arguments) const
{
    AppState *app = AppState::instance();
    return app && app->navigator() && app->navigator()->pushPage(component, arguments);
}

// ---- KategorilerController -----------------------------------------------------------------------

KategorilerController::KategorilerController(QObject *parent)
    : DersEkraniTemeli(parent)
{
}

QString KategorilerController::govde() const
{
    // Loading is tested before emptiness, so a list that is still empty during its first load is
    // not shown as "empty". A missing provider counts as loading.
    if (!m_provider || m_provider->kategorilerYukleniyor())
        return u"loading"_s;
    return m_provider->kategoriler().isEmpty() ? u"empty"_s : u"list"_s;
}

QVariantList KategorilerController::kategoriListesi() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    const QList<DersKategorisi> &liste = m_provider->kategoriler();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const DersKategorisi &k = liste.at(i);
        const QString seviye = k.cefrSeviye.value_or(QString());
        // The index is the position in the provider's list, and konularaGit expects it back to
        // find the category.
        out.append(QVariantMap{{u"index"_s, int(i)},
                               {u"baslik"_s, k.baslik},
                               {u"seviye"_s, seviye.toUpper()},
                               {u"seviyeRenk"_s, cefrRenk(seviye)}});
    }
    return out;
}

// Sorts the cards of kategoriListesi into level groups instead of building new ones, so each card
// keeps the index of the ungrouped list and opens the right category from either view.
QVariantList KategorilerController::gruplar() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    const QList<DersKategorisi> &liste = m_provider->kategoriler();
    const AppState *app = AppState::instance();
    const AppLocalizations *metinler = app ? app->catalogue()->current() : nullptr;
    // Fallback headings, one for each key that cefrMetniAnahtari can return.
    static const QHash<QString, QString> yedekler{{u"cefrSeviyeA1"_s, u"A1 Seviyesi"_s}, {u"cefrSeviyeA2"_s, u"A2 Seviyesi"_s},
                                                  {u"cefrSeviyeB1"_s, u"B1 Seviyesi"_s}, {u"cefrSeviyeB2"_s, u"B2 Seviyesi"_s},
                                                  {u"cefrSeviyeC1"_s, u"C1 Seviyesi"_s}, {u"cefrSeviyeC2"_s, u"C2 Seviyesi"_s},
                                                  {u"cefrSeviyeDiger"_s, u"Diğer"_s}};
    const QVariantList hepsi = kategoriListesi();
    // Marks the positions already handed out. With equal categories at 0 and 2, the first takes
    // card 0 and the second card 2; without the marks both would take card 0.
    QList<bool> kullanildi(liste.size(), false);
    for (const KategoriGrubu &g : kategoriGruplari(liste)) {
        QVariantList kartlar;
        for (const DersKategorisi &k : g.kategoriler) {
            for (qsizetype i = 0; i < liste.size(); ++i) {
                if (!kullanildi.at(i) && liste.at(i) == k) {
                    kullanildi[i] = true;
                    kartlar.append(hepsi.at(i));
                    break;
                }
            }
        }
        const QString anahtar = cefrMetniAnahtari(g.anahtar);
        out.append(QVariantMap{{u"anahtar"_s, g.anahtar},
                               {u"baslik"_s, KatalogMetni{anahtar, yedekler.value(anahtar)}(metinler)},
                               {u"kategoriler"_s, kartlar}});
    }
    return out;
}

// Returns at once; the outcome reaches the page through the provider's changed signal.
void KategorilerController::yukle()
{
    arkaplandaCalistir(_yukle());
}

QCoro::Task<void> KategorilerController::_yukle()
{
    QPointer<DerslerProvider> provider = m_provider;
    if (!provider)
        co_return;
    // The language and type are read before the wait and no member is used after it, so the page
    // may close while the load runs.
    co_await provider->loadKategoriler(icerikDili(), m_tip);
}

void KategorilerController::konularaGit(int index)
{
    // The index comes from the page and may belong to a list that has since been replaced by a
    // shorter one.
    if (!m_provider || index < 0 || index >= m_provider->kategoriler().size())
        return;
    // The category travels as a map under "kategori", the name KonularController::setArguments
    // reads it by.
    sayfaAc(u"KonularScreen.qml"_s,
            {{u"tip"_s, tipIndex()}, {u"kategori"_s, m_provider->kategoriler().at(index).toJson().toVariantMap()}});
}

void KategorilerController::aramayaGit()
{
    sayfaAc(u"DersAramaScreen.qml"_s, {{u"tip"_s, tipIndex()}});
}

// ---- KonularController ---------------------------------------------------------------------------

KonularController::KonularController(QObject *parent)
    : DersEkraniTemeli(parent)
{
}

void KonularController::setArguments(const QVariant &arguments)
{
    QVariant tip = argumanDegeri(arguments, "tip");
    // The type is accepted under a second name, used only when "tip" is absent. With neither, the
    // current type stays.
    if (!tip.isValid())
        tip = argumanDegeri(arguments, "dersTipi");
    // Set directly rather than through setTipIndex, so the page gets one signal, after the
    // category is in place too.
    if (tip.isValid())
        m_tip = dersTipiFromIndex(tip.toInt());
    m_kategori = DersKategorisi::fromJson(satir(argumanDegeri(arguments, "kategori")));
    Q_EMIT changed();
}

QString KonularController::govde() const
{
    if (!m_provider || m_provider->konularYukleniyor())
        return u"loading"_s;
    return m_provider->konular().isEmpty() ? u"empty"_s : u"list"_s;
}

QVariantList KonularController::konular() const
{
    QVariantList out;
    if (!m_provider)
        return out;
    for (const DersKonusu &k : m_provider->konular())
        out.append(konuKarti(k));
    return out;
}

void KonularController::yukle()
{
    arkaplandaCalistir(_yukle());
}

QCoro::Task<void> KonularController::_yukle()
{
    QPointer<DerslerProvider> provider = m_provider;
    if (!provider)
        co_return;
    // Takes the category from the route arguments, so setArguments has to come before yukle.
    co_await provider->loadKonular(icerikDili(), m_kategori.id, m_tip);
}

// A topic without content, or one no longer in the loaded list, opens nothing. The whole topic is
// passed on, so the content page can show it before its text has loaded.
void KonularController::icerigeGit(int konuId)
{
    if (!m_provider || !m_provider->ddKonuIcerigiVarMi(konuId))
        return;
    for (const DersKonusu &k : m_provider->konular()) {
        if (k.id == konuId) {
            sayfaAc(u"IcerikScreen.qml"_s, {{u"tip"_s, tipIndex()}, {u"konu"_s, k.toJson().toVariantMap()}});
            return;
        }
    }
}

// ---- IcerikController ----------------------------------------------------------------------------

IcerikController::IcerikController(QObject *parent)
    : DersEkraniTemeli(parent)
{
}

// Covers a page that goes away without calling kapanis; after an earlier call this one does
// nothing.
IcerikController::~IcerikController()
{
    kapanis();
}

void IcerikController::setArguments(const QVariant &arguments)
{
    const QVariant tip = argumanDegeri(arguments, "tip");
    if (tip.isValid())
        m_tip = dersTipiFromIndex(tip.toInt());
    // Reading the topic may throw on unusable data; the page then holds a default topic instead of
    // letting the exception out.
    try {
        m_konu = DersKonusu::fromJson(satir(argumanDegeri(arguments, "konu")));
    } catch (const std::exception &) {
        m_konu = DersKonusu{};
    }
    Q_EMIT changed();
}

bool IcerikController::oturumVar() const
{
    BackendClient *c = m_provider ? m_provider->client() : nullptr;
    return c && c->auth() && c->auth()->currentSession().has_value();
}

// The session is tested first because _yukle loads nothing without one: a guest sees "giris"
// rather than a page that waits or claims the lesson is being prepared.
QString IcerikController::govde() const
{
    if (!oturumVar())
        return u"giris"_s;
    if (!m_provider || m_provider->icerikYukleniyor())
        return u"loading"_s;
    return m_provider->icerik() && m_provider->icerik()->doluMu() ? u"icerik"_s : u"hazirlaniyor"_s;
}

QString IcerikController::markdown() const
{
    // doluMu is tested before the text is dereferenced below.
    if (!m_provider || !m_provider->icerik() || !m_provider->icerik()->doluMu())
        return {};
    return *m_provider->icerik()->icerikMetni;
}

bool IcerikController::favori() const
{
    // m_konu is a copy made when the page opened, so the mark is asked from the provider, where a
    // toggle shows up.
    return m_provider && m_provider->ddKonuFavoriMi(m_konu.id);
}

bool IcerikController::tamamlandi() const
{
    return m_provider && m_provider->ddKonuTamamlandi(m_konu.id);
}

bool IcerikController::dilSagdanSola() const
{
    // Qt's locale data decides, so the rule is not tied to Arabic: "ar" and "fa" give true, "de"
    // gives false.
    return !m_konu.dil.isEmpty() && QLocale(m_konu.dil.toLower()).textDirection() == Qt::RightToLeft;
}

bool IcerikController::okumaGoster() const
{
    return m_tip == DersTipi::entegrasyon && m_provider && m_provider->icerik() && m_provider->icerik()->doluMu();
}

// Prepares speech for the one lesson type that offers it and starts the load. It needs the type
// and topic from setArguments. A repeated call, for instance after signing in, keeps the existing
// speech service and only loads again.
void IcerikController::acilis()
{
    if (m_tip == DersTipi::entegrasyon && !m_tts) {
        m_tts = m_ttsFactory ? m_ttsFactory(this) : new TtsService(this);
        // Connected before init starts, so a change signalled during start-up is not missed.
        connect(m_tts, &TtsService::changed, this, &IcerikController::_ttsDinleyici);
        arkaplandaCalistir(m_tts->init(), u"[Dersler] TTS hata: "_s);
    }
    arkaplandaCalistir(_yukle());
}

QCoro::Task<void> IcerikController::_yukle()
{
    QPointer<DerslerProvider> provider = m_provider;
    if (!provider || !oturumVar())
        co_return;
    // Uses the topic's own language, unlike the list pages, which go by icerikDili.
    co_await provider->loadIcerik(m_konu.dil, m_konu.id, m_tip);
}

void IcerikController::_ttsDinleyici()
{
    // The service may signal for other reasons too; the page is told only when speaking starts or
    // stops. _toggleTts reads the value kept here.
    if (m_tts && m_tts->isSpeaking() != m_konusuyor) {
        m_konusuyor = m_tts->isSpeaking();
        Q_EMIT changed();
    }
}

void IcerikController::toggleFavori()
{
    // The provider signals once the write has succeeded, and the base class relays that to the
    // page, so nothing is updated here.
    if (m_provider)
        arkaplandaCalistir(m_provider->toggleFavori(m_konu.id, m_tip));
}

void IcerikController::toggleTamamlandi()
{
    if (m_provider)
        arkaplandaCalistir(m_provider->toggleTamamlandi(m_konu.id, m_tip));
}

void IcerikController::toggleTts()
{
    arkaplandaCalistir(_toggleTts(), u"[Dersler] sesli okuma hata: "_s);
}

// One button does both: it stops a reading in progress, otherwise it cleans the markdown and
// speaks it in the voice of the topic's language.
QCoro::Task<void> IcerikController::_toggleTts()
{
    QPointer<TtsService> tts = m_tts;
    if (!tts || !m_provider)
        co_return;
    // Refers into the provider's slot, which another load resets. It is therefore used only before
    // the first wait, and the text to speak is a copy of its own.
    const std::optional<DersIcerigi> &icerik = m_provider->icerik();
    if (!icerik || !icerik->doluMu())
        co_return;
    if (m_konusuyor) {
        co_await tts->stop();
        co_return;
    }
    const QString metin = markdownTemizle(*icerik->icerikMetni);
    const QString dil = konuDilKodu(m_konu.dil);
    co_await tts->speakDilde(metin, dil);
}

void IcerikController::girisYap()
{
    if (AppState *app = AppState::instance())
        app->navigator()->pushNamed(u"/login"_s);
}

// Ends speech when the page closes. m_tts is cleared on the way, so a second call, such as the
// destructor's, returns at the first test.
void IcerikController::kapanis()
{
    if (!m_tts)
        return;
    // Cut first, so signals sent while the service stops do not reach a page that is closing.
    disconnect(m_tts, nullptr, this, nullptr);
    // Keeps the pointer, as the member is emptied before the service is stopped and disposed of.
    TtsService *tts = m_tts;
    m_tts.clear();
    arkaplandaCalistir(tts->stop());
    tts->dispose();
}

// ---- DersAramaController -------------------------------------------------------------------------

DersAramaController::DersAramaController(QObject *parent)
    : DersEkraniTemeli(parent)
{
    // Single shot: one pause in typing leads to one filtering.
    m_bekleme.setSingleShot(true);
    m_bekleme.setInterval(kBeklemeMs);
    connect(&m_bekleme, &QTimer::timeout, this, [this] {
        // The query takes effect only here, together with its results, so govde and sonuclar never
        // describe different queries.
        m_sorgu = m_bekleyen;
        _filtrele(m_sorgu);
        Q_EMIT changed();
    });
}

QString DersAramaController::govde() const
{
    if (m_yukleniyor)
        return u"loading"_s;
    // Needed although the filter returns all topics for a blank query: the page asks for input
    // instead of listing everything.
    if (m_sorgu.trimmed().isEmpty())
        return u"prompt"_s;
    return m_gosterilen.isEmpty() ? u"none"_s : u"list"_s;
}

QVariantList DersAramaController::sonuclar() const
{
    QVariantList out;
    for (const ArananKonu &a : m_gosterilen)
        out.append(konuKarti(a.konu, a.kategoriBasligi));
    return out;
}

void DersAramaController::yukle()
{
    arkaplandaCalistir(_yukle());
}

// Builds the searchable list by joining two loads, all topics and the categories that give them
// their titles. The results are copied into m_tumu, so later loads by other pages do not change
// what is searched.
QCoro::Task<void> DersAramaController::_yukle()
{
    QPointer<DersAramaController> self(this);
    QPointer<DerslerProvider> provider = m_provider;
    if (!provider)
        co_return;
    const QString dil = icerikDili();
    const DersTipi tip = m_tip;
    // Both loads are started before either is awaited. QCoro tasks run as soon as they are
    // created, and the two use separate slots, so the waits overlap.
    QCoro::Task<void> konular = provider->loadTumKonular(dil, tip);
    QCoro::Task<void> kategoriler = provider->loadKategoriler(dil, tip);
    co_await konular;
    co_await kategoriler;
    // Either object may have been destroyed during the waits, and both are used below.
    if (!self || !provider)
        co_return;
    QHash<int, QString> basliklar;
    for (const DersKategorisi &k : provider->kategoriler())
        basliklar.insert(k.id, k.baslik);
    m_tumu.clear();
    for (const DersKonusu &k : provider->konular()) {
        const auto it = basliklar.constFind(k.kategoriId);
        // A topic whose category was not loaded, for example because that load failed, stays
        // searchable and just has no label.
        m_tumu.append(ArananKonu{k, it == basliklar.constEnd() ? std::nullopt : std::optional<QString>(*it)});
    }
    m_yukleniyor = false;
    // A query typed during the load was run against an empty list, so it is applied again now that
    // the topics are there.
    _filtrele(m_sorgu);
    Q_EMIT changed();
}

void DersAramaController::aramaDegisti(const QString &metin)
{
    m_bekleyen = metin;
    // Starting a running timer begins its interval anew, so typing "a" and quickly "ab" filters
    // once, for "ab".
    m_bekleme.start();
}

void DersAramaController::_filtrele(const QString &sorgu)
{
    m_gosterilen = konuFiltrele(m_tumu, sorgu);
}

void DersAramaController::konuAc(int konuId)
{
    for (const ArananKonu &a : m_gosterilen) {
        if (a.konu.id == konuId) {
            // Whether there is content is asked from the provider, but the topic handed on is the
            // search copy. A result without content stays closed.
            if (m_provider && m_provider->ddKonuIcerigiVarMi(konuId))
                sayfaAc(u"IcerikScreen.qml"_s, {{u"tip"_s, tipIndex()}, {u"konu"_s, a.konu.toJson().toVariantMap()}});
            return;
        }
    }
}
