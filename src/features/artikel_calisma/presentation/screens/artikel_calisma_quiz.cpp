/*
 * Takes the learner through one noun after another: request, pressed article, judgement, sound,
 * result sheet, next noun. The provider selects the noun and keeps the session counts, while the
 * controller keeps the state of the answer and its own copy of the row, so the sheet and the
 * button colours stay with the answered noun. The slow steps are coroutines started without
 * waiting, with exceptions logged, and they check that the controller still exists before touching
 * it again. The view must call sonucKapandi() after the sheet closes, because that call fetches
 * the next noun or ends the daily-tour step.
 */
#include "features/artikel_calisma/presentation/screens/artikel_calisma_quiz.h"

#include "app/app_state.h"
#include "core/services/messenger.h"
#include "app_localizations.h"
#include "core/utils/answer_evaluator.h"
#include "core/utils/error_text.h"
#include "features/artikel_calisma/data/services/artikel_calisma_service.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "shared/data/repositories/tts_repository.h"
#include "features/kelime_ogrenme_v2/data/services/report_service.h"
#include "platform/backend/backend_client.h"
#include "shared/data/services/sfx_service.h"
#include "shared/presentation/exercise_scaffold/cevap_sonrasi_ses.h"
#include "shared/presentation/holder_izleme.h"

#include <QDebug>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace artikel_calisma {

namespace {
const QString kRota = u"/artikel_calisma"_s;

// Null without an application state; setGcArgs() hands the result on as it is.
GunlukTurKaydi *gunlukTur()
{
    AppState *app = AppState::instance();
    return app ? app->gunlukTur() : nullptr;
}

// Lets callers drop the returned task: a QCoro task starts at once and runs on without its handle,
// and an exception ends here in the log instead of vanishing with it. The name is kept as a bare
// pointer across the wait, so pass a string literal.
QCoro::Task<void> guvenli(QCoro::Task<void> task, const char *ad)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qDebug().noquote() << u"[ArtikelQuiz] "_s + QLatin1String(ad) + u" hatası: "_s
                                  + errorText(std::current_exception());
    }
}

// Missing, null and numeric fields all give empty text: the number 5 yields "", not "5".
QString quizMetni(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

/** Fire-and-forget statistics writes; failures end in their own log lines. */
QCoro::Task<void> istatistikYaz(QPointer<BackendClient> client, bool dogru, qint64 kelimeId, QString userId)
{
    // The temporary service lives to the end of the full expression, so it outlasts the wait.
    co_await ArtikelService(client.data()).saveArtikelAnswer(dogru, kelimeId, userId);
    // The client may be destroyed during the first write, hence the second look at the tracked
    // pointer. An exception above skips this write. The daily figure gets 10 or 0 points; the
    // bonus is not part of it.
    if (client)
        co_await AnswerEvaluator(client.data()).updateDailyStats(dogru ? 10 : 0, u"artikel"_s);
}
} // namespace

ArtikelCalismaQuizController::ArtikelCalismaQuizController(QObject *parent)
    : QObject(parent)
{
    // Without an application state the controller starts with no provider and stays idle until
    // setProvider() is called.
    if (AppState *app = AppState::instance())
        setProvider(app->get<ArtikelProvider>());
}

ArtikelCalismaQuizController::~ArtikelCalismaQuizController()
{
    // Only services parented to this controller, as tts() and sfx() create them, are disposed;
    // those owned elsewhere and passed to setServisler() are left alone. It has to happen here,
    // since the QObject base deletes the children afterwards.
    if (m_tts && m_tts->parent() == this)
        m_tts->dispose();
    if (m_sfx && m_sfx->parent() == this)
        m_sfx->dispose();
}

void ArtikelCalismaQuizController::setProvider(ArtikelProvider *provider)
{
    if (holderIzle(this, m_provider, provider))
        Q_EMIT changed();
}

void ArtikelCalismaQuizController::setGcArgsDegeri(const QVariant &value)
{
    setGcArgs(GunlukCalismaArgs::from(value));
    // setGcArgs() emits nothing itself, so C++ callers that use it directly get no signal.
    Q_EMIT changed();
}

void ArtikelCalismaQuizController::setGcArgs(std::optional<GunlukCalismaArgs> args)
{
    m_gcArgs = args;
    m_gunlukTur.reset();
    // The report asks for the question count through the callback, so it sees the provider and the
    // count of that moment, and 0 once the provider is gone. Capturing this is fine because the
    // report is a member and dies with the controller.
    if (args)
        m_gunlukTur.emplace(gunlukTur(), kRota, *args, [this] { return m_provider ? m_provider->oturumSoruSayisi() : 0; });
}

void ArtikelCalismaQuizController::setServisler(TtsService *tts, SfxService *sfx)
{
    m_tts = tts;
    m_sfx = sfx;
}

TtsService *ArtikelCalismaQuizController::tts()
{
    if (!m_tts) {
        m_tts = new TtsService(this);
        // Initialisation is started but not awaited, so the service returned on first use may
        // still be getting ready.
        guvenli(m_tts->init(), "tts init");
    }
    return m_tts;
}

SfxService *ArtikelCalismaQuizController::sfx()
{
    if (!m_sfx)
        m_sfx = new SfxService(this);
    return m_sfx;
}

bool ArtikelCalismaQuizController::yukleniyor() const
{
    return m_yukleniyor || (m_provider && m_provider->yukleniyor());
}

bool ArtikelCalismaQuizController::kelimeVar() const
{
    return m_provider && m_provider->mevcutKelime().has_value();
}

QString ArtikelCalismaQuizController::kelime() const
{
    return kelimeVar() ? quizMetni(m_provider->mevcutKelime()->value(u"AlmancaKelime"_s)) : QString();
}

QString ArtikelCalismaQuizController::anlam() const
{
    const QString a = kelimeVar() ? quizMetni(m_provider->mevcutKelime()->value(u"TurkceAnlam1"_s)) : QString();
    return a.isEmpty() ? u"-"_s : a;
}

QString ArtikelCalismaQuizController::duzey() const
{
    return kelimeVar() ? quizMetni(m_provider->mevcutKelime()->value(u"Duzey"_s)) : QString();
}

// With a three-letter ending found in "Zeitung" the stem is left(7 - 3), "Zeit". Without a hint
// ek() is empty and the stem is the whole noun.
QString ArtikelCalismaQuizController::kok() const
{
    const QString k = kelime();
    return k.left(k.size() - ek().size());
}

QString ArtikelCalismaQuizController::ek() const
{
    if (!m_provider || !m_provider->sonEkIpucu())
        return {};
    const QString k = kelime();
    const std::optional<SonEkIpucu> ipucu = sonEkBul(k);
    // Cut from the noun itself rather than taken from the hint, so the noun's own spelling is kept
    // and kok() followed by ek() gives the noun back.
    return ipucu ? k.right(ipucu->ek.size()) : QString();
}

QString ArtikelCalismaQuizController::ekArtikel() const
{
    if (!m_provider || !m_provider->sonEkIpucu())
        return {};
    const std::optional<SonEkIpucu> ipucu = sonEkBul(kelime());
    return ipucu ? ipucu->artikel : QString();
}

QString ArtikelCalismaQuizController::butonDurumu(const QString &etiket) const
{
    if (!m_cevaplandi)
        return u"normal"_s;
    // Before an answer m_dogruMu is empty, and an empty optional does not equal false. The row
    // compared below is the stored one, not the provider's current noun.
    if (etiket == m_secilenArtikel && m_dogruMu == false)
        return u"hata"_s;
    if (etiket == artikelMetniOf(m_cevapSatiri))
        return u"basari"_s;
    return u"normal"_s;
}

void ArtikelCalismaQuizController::baslat()
{
    if (m_provider)
        sfx()->setEnabled(m_provider->sesEfekti());
    yeniSoruGetir();
}

void ArtikelCalismaQuizController::yeniSoruGetir()
{
    guvenli(_yeniSoruGetir(), "_yeniSoruGetir");
}

QCoro::Task<void> ArtikelCalismaQuizController::_yeniSoruGetir()
{
    QPointer<ArtikelCalismaQuizController> self(this);
    // One request at a time: the flag is set before the wait, so a second call during it ends
    // here.
    if (m_yukleniyor || !m_provider)
        co_return;
    const std::optional<QString> userId = m_provider->_currentUserId();
    if (!userId)
        co_return;
    m_yukleniyor = true;
    m_yuklemeHatasi = false;
    Q_EMIT changed();
    QPointer<ArtikelProvider> provider(m_provider);
    const std::optional<QJsonObject> row = co_await provider->yenidenDoldurVeSec(*userId);
    // The view may have closed during the wait; no member may be touched before this check.
    if (!self)
        co_return;
    m_yukleniyor = false;
    // No noun: the answered one would stay with its buttons disabled; the view offers a retry instead.
    m_yuklemeHatasi = !row;
    // The old answer is cleared only when a new noun has come. The new row is stored already now,
    // before it is answered, so that everything reading m_cevapSatiri has moved on together with
    // the cleared state.
    if (row) {
        m_cevaplandi = false;
        m_secilenArtikel.clear();
        m_dogruMu.reset();
        m_cevapSatiri = *row;
    }
    Q_EMIT changed();
    // Comes after changed(), so the properties already show the new noun when the tutorial is
    // requested.
    if (row)
        Q_EMIT tutorialIste(true);
}

void ArtikelCalismaQuizController::tekrarDene()
{
    // Keeps a stray call from replacing a noun that is still waiting for its answer.
    if (!m_yuklemeHatasi)
        return;
    yeniSoruGetir();
}

void ArtikelCalismaQuizController::cik()
{
    if (!cikisVar())
        return;
    Q_EMIT kapat();
}

void ArtikelCalismaQuizController::artikelSec(const QString &etiket)
{
    guvenli(_artikelSec(etiket), "_artikelSec");
}

// The label is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle after the wait.
QCoro::Task<void> ArtikelCalismaQuizController::_artikelSec(QString etiket)
{
    QPointer<ArtikelCalismaQuizController> self(this);
    if (m_cevaplandi || m_yukleniyor || m_yuklemeHatasi || !m_provider || !m_provider->mevcutKelime())
        co_return;
    const QJsonObject row = *m_provider->mevcutKelime();
    const QString artikelMetni = artikelMetniOf(row);
    const QStringList artikeller = artikelMetni.split(u' ', Qt::SkipEmptyParts);
    // A noun with two articles, "Der Das", is split in two and either one is correct. The
    // comparison is case-sensitive, so labels must be capitalised as artikelMetniOf() writes them.
    const bool dogru = artikeller.contains(etiket);
    m_cevapSatiri = row;
    // Set before any wait, so a second press ends at the check above and the answer is counted
    // once.
    m_cevaplandi = true;
    m_secilenArtikel = etiket;
    m_dogruMu = dogru;
    m_sonPuan = dogru ? 10 : 0;
    Q_EMIT changed();

    const int onceki = row.value(u"soru_art_toplam"_s).toInt(0);
    const double ort = ArtikelProvider::_parseDouble(row.value(u"soru_art_ort"_s));
    // The bonus rewards improvement: 3 earlier answers averaging 6.5 and a correct one now give 1.
    // A first answer, an average already at 10 or a wrong answer gives 0.
    const int bonus = dogru && onceki >= 1 && ort < 10 ? 1 : 0;
    const QString kelimeMetni = quizMetni(row.value(u"AlmancaKelime"_s));
    const std::optional<QString> userId = m_provider->_currentUserId();
    // Guests get no backend statistics, but addAnswer() below still runs for them. The write is
    // not awaited, so a slow backend does not delay the sound or the sheet.
    if (userId && !m_provider->misafir()) {
        guvenli(istatistikYaz(m_provider->istemci(), dogru, ArtikelProvider::kelimeIdOf(row), *userId), "istatistik");
    }
    m_provider->addAnswer(bonus, dogru, artikelMetni, kelimeMetni, etiket);
    // Follows addAnswer(), so a count read through the callback from setGcArgs() includes what
    // that call did.
    if (m_gunlukTur && m_provider->hariciOturum())
        m_gunlukTur->cevapYaz();
    // The answer read aloud when asked for; otherwise a correct answer is read with the automatic reading.
    QString konusma;
    // One article is read with its noun, "Der Tisch"; with several the noun is read alone.
    if (m_provider->cevapSonrasiSeslendirme())
        konusma = artikeller.size() == 1 ? artikelMetni + u' ' + kelimeMetni : kelimeMetni;
    else if (dogru && m_provider->otomatikSeslendirme())
        konusma = artikelMetni + u' ' + kelimeMetni;
    CevapSonrasiSes ses;
    ses.sesEfekti = m_provider->sesEfekti();
    ses.sesiBekle = m_sesBekle;
    ses.seslendir = !konusma.isEmpty();
    ses.etiket = u"[ArtikelQuiz] "_s;
    // tts() is called only when there is text to read, so a silent answer creates no speech
    // service. The sheet is requested after this wait, and by then the controller or the provider
    // may be gone.
    co_await ses.calistir(m_sonPuan, konusma, sfx(), ses.seslendir ? tts() : nullptr);
    if (!self || !m_provider)
        co_return;
    Q_EMIT sonucGoster();
}

QVariantMap ArtikelCalismaQuizController::sonucDegerleri() const
{
    QVariantMap v;
    if (!m_provider)
        return v;
    const QString artikelMetni = artikelMetniOf(m_cevapSatiri);
    const QString kelimeMetni = quizMetni(m_cevapSatiri.value(u"AlmancaKelime"_s));
    const int bonus = m_provider->bonus();
    v[u"score"_s] = m_sonPuan;
    v[u"bonus"_s] = bonus;
    v[u"userAnswer"_s] = m_secilenArtikel;
    v[u"correctAnswer"_s] = artikelMetni;
    v[u"artikeller"_s] = artikelMetni.split(u' ', Qt::SkipEmptyParts);
    v[u"fontScale"_s] = m_provider->yaziBoyutu();
    // Count and average come from the row as it was selected, so they describe the time before
    // this answer.
    v[u"previousCount"_s] = m_cevapSatiri.value(u"soru_art_toplam"_s).toInt(0);
    v[u"previousAverage"_s] = ArtikelProvider::_parseDouble(m_cevapSatiri.value(u"soru_art_ort"_s));
    // A correct answer with a bonus of 1 totals 11; a wrong one totals 0 whatever the provider's
    // bonus says.
    v[u"total"_s] = m_sonPuan == 10 ? 10 + bonus : 0;
    v[u"waitSeconds"_s] = m_provider->beklemeSuresiSaniye();
    v[u"look"_s] = m_provider->gorunumTuruAdi();
    v[u"istisna"_s] = istisnaMi(kelimeMetni, artikelMetni);
    return v;
}

void ArtikelCalismaQuizController::sonucKapandi()
{
    // Stops the reading before the next noun appears. The member is used instead of tts(), which
    // would create a service just to silence it.
    if (m_tts)
        m_tts->stopSpeaking();
    if (!m_provider)
        return;
    if (m_gunlukTur && m_provider->hariciOturum() && m_provider->ddHariciHedefeUlasti()) {
        _gcHedefiTamamla();
        return;
    }
    yeniSoruGetir();
}

// The caller must have checked m_gunlukTur; it is dereferenced here without a test.
void ArtikelCalismaQuizController::_gcHedefiTamamla()
{
    if (!m_gunlukTur->tamamla())
        return;
    // The tour's session closes (and ends) once the page has gone (the screen's ayrilirken): the
    // page leaves on the finished question.
    Q_EMIT kapat();
}

void ArtikelCalismaQuizController::raporGonder()
{
    // The pointer is a parameter, not a capture: captures die with the temporary lambda at the end
    // of this statement, while parameters live on in the coroutine's frame.
    [](QPointer<ArtikelCalismaQuizController> self) -> QCoro::Task<void> {
        try {
            if (!self)
                co_return;
            const bool ok = co_await self->_raporGonder();
            if (!self)
                co_return;
            if (AppState *app = AppState::instance()) {
                if (const AppLocalizations *t = app->catalogue()->current())
                    app->messenger()->show(ok ? t->reportSent() : t->reportError(),
                                           ok ? Messenger::Success : Messenger::Error, ok ? 2000 : 3000);
            }
            Q_EMIT self->raporSonucu(ok);
        } catch (...) {
            qDebug().noquote() << u"[ArtikelQuiz] rapor hatası: "_s + errorText(std::current_exception());
            if (self)
                Q_EMIT self->raporSonucu(false);
        }
    }(QPointer<ArtikelCalismaQuizController>(this));
}

QCoro::Task<bool> ArtikelCalismaQuizController::_raporGonder()
{
    if (!m_provider || !m_provider->mevcutKelime())
        co_return false;
    const QJsonValue idDegeri = m_provider->mevcutKelime()->value(u"id"_s);
    std::optional<qint64> id;
    // An id that is not a number leaves the optional empty, and the report is still sent, without
    // an id.
    if (idDegeri.isDouble())
        id = qint64(idDegeri.toDouble());
    co_return co_await ReportService(m_provider->istemci()).submitReport(id, u"anlam_yanlis"_s);
}

} // namespace artikel_calisma
