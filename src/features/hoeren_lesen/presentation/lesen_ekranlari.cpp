/*
 * Drives the reading screens: the reader, its translation and the quiz, which share one
 * LesenCalismaProvider as the holder of the open text. The reader and translation controllers keep
 * no text themselves; they pass the provider's changed signal on, and QML reads the getters again.
 * The quiz works differently: oturumKur turns the text's two question lists into card questions
 * once, and later answers run against that set. Each answer is reported to the provider and, in an
 * external session, to a GunlukTurRaporu, which can end the session and close the library. The
 * provider is held weakly, so methods test it before use.
 */
#include "features/hoeren_lesen/presentation/lesen_ekranlari.h"

#include "app/app_state.h"
#include "app/navigator.h"
#include "core/async/arkaplan.h"
#include "core/services/messenger.h"
#include "shared/providers/dictionary_provider.h"
#include "shared/presentation/widgets/word_meaning/word_meaning_dialog.h"
#include "features/hoeren_lesen/domain/providers/lesen_calisma_provider.h"
#include "features/hoeren_lesen/presentation/analizli_metin.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/yon_metni.h"
#include "shared/providers/locale_provider.h"

using namespace Qt::StringLiterals;

namespace {

// Used for the quiz's rota(), for the tour report and as the popUntil target, so the three must
// stay the same route.
const QString kLesenRota = u"/lesen_calisma"_s;

// Gives null without an application, which the controllers accept as "no text open".
LesenCalismaProvider *uygulamaSaglayicisi(AppState *app)
{
    return app ? app->get<LesenCalismaProvider>() : nullptr;
}

const AppLocalizations *katalog(AppState *app)
{
    return app ? app->catalogue()->current() : nullptr;
}

} // namespace

int lesenDakika(int kelimeSayisi)
{
    // Zero and negative counts give 0 here, so an empty text does not claim a minute.
    if (kelimeSayisi <= 0)
        return 0;
    // Adding 129 before the integer division rounds up: 130 words give 259 / 130 = 1 minute, and
    // 131 give 260 / 130 = 2.
    return (kelimeSayisi + 129) / 130;
}

QStringList lesenOlgulari(const AppLocalizations *t, const LesenMetin &metin)
{
    QStringList parcalar;
    // An empty level is left out rather than shown as a blank entry, so the list has three or four
    // parts and callers must not rely on positions.
    if (!metin.cefr.isEmpty())
        parcalar << metin.cefr;
    parcalar << (t ? t->lesenKelimeSayisi(metin.kelimeSayisi) : QString::number(metin.kelimeSayisi) + u" kelime"_s);
    const int paragraf = int(metin.paragraflar().size());
    parcalar << (t ? t->lesenParagrafSayisi(paragraf) : QString::number(paragraf) + u" paragraf"_s);
    const int dakika = lesenDakika(metin.kelimeSayisi);
    parcalar << (t ? t->lesenSure(dakika) : u"~"_s + QString::number(dakika) + u" dk"_s);
    return parcalar;
}

// Reader -----------------------------------------------------------------------------------

LesenMetinController::LesenMetinController(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
{
    if (m_app) {
        connect(m_app->catalogue(), &Catalogue::languageChanged, this, &LesenMetinController::changed);
        // Meanings follow the dictionary: the text is built again when a load ends (a content
        // language changed while the text was open).
        connect(m_app->get<DictionaryProvider>(), &DictionaryProvider::changed, this, [this]() {
            // The signal also fires while a load is running; passing it on only when loading is
            // over avoids rebuilding all paragraphs for states in between. The dictionary is
            // fetched again instead of captured, because the application may have gone by then.
            DictionaryProvider *sozluk = m_app ? m_app->get<DictionaryProvider>() : nullptr;
            if (sozluk && !sozluk->isLoading())
                Q_EMIT changed();
        });
    }
    setProvider(uygulamaSaglayicisi(m_app));
}

void LesenMetinController::setProvider(LesenCalismaProvider *provider)
{
    // The old connection must go first, or a replaced provider would keep triggering updates. On
    // the first call the handle is still empty and disconnecting it does nothing.
    disconnect(m_baglanti);
    m_provider = provider;
    if (provider)
        m_baglanti = connect(provider, &LesenCalismaProvider::changed, this, &LesenMetinController::changed);
    // Emitted even for a null provider, so that bindings drop the previous text.
    Q_EMIT changed();
}

const AppLocalizations *LesenMetinController::t() const
{
    return katalog(m_app);
}

QString LesenMetinController::durum() const
{
    if (!m_provider)
        return u"bos"_s;
    // Loading is tested before the text, so a text that is still held from before is not shown
    // while another one loads.
    if (m_provider->metinYukleniyor())
        return u"yukleniyor"_s;
    return m_provider->metin() ? u"metin"_s : u"bos"_s;
}

QString LesenMetinController::bosMetni() const
{
    // An error kept by the provider takes precedence over the general "not ready" text.
    if (m_provider && m_provider->metinHata())
        return *m_provider->metinHata();
    return KatalogMetni{u"lesenBosKutuphane"_s, u"İçerik hazır değil"_s}(t());
}

QString LesenMetinController::konu() const
{
    return m_provider && m_provider->metin() ? m_provider->metin()->konu : QString();
}

QString LesenMetinController::baslik() const
{
    return m_provider && m_provider->metin() ? m_provider->metin()->baslik : QString();
}

QString LesenMetinController::olgular() const
{
    if (!m_provider || !m_provider->metin())
        return QString();
    return yon::satir(lesenOlgulari(t(), *m_provider->metin()), t());
}

QVariantList LesenMetinController::paragraflar() const
{
    if (!m_provider || !m_provider->metin())
        return {};
    const LesenMetin &metin = *m_provider->metin();
    // The dictionary is read once per build; a load that ends builds the text again.
    DictionaryProvider *sozluk = m_app ? m_app->get<DictionaryProvider>() : nullptr;
    analizli_metin::AnlamBulucu bul;
    // While the dictionary is not loaded, bul stays empty and the paragraphs are built without a
    // meaning lookup. The changed signal sent at the end of the load then leads to a build with
    // it.
    if (sozluk && sozluk->isLoaded())
        bul = [sozluk](const QString &kelime, const QString &pos) { return sozluk->getTranslationSpan(kelime, pos); };
    return analizli_metin::paragraflar(analizli_metin::cumleler(metin.analiz), metin.paragraflar(), metin.baslik,
                                       m_provider->renkliMetin(), m_provider->kelimeAnlamIpucu(), bul);
}

int LesenMetinController::soruSayisi() const
{
    if (!m_provider || !m_provider->metin())
        return 0;
    // Counts both lists together. The same number labels the quiz button and decides in quizAc
    // whether the quiz may open.
    return int(m_provider->metin()->quizJaNein.size() + m_provider->metin()->quizMc.size());
}

QString LesenMetinController::quizMetni() const
{
    const int n = soruSayisi();
    if (n == 0)
        return KatalogMetni{u"lesenQuizYok"_s, u"Bu metinde quiz yok"_s}(t());
    return t() ? t()->lesenQuizeBasla(n) : u"Quize başla (%1)"_s.arg(n);
}

bool LesenMetinController::renkliMetin() const
{
    // Without a provider both display settings read as on, while their setters do nothing.
    return !m_provider || m_provider->renkliMetin();
}

bool LesenMetinController::kelimeAnlamIpucu() const
{
    return !m_provider || m_provider->kelimeAnlamIpucu();
}

void LesenMetinController::renkliMetinAyarla(bool deger)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->renkliMetinAyarla(deger));
}

void LesenMetinController::anlamIpucuAyarla(bool deger)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->anlamIpucuAyarla(deger));
}

void LesenMetinController::ayarlarAc()
{
    // The lambda is a coroutine called on the spot, so its values are passed as parameters, which
    // are copied into the coroutine frame. Captures would live in the temporary lambda object and
    // be gone after the first suspension. The sheet gets this controller as "ctl", and the local
    // name and properties stay alive in the frame until showSheet finishes.
    if (m_app)
        arkaplandaCalistir(
            [](QPointer<AppState> app, QPointer<LesenMetinController> self) -> QCoro::Task<void> {
                const QString sheet = u"LesenAyarSheet.qml"_s;
                QVariantMap props{{u"ctl"_s, QVariant::fromValue(static_cast<QObject *>(self.data()))}};
                co_await app->popups()->showSheet(sheet, props);
            }(m_app, this),
            u"[Lesen] ayar sheet hatası: "_s);
}

void LesenMetinController::ceviriAc()
{
    if (m_app)
        m_app->navigator()->pushPage(u"LesenCeviriScreen.qml"_s);
}

void LesenMetinController::quizAc()
{
    // The button text already says when there are no questions; this test also keeps a tap from
    // opening an empty quiz.
    if (m_app && soruSayisi() > 0)
        m_app->navigator()->pushPage(u"LesenQuizScreen.qml"_s);
}

void LesenMetinController::kelimeAc(const QString &kelime, const QString &pos)
{
    if (m_app)
        arkaplandaCalistir(showWordMeaningDialog(*m_app, kelime, pos), u"[Lesen] kelime dialog hatası: "_s);
}

// Translation ------------------------------------------------------------------------------

LesenCeviriController::LesenCeviriController(QObject *parent)
    : QObject(parent)
    , m_app(AppState::instance())
{
    setProvider(uygulamaSaglayicisi(m_app));
}

void LesenCeviriController::setProvider(LesenCalismaProvider *provider)
{
    disconnect(m_baglanti);
    m_provider = provider;
    if (provider)
        m_baglanti = connect(provider, &LesenCalismaProvider::changed, this, &LesenCeviriController::changed);
    Q_EMIT changed();
}

QString LesenCeviriController::durum() const
{
    // The tests run from loading to error to content, so a retry shows as loading even if the last
    // error is still stored, and an error hides an older translation. A translation that splits
    // into no paragraphs counts as "bos".
    if (!m_provider)
        return u"bos"_s;
    if (m_provider->ceviriYukleniyor())
        return u"yukleniyor"_s;
    if (m_provider->ceviriHata())
        return u"hata"_s;
    if (!paragraflar().isEmpty())
        return u"ceviri"_s;
    return u"bos"_s;
}

QString LesenCeviriController::hataMetni() const
{
    return m_provider ? m_provider->ceviriHata().value_or(QString()) : QString();
}

QStringList LesenCeviriController::paragraflar() const
{
    if (!m_provider || !m_provider->ceviri())
        return {};
    return paragraflaraBol(*m_provider->ceviri());
}

QString LesenCeviriController::konu() const
{
    return m_provider && m_provider->metin() ? m_provider->metin()->konu : QString();
}

void LesenCeviriController::getir()
{
    arkaplandaCalistir(getirYap(), u"[Lesen] çeviri hatası: "_s);
}

// Reads the content language at the time of the call, with "tr" when there is no application. For
// German it returns before asking the provider, so the provider's state is left as it was.
QCoro::Task<void> LesenCeviriController::getirYap()
{
    if (!m_provider)
        co_return;
    const QString dil = m_app ? m_app->localeProvider()->contentLanguage() : u"tr"_s;
    if (dil == u"de"_s)
        co_return;
    co_await m_provider->ceviriGetir(dil);
}

// Quiz session -----------------------------------------------------------------------------

QList<SecmeliSoru> LesenQuizOturumu::sorular(const LesenMetin &metin)
{
    QList<SecmeliSoru> out;
    for (const LesenSoru &s : metin.quizJaNein + metin.quizMc) {
        // The kind follows from whether the question has options, not from the list it came from:
        // an entry of quizMc without options becomes a "jaNein" question with the two fixed cards.
        const bool secenekli = s.coktanSecmeli();
        out.append({secenekli ? u"mc"_s : u"jaNein"_s, s.frage,
                    secenekli ? s.optionen : QStringList{u"ja"_s, u"nein"_s}, s.antwort, s.erklaerung});
    }
    return out;
}

LesenQuizOturumu::LesenQuizOturumu(const LesenMetin &metin)
    : m_kaynak(metin.quizJaNein + metin.quizMc)
    , m_quiz(sorular(metin))
    , m_jaNeinToplam(int(metin.quizJaNein.size()))
    , m_mcToplam(int(metin.quizMc.size()))
{
}

const LesenSoru *LesenQuizOturumu::soru() const
{
    const int i = m_quiz.index();
    // An index outside the list gives null, so callers have to test the result. The pointer leads
    // into m_kaynak and is valid only as long as this session.
    if (i < 0 || i >= m_kaynak.size())
        return nullptr;
    return &m_kaynak.at(i);
}

QList<LesenQuizOturumu::Cevap> LesenQuizOturumu::cevaplar() const
{
    QList<Cevap> out;
    for (const SecmeliQuizOturumu::Cevap &c : m_quiz.cevaplar())
        out.append({m_kaynak.at(c.soruIndex), c.dogru});
    return out;
}

// Quiz screen ------------------------------------------------------------------------------

LesenQuizController::LesenQuizController(QObject *parent)
    : CalismaQuizTemeli(parent)
{
    m_provider = uygulamaSaglayicisi(app());
    // Building here rather than in the base constructor means that virtual calls made on the way
    // already reach this class's overrides.
    oturumKur();
}

LesenQuizController::~LesenQuizController() = default;

void LesenQuizController::setBaglam(LesenCalismaProvider *provider, GunlukTurKaydi *tur)
{
    m_provider = provider;
    m_tur = tur;
    // Records that a tour was given, so oturumKur uses m_tur even when it is null instead of
    // looking up the application's.
    m_turVerildi = true;
    oturumKur();
}

void LesenQuizController::oturumKur()
{
    // The old report is dropped before anything else, so a rebuild without a text or outside an
    // external session cannot go on reporting to the previous one.
    m_rapor.reset();
    if (!m_provider || !m_provider->metin()) {
        quizBirak();
        return;
    }
    const LesenMetin &metin = *m_provider->metin();
    // The id and totals are copied at build time, so a score is saved for the text the quiz was
    // built from, even if the provider later opens another.
    m_baslikId = metin.baslikId;
    m_jaNeinToplam = int(metin.quizJaNein.size());
    m_mcToplam = int(metin.quizMc.size());
    if (m_provider->hariciOturumAktif()) {
        GunlukTurKaydi *tur = m_turVerildi ? m_tur : (app() ? app()->gunlukTur() : nullptr);
        QPointer<LesenCalismaProvider> p = m_provider;
        const GunlukCalismaArgs args{m_provider->hariciHedef().value_or(1), m_provider->hariciBaslangic()};
        // The report reads its count through this function when needed. It holds the provider
        // weakly and gives 0 once that is gone. A missing target counts as 1.
        m_rapor =
            std::make_unique<GunlukTurRaporu>(tur, kLesenRota, args, [p]() { return p ? p->hariciSayac() : 0; });
    }
    quizKur(m_provider, LesenQuizOturumu::sorular(metin), metin.konu);
}

QString LesenQuizController::rota() const
{
    return kLesenRota;
}

KatalogMetni LesenQuizController::baslikMetni() const
{
    return {u"lesenQuizTitle"_s, u"Quiz"_s};
}

KatalogMetni LesenQuizController::dogruMetni() const
{
    return {u"lesenDogru"_s, u"Doğru! ✓"_s};
}

KatalogMetni LesenQuizController::yanlisMetni() const
{
    return {u"lesenYanlis"_s, u"Yanlış ✗"_s};
}

KatalogMetni LesenQuizController::dogruCevapMetni() const
{
    return {u"lesenDogruCevap"_s, u"Doğru cevap"_s};
}

KatalogMetni LesenQuizController::adimTamamMetni() const
{
    return {u"lpLesenDoneToast"_s, u"Adım tamamlandı — istediğin kadar çalışmaya devam edebilirsin"_s};
}

QString LesenQuizController::etiket() const
{
    return u"[Lesen]"_s;
}

QList<std::pair<QString, KatalogMetni>> LesenQuizController::turlar() const
{
    return {{u"jaNein"_s, {u"lesenQuizBolumJaNein"_s, u"Ja/Nein"_s}}, {u"mc"_s, {u"lesenQuizBolumMc"_s, u"Seçenekli"_s}}};
}

int LesenQuizController::turToplami(const QString &tur) const
{
    // The totals are the sizes of the text's two lists, whatever kind their questions showed as.
    return tur == u"mc"_s ? m_mcToplam : m_jaNeinToplam;
}

KatalogMetni LesenQuizController::turAdi(const QString &tur) const
{
    if (tur == u"mc"_s)
        return {u"lesenQuizBolumMc"_s, u"Seçenekli"_s};
    return {u"lesenQuizBolumJaNein"_s, u"Doğru mu?"_s};
}

QString LesenQuizController::kartMetni(const QString &tur, const QString &deger) const
{
    if (tur == u"mc"_s)
        return CalismaQuizTemeli::kartMetni(tur, deger);
    // Only the label is translated; the card's value stays "ja" or "nein", which is what the
    // answer is compared with.
    return deger == u"ja"_s ? KatalogMetni{u"lesenJa"_s, u"Evet (Ja)"_s}(t())
                            : KatalogMetni{u"lesenNein"_s, u"Hayır (Nein)"_s}(t());
}

QString LesenQuizController::skorMetni() const
{
    const int dogru = cekirdek() ? cekirdek()->dogruSayisi() : 0;
    const int toplam = cekirdek() ? cekirdek()->soruSayisi() : 0;
    return t() ? t()->lesenQuizSonuc(dogru, toplam) : u"%1 / %2"_s.arg(dogru).arg(toplam);
}

void LesenQuizController::cevapSonrasi(bool dogru)
{
    if (!m_provider)
        return;
    // The provider is told first, since the report takes its count from the provider.
    m_provider->quizCevapSayildi(dogru);
    if (m_rapor && m_provider->hariciOturumAktif()) {
        m_rapor->cevapYaz();
        // The session is tested again after cevapYaz, so the closing sequence starts only if it is
        // still open at that point.
        if (m_provider->hariciOturumAktif() && m_rapor->hedefte())
            arkaplandaCalistir(_gcHedefiTamamla(), u"[Lesen] günlük hedef hatası: "_s);
    }
}

// Expects m_rapor to be set, which cevapSonrasi ensures. Nothing in it awaits, so the steps run in
// one go: the save is started, the report completed, the session closed, and only then are the
// pages removed.
QCoro::Task<void> LesenQuizController::_gcHedefiTamamla()
{
    if (!m_provider || !cekirdek())
        co_return;
    // The score over the answers given so far: the server keeps it with the attempts but never as
    // the text's best score, which only a whole quiz sets.
    arkaplandaCalistir(m_provider->quizSonucKaydet(m_baslikId, cekirdek()->dogruSayisi(), cekirdek()->index() + 1));
    m_rapor->tamamla();
    m_provider->hariciOturumuKapat();
    // The tour that opened the library shows its module-done dialog once the library has gone.
    if (app()) {
        // First returns to the library by removing the pages above it, then the single pop removes
        // the library itself.
        app()->navigator()->popUntil(kLesenRota);
        app()->navigator()->pop();
    }
    co_return;
}

void LesenQuizController::sonucKaydet(int puan, int toplam)
{
    if (m_provider)
        arkaplandaCalistir(m_provider->quizSonucKaydet(m_baslikId, puan, toplam));
}

QCoro::Task<bool> LesenQuizController::adimDegerlendir(QString adimId, int puan, int toplam)
{
    // Without an application the step cannot be evaluated; a task that is already finished with
    // false is returned, so the caller can await it as usual.
    if (!app())
        return []() -> QCoro::Task<bool> { co_return false; }();
    return app()->kutuphaneAdimiDegerlendir(true, std::move(adimId), puan, toplam);
}
