/*
 * Drives one visit to the tense exercise screen by turning taps, timer ticks and results from the
 * provider into a body key and signals for the view. govde is derived from two flags, the
 * learning-path step and the provider, so a change of flags is followed by changed. An answer runs
 * from cevapla to sonucGoster; when the sheet closes, sonucKapandi settles step progress, then a
 * stage notice, then the next question. Coroutines hold guarded pointers and test them after each
 * wait, since the screen or the provider may go away meanwhile. Tasks nobody awaits go through
 * guvenli or catch their own exceptions.
 */
#include "features/tempus_belirleme/presentation/screens/tempus_belirleme_screen.h"
#include "core/async/arkaplan.h"

#include "app/app_state.h"
#include "app_localizations.h"
#include "core/utils/error_text.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/tempus_belirleme/domain/providers/tempus_belirleme_provider.h"
#include "features/tempus_belirleme/presentation/tempus_gorunum.h"
#include "platform/backend/backend_client.h"
#include "shared/domain/oturum_iskeleti.h"
#include "shared/presentation/question_views/layout_theme_helper.h"
#include "shared/presentation/sentence_frame/cumle_ekran_adimi.h"
#include "shared/presentation/sentence_frame/cumle_sayfa_cercevesi.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"
#include "shared/presentation/widgets/session_strip.h"
#include "shared/presentation/yuzde_metni.h"
#include "shared/presentation/sayi_metni.h"
#include "shared/presentation/holder_izleme.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kEtiket = u"[Tempus] "_s;
/** The polls of the read-aloud wait before it gives up. */
constexpr int kOkumaDenemesi = 31;
/** The tenses of the exercise. */
constexpr int kTempusSayisi = 5;

/** Runs a task started from a tap or a timer; nothing may escape it. */
void guvenli(QCoro::Task<void> &&task, const char *ad)
{
    arkaplandaCalistir(std::move(task), kEtiket + QLatin1String(ad) + u" hatası: "_s);
}

// Null while the application state or its catalogue does not exist, so callers test it before
// reading a text and keep a fallback.
const AppLocalizations *katalog()
{
    AppState *app = AppState::instance();
    return app && app->catalogue() ? app->catalogue()->current() : nullptr;
}

// Both zayif and son_care give odaklan; a text not listed here, the empty one included, gives
// gelisim.
KelimeSecimNedeni nedenOf(const QString &kriter)
{
    if (kriter == u"yeni"_s)
        return KelimeSecimNedeni::yeni;
    if (kriter == u"zayif"_s || kriter == u"son_care"_s)
        return KelimeSecimNedeni::odaklan;
    if (kriter == u"guclendirme"_s)
        return KelimeSecimNedeni::guclendirme;
    return KelimeSecimNedeni::gelisim;
}

// A free coroutine with its pointer as a parameter: the parameter is copied into the coroutine
// frame and stays valid across the wait, which captures of a coroutine lambda would not do once
// the lambda is gone.
QCoro::Task<bool> hariciKur(QPointer<TempusBelirlemeProvider> p, int hedefSoru, int asamaId)
{
    if (!p)
        co_return false;
    co_return co_await p->hariciOturumKur(hedefSoru, asamaId);
}

} // namespace

TempusBelirlemeController::TempusBelirlemeController(QObject *parent)
    : QObject(parent)
{
    // Creates m_adim, which lernpfad and govde use without a null test, so it has to come before
    // setProvider can emit changed.
    setClient(nullptr);
    m_okumaZamanlayici.setInterval(100);
    connect(&m_okumaZamanlayici, &QTimer::timeout, this, &TempusBelirlemeController::okumaTik);
    if (AppState *app = AppState::instance())
        setProvider(app->get<TempusBelirlemeProvider>());
}

TempusBelirlemeController::~TempusBelirlemeController()
{
    // The service is a child of this object and is deleted only after this body, so it can still
    // be disposed here. It is null if nothing was read aloud.
    if (m_tts)
        m_tts->dispose();
}

// Replaces the step object, so a step already set up is lost with the old one; on the first call
// the delete meets a null pointer and does nothing. The hooks read m_provider when they are
// called, so a later setProvider needs no new step object, and without a provider they answer with
// false, 0 or none.
void TempusBelirlemeController::setClient(BackendClient *client)
{
    m_client = client;
    delete m_adim;
    CumleEkranAdimi::Kancalar k;
    k.hariciKur = [this](int hedefSoru, int asamaId) { return hariciKur(m_provider, hedefSoru, asamaId); };
    k.hariciKapat = [this] {
        if (m_provider)
            m_provider->hariciOturumuKapat();
    };
    k.hariciAktif = [this] { return m_provider && m_provider->hariciOturum(); };
    k.cevaplanan = [this] { return m_provider ? m_provider->cevaplanan() : 0; };
    k.hedefSoruSayisi = [this] { return m_provider ? m_provider->hedefSoruSayisi() : std::nullopt; };
    m_adim = new CumleEkranAdimi(std::move(k), kEtiket, client, this);
    connect(m_adim, &CumleEkranAdimi::changed, this, &TempusBelirlemeController::changed);
}

void TempusBelirlemeController::setProvider(TempusBelirlemeProvider *provider)
{
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

bool TempusBelirlemeController::lernpfad() const
{
    return m_adim->aktif();
}

// The order of the tests matters. Set-up comes first because m_modSecildi is still false while a
// step is prepared and the mode choice would show instead. Loading comes before the question so
// that a question still held is not shown while another loads. A started session without a
// provider counts as empty.
QString TempusBelirlemeController::govde() const
{
    if (m_adim->kuruluyor())
        return u"lpkurulum"_s;
    if (!m_modSecildi)
        return u"modsecim"_s;
    if (m_oturumBasladi) {
        if (m_provider && m_provider->yukleniyor())
            return u"loading"_s;
        return m_provider && m_provider->soru() ? u"soru"_s : u"empty"_s;
    }
    if (m_provider && m_provider->calismaModu() == u"rehberli"_s)
        return u"rehberli_stage"_s;
    return u"wizard"_s;
}

QString TempusBelirlemeController::gorunum() const
{
    return m_provider ? soruGorunumTuruAdi(SoruGorunumTuru(m_provider->gorunumTuru())) : u"klasik"_s;
}

QVariant TempusBelirlemeController::seritVerisi() const
{
    SessionStripData d;
    if (!m_provider)
        return QVariant::fromValue(d);
    const TempusBelirlemeProvider &p = *m_provider;
    d.mode = p.calismaModu() == u"rehberli"_s ? CalismaModu::rehberli : CalismaModu::serbest;
    d.questionNo = p.cevaplanan();
    d.correctCount = p.dogruSayisi();
    d.wrongCount = p.yanlisSayisi();
    // The label waits for the overall progress and at least one answered tense. Three tenses with
    // an average of 7.5 out of 10 give 3/5 and the percent text of 75.
    if (!p.genelYukleniyor() && p.cevaplananTempus() >= 1) {
        d.label = u"%1/%2 tempus · "_s.arg(p.cevaplananTempus()).arg(kTempusSayisi)
                  + yuzde::metin(std::lround(p.ortalamaPuan() * 10));
    }
    if (p.modCAsama())
        d.stageBlock = p.modCAsama()->blok;
    d.stageNo = p.aktifAsama();
    d.stageCount = kCumleAsamaSayisi;
    d.mastery = p.ustalasildiYuzde();
    d.threshold = p.gecisYuzdesi();
    d.isLoading = p.genelYukleniyor();
    d.numberOnly = false;
    return QVariant::fromValue(d);
}

void TempusBelirlemeController::acilis(const QVariant &arguments)
{
    guvenli(_lernpfadArgsIsle(arguments), "Lernpfad kurulum");
}

QCoro::Task<void> TempusBelirlemeController::_lernpfadArgsIsle(QVariant arguments)
{
    if (!m_provider)
        co_return;
    QPointer<TempusBelirlemeController> self(this);
    const std::optional<QString> userId = OturumBaglami(m_client, nullptr).kullaniciId();
    // Three outcomes: none leaves the mode choice standing, false means the step has no content,
    // true starts the session.
    const std::optional<bool> kuruldu = co_await m_adim->kur(arguments, userId);
    if (!self || !kuruldu)
        co_return;
    if (!*kuruldu) {
        Q_EMIT changed();
        if (AppState *app = AppState::instance()) {
            const AppLocalizations *k = katalog();
            SnackBarHelper::warning(*app->messenger(), k ? k->lpStepContentMissing() : u"Content for this step is not available yet."_s);
        }
        Q_EMIT adimIcerigiYok();
        co_return;
    }
    // The provider is tested again because it may have been destroyed during the wait.
    if (!m_provider)
        co_return;
    m_provider->oturumuBaslat();
    // Both flags are set together, so govde skips the mode choice and the wizard and goes straight
    // to the question view.
    m_modSecildi = true;
    m_oturumBasladi = true;
    Q_EMIT changed();
    _autoReadAfterLoad();
}

void TempusBelirlemeController::modSecimiBitti()
{
    m_modSecildi = true;
    Q_EMIT changed();
}

void TempusBelirlemeController::_rehberliOturumuBaslat()
{
    if (!m_provider)
        return;
    if (OturumBaglami(m_client, nullptr).kullaniciId()) {
        // Not awaited: a passed mastery may change the stage's filters while the first question loads.
        [](QPointer<TempusBelirlemeProvider> p) -> QCoro::Task<void> {
            // No one awaits this task, so an exception has to end here. The lambda captures
            // nothing and takes the provider as a parameter, which lives in the coroutine frame
            // after the lambda itself is gone.
            try {
                if (p)
                    co_await p->modCMasteryKontrol();
            } catch (...) {
                qDebug().noquote() << kEtiket + u"modCMasteryKontrol hata: "_s + errorText(std::current_exception());
            }
        }(m_provider);
    }
    m_provider->oturumuBaslat();
    m_oturumBasladi = true;
    Q_EMIT changed();
    _autoReadAfterLoad();
}

// Starts like the guided session but without the mastery check.
void TempusBelirlemeController::_onWizardComplete()
{
    if (!m_provider)
        return;
    m_provider->oturumuBaslat();
    m_oturumBasladi = true;
    Q_EMIT changed();
    _autoReadAfterLoad();
}

// Does nothing within a learning-path step, where yeniSecimVar is false. Clearing both flags is
// what brings govde back to the mode choice.
void TempusBelirlemeController::_onRestart()
{
    if (!m_provider || !yeniSecimVar())
        return;
    m_okumaZamanlayici.stop();
    m_provider->oturumuBitir();
    m_oturumBasladi = false;
    m_modSecildi = false;
    Q_EMIT changed();
}

void TempusBelirlemeController::yenidenDene()
{
    if (m_provider)
        guvenli(m_provider->yeniSoruUret(), "yeniSoruUret");
}

void TempusBelirlemeController::cevapla(int index)
{
    guvenli(_cevapla(index), "cevap");
}

QCoro::Task<void> TempusBelirlemeController::_cevapla(int index)
{
    // A second tap on an answered question ends here, so it asks for no second result sheet.
    if (!m_provider || !m_provider->soru() || m_provider->cevaplandi())
        co_return;
    QPointer<TempusBelirlemeController> self(this);
    QPointer<TempusBelirlemeProvider> p = m_provider;
    co_await p->cevapKontrol(index);
    // cevapKontrol also waits for the server, so the question may be gone by now; sonucDegerleri
    // would then have nothing to fill the sheet with.
    if (!self || !p || !p->soru())
        co_return;
    Q_EMIT sonucGoster();
}

QVariantMap TempusBelirlemeController::sonucDegerleri() const
{
    if (!m_provider || !m_provider->soru())
        return {};
    TempusGorunum veri;
    veri.temelKoy(m_provider);
    QVariantMap degerler = veri.sonucDegerleri();
    // The sheet wears the question look's theme.
    degerler[u"look"_s] = gorunum();
    return degerler;
}

void TempusBelirlemeController::sonucKapandi()
{
    guvenli(_sonucSonrasi(), "sonuç sonrası");
}

// Decides what follows an answer, in a fixed order: the learning-path step's progress, the stage
// notice, the next question. Reaching the step's target ends the chain, so neither the notice nor
// another question follows.
QCoro::Task<void> TempusBelirlemeController::_sonucSonrasi()
{
    if (!m_provider)
        co_return;
    QPointer<TempusBelirlemeController> self(this);
    if (m_adim->aktif() && m_provider->hariciOturum()) {
        const bool hedefte = co_await m_adim->cevapSonrasi();
        if (!self || !m_provider)
            co_return;
        if (hedefte) {
            // Both counts are taken before the wait for tamamla, so the dialog shows them as they
            // stood when the target was reached.
            const int cevaplanan = m_provider->cevaplanan();
            const int hedef = m_adim->args() ? m_adim->args()->hedefSoru : 0;
            // A step already completed gets no second completion and no second dialog.
            if (m_adim->tamamlandi())
                co_return;
            co_await m_adim->tamamla();
            if (!self)
                co_return;
            Q_EMIT adimTamamGoster(cevaplanan, hedef);
            co_return;
        }
    }
    if (m_provider->gecisBildirimi()) {
        // The next question follows the dialog's button (gecisKapandi).
        Q_EMIT gecisGoster();
        co_return;
    }
    co_await _sonrakiSoru();
}

QCoro::Task<void> TempusBelirlemeController::_sonrakiSoru()
{
    QPointer<TempusBelirlemeController> self(this);
    QPointer<TempusBelirlemeProvider> p = m_provider;
    if (!p)
        co_return;
    co_await p->sonrakiSoru();
    if (!self || !p)
        co_return;
    // The load has been awaited, so the sentence can be read at once, without the polling that a
    // session start needs.
    if (p->otomatikSeslendirme() && p->soru())
        _seslendir(p->soru()->almancaCumle);
}

QVariantMap TempusBelirlemeController::gecisDegerleri() const
{
    if (!m_provider || !m_provider->gecisBildirimi())
        return {};
    const TempusModCGecisBildirimi &b = *m_provider->gecisBildirimi();
    // A notice whose next stage is 12 ends the curriculum; with 11 it is still a passed stage.
    const bool bitti = b.yeniAsama > 11;
    const AppLocalizations *k = katalog();
    const QString yuzde = sayi::ondalik(b.yuzde, 1, k);
    QString baslik = bitti ? u"Curriculum complete!"_s : u"Stage passed!"_s;
    QString aciklama;
    if (k) {
        baslik = bitti ? k->tempusCurriculumComplete() : k->tempusStagePassed();
        aciklama = bitti ? k->tempusCurriculumCompleteDesc()
                         : k->tempusStagePassedDesc(int(b.eskiAsama), yuzde, int(b.yeniAsama));
    }
    return {{u"bitti"_s, bitti}, {u"baslik"_s, baslik}, {u"aciklama"_s, aciklama}};
}

void TempusBelirlemeController::gecisKapandi()
{
    // Cleared before the next question, since a notice left in place would make _sonucSonrasi show
    // the dialog again after the next answer.
    if (m_provider)
        m_provider->modCGecisBildirimTemizle();
    guvenli(_sonrakiSoru(), "sonrakiSoru");
}

// The service is created on the first reading, so a visit without speech makes none. Its init is
// started but not awaited, so the returned service may still be initialising.
TtsService *TempusBelirlemeController::tts()
{
    if (!m_tts) {
        m_tts = new TtsService(this);
        guvenli(m_tts->init(), "TTS");
    }
    return m_tts;
}

// Running speech is stopped before the new text starts, and the service is tested again after that
// wait because it goes away with the controller. The signal is emitted before the speech and does
// not show that it succeeded.
void TempusBelirlemeController::_seslendir(const QString &text)
{
    if (text.isEmpty())
        return;
    Q_EMIT seslendirildi(text);
    QPointer<TtsService> servis = tts();
    [](QPointer<TtsService> s, QString metin) -> QCoro::Task<void> {
        try {
            if (!s)
                co_return;
            co_await s->stop();
            if (s)
                co_await s->speakGerman(metin);
        } catch (...) {
            qDebug().noquote() << kEtiket + u"TTS hatası: "_s + errorText(std::current_exception());
        }
    }(servis, text);
}

void TempusBelirlemeController::soruyuSeslendir()
{
    if (m_provider && m_provider->soru())
        _seslendir(m_provider->soru()->almancaCumle);
}

void TempusBelirlemeController::_autoReadAfterLoad()
{
    if (!m_provider || !m_provider->otomatikSeslendirme())
        return;
    // Without the reset a later session would continue the old count and give up early.
    m_okumaSayac = 0;
    m_okumaZamanlayici.start();
}

// Polls because the session starts do not wait for their first question. At 100 ms a tick, 31
// tries give up after about 3.1 seconds. An ended session or a missing provider stops the timer as
// well.
void TempusBelirlemeController::okumaTik()
{
    if (!m_provider || !m_provider->oturumAktif()) {
        m_okumaZamanlayici.stop();
        return;
    }
    ++m_okumaSayac;
    // A held question alone is not enough: while loading it may be the previous one, and the wrong
    // sentence would be read.
    if (m_provider->soru() && !m_provider->yukleniyor()) {
        m_okumaZamanlayici.stop();
        _seslendir(m_provider->soru()->almancaCumle);
        return;
    }
    if (m_okumaSayac >= kOkumaDenemesi)
        m_okumaZamanlayici.stop();
}

QuizStatsData TempusBelirlemeController::istatistikVerisi() const
{
    QuizStatsData d;
    const AppLocalizations *k = katalog();
    d.title = k ? k->cardTempus() : u"Tempus"_s;
    if (!m_provider)
        return d;
    const TempusBelirlemeProvider &p = *m_provider;
    d.sessionTotal = p.cevaplanan();
    d.sessionCorrect = p.dogruSayisi();
    d.sessionPartial = 0;
    d.sessionWrong = p.yanlisSayisi();
    // The test for answered questions avoids a division by zero before the first answer.
    d.sessionAccuracy = p.cevaplanan() > 0 ? double(p.dogruSayisi()) / p.cevaplanan() : 0.0;
    // Ten points per question count as full marks, so 75 points over 10 questions give 0.75. Bonus
    // points can exceed that: two answers of 11 give 22/20, which the clamp brings down to 1.0.
    const double genel = p.toplamSoru() > 0 ? std::clamp(double(p.toplamPuan()) / (double(p.toplamSoru()) * 10.0), 0.0, 1.0)
                                            : 0.0;
    d.overallAccuracy = genel;
    d.criteriaAccuracy = genel;
    d.averageScore = p.ortalamaPuan();
    d.answeredCount = p.cevaplananTempus();
    d.poolSize = kTempusSayisi;
    d.currentReason = nedenOf(p.sonKriter());
    d.wordTypeLabels = {};
    d.levelLabels = {p.seviye()};
    d.goetheB1 = false;
    d.showCriteriaAccuracy = false;
    // Without a catalogue the coverage texts keep their defaults; the numbers above are filled
    // either way.
    if (k) {
        d.coverageTitle = k->tempusDiscovered();
        d.coverageCaption = k->tempusCoverageRatio(p.cevaplananTempus(), kTempusSayisi);
    }
    return d;
}

void TempusBelirlemeController::_showStatsDialog()
{
    if (AppState *app = AppState::instance())
        QuizStatsSheet::show(*app->popups(), istatistikVerisi());
}

void TempusBelirlemeController::ayrilirken()
{
    // Stopped first, so that no waiting tick starts reading after the screen has gone.
    m_okumaZamanlayici.stop();
    m_adim->ayrilirken();
    // Uses m_tts and not tts(), which would create a service just to silence it.
    if (m_tts)
        m_tts->stopSpeaking();
}
