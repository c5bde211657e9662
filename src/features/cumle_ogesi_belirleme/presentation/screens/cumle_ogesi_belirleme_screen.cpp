/*
 * Runs the page of the sentence-element exercise: mode choice, setup or guided stage, then the
 * question area. The provider holds the session, while this class keeps the page flags from which
 * sayfa derives what to show. An answer passes through cevapAkisi: check, result sheet,
 * learning-path step, stage notice, next question. A learning-path step enters through acilis and
 * skips the choices. The longer flows are coroutines during which the page or the provider may be
 * destroyed, so they hold QPointers and test them again after a wait.
 */
#include "features/cumle_ogesi_belirleme/presentation/screens/cumle_ogesi_belirleme_screen.h"
#include "core/async/arkaplan.h"

#include "app/app_state.h"
#include "core/services/messenger.h"
#include "core/services/popup_host.h"
#include "app_localizations.h"
#include "core/utils/cumle_yapi.h"
#include "core/utils/error_text.h"
#include "shared/presentation/yuzde_metni.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_ogesi_belirleme/presentation/satzglied_gorunum.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/presentation/exercise_scaffold/cevap_sonrasi_ses.h"
#include "shared/presentation/sentence_frame/cumle_ekran_adimi.h"
#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/presentation/widgets/session_strip.h"
#include "shared/providers/locale_provider.h"
#include "shared/presentation/sayi_metni.h"

#include <QCoro/QCoroTimer>
#include <QDebug>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kEtiket = u"[Satzglied] "_s;

/** Runs a task started from a tap or a timer; nothing may escape it. */
void arkaplanda(QCoro::Task<void> &&gorev, const char *ad)
{
    // The label names the failed task in the log, for example "[Satzglied] tts hatası: ".
    arkaplandaCalistir(std::move(gorev), kEtiket + QLatin1String(ad) + u" hatası: "_s);
}

// Null without an app instance; the users of the result then fall back to their built-in texts. It
// is looked up on each call and not kept.
const AppLocalizations *katalog()
{
    AppState *app = AppState::instance();
    return app ? app->catalogue()->current() : nullptr;
}

} // namespace

// Wires the page together. The hooks read m_provider when they are called, so they can be built
// before a provider is set and follow a later setProvider. The default m_bekleme is a real sleep;
// otomatikOku does its waiting through it.
CumleOgesiBelirlemeScreenState::CumleOgesiBelirlemeScreenState(QObject *parent)
    : QObject(parent)
    , m_bekleme([](std::chrono::milliseconds ms) -> QCoro::Task<void> { co_await QCoro::sleepFor(ms); })
{
    CumleEkranAdimi::Kancalar k;
    k.hariciKur = [this](int hedef, int asama) -> QCoro::Task<bool> {
        // Both pointers are taken before the first co_await: the captured this lives in the
        // closure, not in the coroutine's frame, and may be gone when the coroutine resumes.
        QPointer<CumleOgesiBelirlemeScreenState> self(this);
        QPointer<CumleOgesiBelirlemeProvider> p = m_provider;
        if (!p)
            co_return false;
        const bool kuruldu = co_await p->hariciOturumKur(hedef, asama);
        // The page went meanwhile: the learner's own settings come back at once.
        if (!self && kuruldu && p)
            p->hariciOturumuKapat();
        co_return kuruldu;
    };
    k.hariciKapat = [this] {
        if (m_provider)
            m_provider->hariciOturumuKapat();
    };
    k.hariciAktif = [this] { return m_provider && m_provider->hariciOturum(); };
    k.cevaplanan = [this] { return m_provider ? m_provider->cevaplanan() : 0; };
    k.hedefSoruSayisi = [this] { return m_provider ? m_provider->hedefSoruSayisi() : std::nullopt; };
    m_lp = new CumleEkranAdimi(std::move(k), kEtiket, nullptr, this);
    // The step's changes count as the page's own, since sayfa asks the step whether it is being
    // set up.
    connect(m_lp, &CumleEkranAdimi::changed, this, &CumleOgesiBelirlemeScreenState::changed);

    if (AppState *app = AppState::instance()) {
        setProvider(app->get<CumleOgesiBelirlemeProvider>());
        // The content language follows the locale state.
        LocaleProvider *locale = app->localeProvider();
        auto dilKopyala = [this, locale] {
            if (m_provider && locale)
                m_provider->setIcerikDili(locale->contentLanguage());
        };
        connect(locale, &LocaleProvider::changed, this, dilKopyala);
        // The connection brings later changes of the language; this call brings the present one.
        dilKopyala();
    }
}

CumleOgesiBelirlemeScreenState::~CumleOgesiBelirlemeScreenState()
{
    // However the page goes, a running step gives the learner's own settings back.
    ayrilirken();
    // A service made by tts() has this page as its parent and is shut down with it. One handed in
    // through setTts with another parent is left to its owner.
    if (m_tts && m_tts->parent() == this)
        m_tts->dispose();
}

void CumleOgesiBelirlemeScreenState::setProvider(CumleOgesiBelirlemeProvider *provider)
{
    // Setting the same provider again must not connect twice, or each notice and each sentence to
    // read would be handled twice.
    if (m_provider == provider)
        return;
    // Drops all connections from the old provider to this page at once; otherwise it would go on
    // driving the page.
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (m_provider) {
        // Two connections on one signal: the first refreshes the bindings, the second looks for a
        // stage notice to show.
        connect(m_provider, &CumleOgesiBelirlemeProvider::changed, this, &CumleOgesiBelirlemeScreenState::changed);
        connect(m_provider, &CumleOgesiBelirlemeProvider::changed, this,
                &CumleOgesiBelirlemeScreenState::onProviderDegisti);
        connect(m_provider, &CumleOgesiBelirlemeProvider::cevapSonrasiSeslendirmeIstendi, this,
                [this](const QString &cumle) {
                    if (cumle.isEmpty())
                        return;
                    // Sentences read after an answer are noted here, the others in seslendir, so
                    // the list covers both ways of reading.
                    m_okunanlar << cumle;
                    // Read even while the question is still read: what is speaking stops first.
                    CevapSonrasiSes ses;
                    ses.seslendir = true;
                    ses.onceDurdur = true;
                    ses.okumayiBekle = true;
                    ses.etiket = kEtiket;
                    arkaplanda(ses.calistir(0, cumle, nullptr, tts()), "seslendir");
                });
    }
    Q_EMIT changed();
}

// Replaces the service without stopping or disposing of the former one. After a null, the next
// tts() creates a service of its own.
void CumleOgesiBelirlemeScreenState::setTts(TtsService *tts)
{
    m_tts = tts;
}

TtsService *CumleOgesiBelirlemeScreenState::tts()
{
    if (!m_tts) {
        // Created on first use. The service is returned at once, while its init may still be
        // running in the background.
        m_tts = new TtsService(this);
        arkaplanda(m_tts->init(), "tts");
    }
    return m_tts;
}

// A host set on the page goes before the app's. The result may be null, and the flows then go on
// without the sheet or dialog.
PopupHost *CumleOgesiBelirlemeScreenState::popups() const
{
    if (m_popups)
        return m_popups;
    return AppState::instance() ? AppState::instance()->popups() : nullptr;
}

Messenger *CumleOgesiBelirlemeScreenState::messenger() const
{
    if (m_messenger)
        return m_messenger;
    return AppState::instance() ? AppState::instance()->messenger() : nullptr;
}

std::optional<QString> CumleOgesiBelirlemeScreenState::kullaniciId() const
{
    return OturumBaglami(m_client, nullptr).kullaniciId();
}

QString CumleOgesiBelirlemeScreenState::metin(const QString &key, const QString &fallback) const
{
    return cumleMetin(katalog(), key, fallback);
}

bool CumleOgesiBelirlemeScreenState::lernpfadAdimi() const
{
    return m_lp->aktif();
}

// The order of the tests is the priority of the pages. After modSecildi(true), with the provider
// in guided mode, the answer is "rehberli_stage"; basla() sets m_soruModu and it becomes "soru".
// While a learning-path step is being set up, its page hides all the others.
QString CumleOgesiBelirlemeScreenState::sayfa() const
{
    if (m_lp->kuruluyor())
        return u"lernpfad_kurulum"_s;
    if (!m_modSecildi)
        return u"mod_secim"_s;
    if (m_soruModu)
        return u"soru"_s;
    if (m_provider && m_provider->calismaModu() == u"rehberli"_s)
        return u"rehberli_stage"_s;
    return u"wizard"_s;
}

QString CumleOgesiBelirlemeScreenState::soruDurumu() const
{
    // Loading is tested before the question, so a question still held during a load is not shown.
    // A missing provider counts as loading as well.
    if (!m_provider || m_provider->yukleniyor())
        return u"yukleniyor"_s;
    return m_provider->soru() ? u"soru"_s : u"bos"_s;
}

QString CumleOgesiBelirlemeScreenState::gorunum() const
{
    const int g = m_provider ? m_provider->gorunumTuru() : 0;
    // Any number other than 1 and 2 gives the classic look.
    return g == 1 ? u"quizGame"_s : g == 2 ? u"immersion"_s : u"klasik"_s;
}

// Guided mode fills the stage fields; free mode gets a text label instead, and that only once
// loading is over and a role has been answered.
SessionStripData CumleOgesiBelirlemeScreenState::strip() const
{
    SessionStripData d;
    if (!m_provider)
        return d;
    const CumleOgesiBelirlemeProvider &p = *m_provider;
    const bool rehberli = p.calismaModu() == u"rehberli"_s;
    d.mode = rehberli ? CalismaModu::rehberli : CalismaModu::serbest;
    d.questionNo = p.cevaplanan();
    d.correctCount = p.dogruSayisi();
    d.wrongCount = p.yanlisSayisi();
    if (rehberli) {
        if (p.modCAsama())
            d.stageBlock = p.modCAsama()->blok;
        d.stageNo = p.aktifAsama();
        d.stageCount = kCumleAsamaSayisi;
        d.mastery = p.ustalasildiYuzde();
        d.threshold = p.gecisYuzdesi();
    } else if (!p.genelYukleniyor() && p.cevaplananRol() > 0) {
        // The average is on a scale of 10 points, so times ten makes it a percentage: 3 roles with
        // an average of 7.4 give "3/6 rol · " followed by 74 as a percentage.
        d.label = QString::number(p.cevaplananRol()) + u"/6 rol · "_s
                  + yuzde::metin(sessionStripRound(p.ortalamaPuan() * 10));
    }
    d.isLoading = p.genelYukleniyor();
    d.numberOnly = false;
    return d;
}

QVariant CumleOgesiBelirlemeScreenState::stripData() const
{
    return QVariant::fromValue(strip());
}

void CumleOgesiBelirlemeScreenState::acilis(const QVariant &arguments)
{
    // Other arguments start nothing here, and the page stays at the mode choice.
    if (LernpfadYanMotorArgs::from(arguments))
        arkaplanda(lernpfadKur(arguments), "lernpfadKur");
}

// Tells three outcomes apart: no value ends quietly, false warns and closes the page, true goes
// straight to the questions. The arguments are taken by value so that they outlive the caller
// while the setup is awaited.
QCoro::Task<void> CumleOgesiBelirlemeScreenState::lernpfadKur(QVariant arguments)
{
    if (!m_provider)
        co_return;
    QPointer<CumleOgesiBelirlemeScreenState> self(this);
    const std::optional<bool> kuruldu = co_await m_lp->kur(arguments, kullaniciId());
    if (!self || !kuruldu)
        co_return;
    if (!*kuruldu) {
        if (Messenger *m = messenger())
            SnackBarHelper::warning(*m, metin(u"lpStepContentMissing"_s, u"Content for this step is not available yet."_s));
        Q_EMIT kapat();
        co_return;
    }
    // Counts as chosen although nobody chose: without it sayfa would go back to the mode choice
    // once the setup is over.
    m_modSecildi = true;
    oturumuBaslat();
}

void CumleOgesiBelirlemeScreenState::oturumuBaslat()
{
    if (!m_provider)
        return;
    // The session starts before m_soruModu is set, so the question area does not appear ahead of
    // it. The flag in turn must be set before onProviderDegisti, which returns at once without it.
    m_provider->oturumuBaslat();
    m_soruModu = true;
    Q_EMIT changed();
    // A notice that came with the stage's first mastery reply shows with the question area.
    onProviderDegisti();
    arkaplanda(otomatikOku(), "otomatikOku");
}

void CumleOgesiBelirlemeScreenState::modSecildi(bool rehberli)
{
    m_modSecildi = true;
    Q_EMIT changed();
    // The flag keeps a second tap from preparing the guided mode again; yeniSecim clears it.
    if (rehberli && !m_rehberliHazirlandi) {
        m_rehberliHazirlandi = true;
        // Queued, so the preparation starts after the tap has been handled, and is dropped if the
        // page is destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { arkaplanda(rehberliHazirla(), "rehberliHazirla"); }, Qt::QueuedConnection);
    }
}

// Loads the learner's stage and then checks the mastery. Without a user, or when the load fails,
// the provider is switched to free mode; the message appears in the second case alone. The work on
// the provider goes on even if the page has closed meanwhile.
QCoro::Task<void> CumleOgesiBelirlemeScreenState::rehberliHazirla()
{
    QPointer<CumleOgesiBelirlemeScreenState> self(this);
    QPointer<CumleOgesiBelirlemeProvider> p = m_provider;
    if (!p)
        co_return;
    if (kullaniciId()) {
        const bool yuklendi = co_await p->modCAsamaYukle();
        if (!p)
            co_return;
        if (yuklendi) {
            co_await p->modCMasteryKontrol();
            co_return;
        }
        Messenger *m = self ? messenger() : nullptr;
        if (m)
            SnackBarHelper::error(*m, metin(u"satzgliedModCError"_s, u"Rehberli mod hazırlanamadı, serbest moda geçildi."_s));
    }
    p->updateSeciliMod(u"serbest"_s);
    if (!self)
        co_return;
    // m_modSecildi is left as it is, so the fallback does not itself send the learner back to the
    // mode choice.
    m_soruModu = false;
    Q_EMIT changed();
}

void CumleOgesiBelirlemeScreenState::basla()
{
    oturumuBaslat();
}

void CumleOgesiBelirlemeScreenState::yeniSecim()
{
    if (!m_provider)
        return;
    // The session ends before the flags are reset, so the mode choice announced below does not
    // appear over a running one.
    m_provider->oturumuBitir();
    m_modSecildi = false;
    m_soruModu = false;
    m_rehberliHazirlandi = false;
    Q_EMIT changed();
}

void CumleOgesiBelirlemeScreenState::tekrarDene()
{
    if (m_provider)
        arkaplanda(m_provider->yeniSoruUret(), "yeniSoruUret");
}

void CumleOgesiBelirlemeScreenState::soruyuSeslendir()
{
    if (m_provider && m_provider->soru())
        arkaplanda(seslendir(m_provider->soru()->almancaCumle), "seslendir");
}

// The text is a copy because the question it came from may be replaced while the service stops.
// Errors end in the log, so a failed reading does not break off the flow that awaits it.
QCoro::Task<void> CumleOgesiBelirlemeScreenState::seslendir(QString metin)
{
    if (metin.isEmpty())
        co_return;
    m_okunanlar << metin;
    QPointer<TtsService> t = tts();
    try {
        // Stops what is being spoken first; the service is tested again afterwards because it may
        // have been destroyed during the wait.
        co_await t->stop();
        if (t)
            co_await t->speakGerman(metin);
    } catch (...) {
        qDebug().noquote() << kEtiket + u"TTS hatası: "_s + errorText(std::current_exception());
    }
}

// Reads the first question aloud once it has arrived. It looks up to 31 times, 100 ms apart, so it
// gives up after about 3.1 seconds.
QCoro::Task<void> CumleOgesiBelirlemeScreenState::otomatikOku()
{
    if (!m_provider || !m_provider->otomatikSeslendirme())
        co_return;
    QPointer<CumleOgesiBelirlemeScreenState> self(this);
    // A copy, since the member goes away with the page while the loop may still be waiting.
    const Bekleme bekle = m_bekleme;
    for (int deneme = 0; deneme < 31; ++deneme) {
        co_await bekle(std::chrono::milliseconds(100));
        // self has to come first: the other tests read members of the page. An ended session stops
        // the waiting too.
        if (!self || !m_provider || !m_provider->oturumAktif())
            co_return;
        if (!m_provider->soru() || m_provider->yukleniyor())
            continue;
        co_await seslendir(m_provider->soru()->almancaCumle);
        co_return;
    }
}

void CumleOgesiBelirlemeScreenState::cevapla()
{
    // A second tap while an answer is being handled is dropped; otherwise the same answer could
    // bring up two result sheets.
    if (m_cevapAkisi)
        return;
    arkaplanda(cevapAkisi(), "cevapla");
}

// Takes one answer from the check to the next question. The steps are awaited in turn, so the
// stage notice waits for the result sheet and the next question for both.
QCoro::Task<void> CumleOgesiBelirlemeScreenState::cevapAkisi()
{
    QPointer<CumleOgesiBelirlemeScreenState> self(this);
    QPointer<CumleOgesiBelirlemeProvider> p = m_provider;
    if (!p || !p->soru() || p->cevaplandi())
        co_return;
    m_cevapAkisi = true;
    // Clears the flag however the coroutine ends, by an early co_return or an exception. Left set,
    // it would block further answers and notices.
    struct Bitir
    {
        QPointer<CumleOgesiBelirlemeScreenState> s;
        ~Bitir()
        {
            if (s)
                s->m_cevapAkisi = false;
        }
    } bitir{self};

    co_await p->cevapKontrol();
    if (!self || !p || !p->soru())
        co_return;

    // The result sheet in the look's theme; it closes itself at the end of its countdown.
    SatzgliedGorunum veri;
    // Puts in this page's provider, which may differ from the app's that the constructor took. The
    // sheet thus gets its values from the same code as the QML view.
    veri.temelKoy(p);
    QVariantMap girdiler = veri.sonucDegerleri();
    girdiler[u"look"_s] = gorunum();
    if (PopupHost *host = popups())
        co_await host->showSheet(u"SatzgliedResultSheet.qml"_s, girdiler);
    if (!self || !p)
        co_return;

    // Asked after each answer of a running step. The session must still be the one set up from
    // outside; a step already completed is not completed again.
    if (m_lp->aktif() && !m_lp->tamamlandi() && p->hariciOturum()) {
        const bool hedefte = co_await m_lp->cevapSonrasi();
        if (!self)
            co_return;
        if (hedefte) {
            // The completion is awaited before the dialog, and the co_return below keeps a further
            // question from being loaded after the target.
            co_await m_lp->tamamla();
            if (self)
                co_await hedefTamamlandi();
            co_return;
        }
    }
    // onProviderDegisti held this notice back while m_cevapAkisi was set, so it has to be shown
    // here.
    if (p && p->gecisBildirimi()) {
        co_await gecisGoster();
        if (!self)
            co_return;
    }
    if (!p)
        co_return;
    // Freed before the next question loads: a notice raised by the load can then show, and the
    // learner can answer without waiting for the reading below to end.
    m_cevapAkisi = false;
    co_await p->sonrakiSoru();
    if (self && p && p->otomatikSeslendirme() && p->soru())
        co_await seslendir(p->soru()->almancaCumle);
}

QCoro::Task<void> CumleOgesiBelirlemeScreenState::hedefTamamlandi()
{
    QPointer<CumleOgesiBelirlemeScreenState> self(this);
    const QVariantMap degerler{{u"cozulen"_s, m_provider ? m_provider->cevaplanan() : 0},
                               {u"hedef"_s, m_lp->args() ? m_lp->args()->hedefSoru : 0}};
    if (PopupHost *host = popups())
        co_await host->showDialog(u"StepDoneDialog.qml"_s, degerler, false);
    // The page closes after the dialog; without a popup host it closes right away.
    if (self)
        Q_EMIT kapat();
}

QCoro::Task<void> CumleOgesiBelirlemeScreenState::gecisGoster()
{
    // Both cevapAkisi and a queued call from onProviderDegisti may arrive here. The flag lets one
    // of them through, and the notice is tested anew because it may have been cleared meanwhile.
    if (m_gecisAcik || !m_provider || !m_provider->gecisBildirimi())
        co_return;
    m_gecisAcik = true;
    QPointer<CumleOgesiBelirlemeScreenState> self(this);
    QPointer<CumleOgesiBelirlemeProvider> p = m_provider;
    // A copy, because the provider may drop or replace its notice while the dialog is open. It is
    // compared below, so a newer notice is not cleared unseen.
    const ModCGecisBildirimi b = *p->gecisBildirimi();
    const AppLocalizations *t = katalog();
    // Reaching the last stage number already counts as the end of the curriculum.
    const bool bitti = b.yeniAsama >= kCumleAsamaSayisi;
    const QString yuzde = sayi::ondalik(b.yuzde, 1, t);
    const QVariantMap degerler{
        {u"bitti"_s, bitti},
        {u"baslik"_s, bitti ? metin(u"satzgliedCurriculumComplete"_s, u"Curriculum Complete!"_s)
                            : metin(u"satzgliedStagePassed"_s, u"Stage Passed!"_s)},
        {u"aciklama"_s,
         bitti ? metin(u"satzgliedCurriculumCompleteDesc"_s,
                       u"You've completed the entire sentence-element curriculum. You can now practice all roles in Free mode."_s)
         : t   ? t->satzgliedStagePassedDesc(b.eskiAsama, yuzde, b.yeniAsama)
               : u"You passed stage %1 with %2% mastery. New stage: %3."_s.arg(b.eskiAsama).arg(yuzde).arg(b.yeniAsama)}};
    if (PopupHost *host = popups())
        co_await host->showDialog(u"SentenceScreenStageUpDialog.qml"_s, degerler, false);
    // However the dialog went, this notice has been shown: it is cleared so that it never opens twice.
    if (p && p->gecisBildirimi() && *p->gecisBildirimi() == b)
        p->modCGecisBildirimTemizle();
    // m_gecisAcik stays set until the notice is cleared; released earlier, it would let the same
    // notice open again.
    if (self)
        m_gecisAcik = false;
}

void CumleOgesiBelirlemeScreenState::onProviderDegisti()
{
    // A notice raised while an answer is being handled waits for the result sheet to close.
    if (!m_soruModu || m_cevapAkisi || m_gecisAcik || !m_provider || !m_provider->gecisBildirimi())
        return;
    // Queued, so no dialog opens inside the provider's signal. Several changes in a row may queue
    // several calls; gecisGoster tests the state again and turns the surplus ones away.
    QMetaObject::invokeMethod(
        this, [this] { arkaplanda(gecisGoster(), "gecisGoster"); }, Qt::QueuedConnection);
}

QuizStatsData CumleOgesiBelirlemeScreenState::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *t = katalog();
    d.title = metin(u"cardCumleOgesi"_s, u"Satzglieder"_s);
    if (!m_provider)
        return d;
    const CumleOgesiBelirlemeProvider &p = *m_provider;
    d.sessionTotal = p.cevaplanan();
    d.sessionCorrect = p.dogruSayisi();
    d.sessionPartial = 0;
    d.sessionWrong = p.yanlisSayisi();
    // A share from 0 to 1: 7 right of 10 gives 0.7. The cast avoids integer division, and no
    // answers give 0.
    d.sessionAccuracy = p.cevaplanan() > 0 ? double(p.dogruSayisi()) / p.cevaplanan() : 0.0;
    // Ten points per question are the maximum, so 150 points from 20 questions are 150 / 200 =
    // 0.75. The clamp keeps the value within 0 and 1.
    const double genel = p.toplamSoru() > 0 ? std::clamp(double(p.toplamPuan()) / (p.toplamSoru() * 10.0), 0.0, 1.0) : 0.0;
    d.overallAccuracy = genel;
    d.criteriaAccuracy = genel;
    d.averageScore = p.ortalamaPuan();
    d.answeredCount = p.cevaplananRol();
    // The same six roles stand in the coverage text below and in the label of strip(); the three
    // have to change together.
    d.poolSize = 6;
    const QString k = p.sonKriter();
    // A criterion that matches none of the three names is shown as gelisim.
    d.currentReason = k == u"yeni"_s          ? KelimeSecimNedeni::yeni
                      : k == u"zayif"_s       ? KelimeSecimNedeni::odaklan
                      : k == u"guclendirme"_s ? KelimeSecimNedeni::guclendirme
                                              : KelimeSecimNedeni::gelisim;
    for (const QString &rol : p.seciliRoller()) {
        const QString etiket = cumle_yapi::functionLabel(rol);
        // A role without a label appears under its raw name, so no entry of the list is blank.
        d.wordTypeLabels << (etiket.isEmpty() ? rol : etiket);
    }
    d.levelLabels = {p.seviye()};
    d.goetheB1 = false;
    d.showCriteriaAccuracy = false;
    d.coverageTitle = metin(u"satzgliedDiscoveredRoles"_s, u"Discovered Roles"_s);
    d.coverageCaption = t ? t->satzgliedCoverageRatio(p.cevaplananRol(), 6)
                          : QString::number(p.cevaplananRol()) + u" / 6 roles"_s;
    return d;
}

void CumleOgesiBelirlemeScreenState::istatistikGoster()
{
    // The sheet gets the figures as they stand at the tap.
    if (PopupHost *host = popups())
        QuizStatsSheet::show(*host, istatistikVerisi());
}

// The destructor calls this as well, so it may run twice for one page. m_lp is still alive then,
// because child objects are deleted after the destructor's body.
void CumleOgesiBelirlemeScreenState::ayrilirken()
{
    // A finished step's session too: it stays for the completion dialog and closes here.
    m_lp->ayrilirken();
}
