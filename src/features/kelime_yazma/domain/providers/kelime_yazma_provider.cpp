/*
 * Runs a word-writing game: loads the questions, judges typed answers, and moves on or ends the
 * run after a short wait. cevapGonder locks the input, updates the counters and schedules
 * _cevapSonrasi, which leads through _sonrakiSoru back to _soruGoster, where the input opens
 * again, or to _oyunuBitir. In the endless mode _soruYukle fetches another batch once the
 * questions run out. Loads and waits can outlast their run, so they carry its number and compare
 * it with m_oyun before they change anything.
 */
#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"

#include "core/services/app_services.h"
#include "core/utils/answer_evaluator.h"
#include "core/utils/error_text.h"
#include "core/utils/jaro_winkler.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCevapBeklemeMs = 1200;
// Size of the first load and of every refill in the endless mode.
constexpr int kSonsuzBatch = 40;

} // namespace

KelimeYazmaProvider::KelimeYazmaProvider(QObject *parent)
    : KelimeYazmaProvider(std::make_unique<KelimeYazmaRepository>(appServices().backend),
                          std::make_unique<KelimeYazmaSkorService>(appServices().backend), nullptr, parent)
{
}

KelimeYazmaProvider::KelimeYazmaProvider(std::unique_ptr<KelimeYazmaRepository> repository,
                                         std::unique_ptr<KelimeYazmaSkorService> skor, OyunSaati *saat, QObject *parent)
    : KelimeOyunuTemeli({u"[KyProvider]"_s, false, false, true}, std::move(skor), saat, parent)
    , m_repository(std::move(repository))
{
}

KelimeYazmaProvider::~KelimeYazmaProvider() = default;

KyDegerlendirme KelimeYazmaProvider::degerlendir(const QString &cevap, const QString &beklenen)
{
    KyDegerlendirme d;
    d.puan = AnswerEvaluator::evaluateWrittenAnswer(cevap, beklenen);
    // The similarity ignores case and has no say in the result class, which rests on the points
    // alone.
    d.benzerlik = jaroWinklerSimilarity(cevap.toLower(), beklenen.toLower());
    d.sonuc = d.puan >= 10 ? KySonuc::correct : d.puan >= 7 ? KySonuc::partial : KySonuc::wrong;
    return d;
}

KyDegerlendirme KelimeYazmaProvider::degerlendir(const QString &cevap, const KelimeSorusu &soru)
{
    const KyDegerlendirme tam = degerlendir(cevap, soru.dogruCevap());
    if (!soru.artikelGosterilir())
        return tam;
    // The article stands on the card: typing it again is not asked for, nor wrong.
    const KyDegerlendirme kelime = degerlendir(cevap, soru.almanca);
    // Points decide first and the similarity only breaks a tie; when both are equal, the judgement
    // against the full answer stands.
    if (kelime.puan != tam.puan)
        return kelime.puan > tam.puan ? kelime : tam;
    return kelime.benzerlik > tam.benzerlik ? kelime : tam;
}

QString KelimeYazmaProvider::takeSpeechOnLoad()
{
    return std::exchange(m_speechOnLoad, QString());
}

QString KelimeYazmaProvider::takeSpeechAfterAnswer()
{
    return std::exchange(m_speechAfterAnswer, QString());
}

int KelimeYazmaProvider::kelimeHedefi() const
{
    // The index starts at 0, so with the third question on screen it is 2 and the target is 3.
    if (endless())
        return m_current ? m_currentIndex + 1 : m_currentIndex;
    return std::min(soruSayisi, int(m_questions.size()));
}

void KelimeYazmaProvider::oyunuSifirla()
{
    m_missed.clear();
    m_batchFetch = false;
    m_currentIndex = 0;
    // Without a current question cevapGonder ignores input, until _soruGoster sets the first one.
    m_current.reset();
    m_questions.clear();
    m_lastResult = KySonuc::none;
    m_lastSimilarity = 0;
    m_speechOnLoad.clear();
    m_speechAfterAnswer.clear();
}

QCoro::Task<void> KelimeYazmaProvider::kelimeleriYukle(quint64 oyun)
{
    const QPointer<KelimeYazmaProvider> guard(this);
    const int count = endless() ? kSonsuzBatch : soruSayisi;
    const QList<KelimeSorusu> sorular = co_await m_repository->getKelimeler(dil, kelimeTuru, seviye, count);
    // The guard is tested first, because m_oyun may not be read once the object is gone. A
    // different number means that a newer run has begun and these words are not for it.
    if (!guard || oyun != m_oyun)
        co_return;
    if (sorular.isEmpty()) {
        m_errorText = u"notEnoughWordsError"_s;
        m_loading = false;
        bildir();
        co_return;
    }
    m_questions = sorular;
    _soruGoster(0);
}

void KelimeYazmaProvider::_soruGoster(int i)
{
    m_current = m_questions.at(i);
    m_currentIndex = i;
    m_lastResult = KySonuc::none;
    m_lastSimilarity = 0;
    m_girisKilidi = false;
    m_speechOnLoad = m_current->dogruCevap();
    bildir();
}

void KelimeYazmaProvider::_soruYukleBaslat(int i)
{
    // The lambda captures nothing and takes all it needs as parameters: those are copied into the
    // coroutine's frame, while captures would vanish with the temporary lambda at the first
    // suspension. Nobody awaits the task, so failures are logged here.
    [](QPointer<KelimeYazmaProvider> self, int i, quint64 oyun) -> QCoro::Task<void> {
        try {
            if (self)
                co_await self->_soruYukle(i, oyun);
        } catch (...) {
            qDebug().noquote() << u"[KyProvider] Soru yüklenemedi: "_s + ::errorText(std::current_exception());
        }
    }(this, i, m_oyun);
}

QCoro::Task<void> KelimeYazmaProvider::_soruYukle(int i, quint64 oyun)
{
    const QPointer<KelimeYazmaProvider> guard(this);
    // A finite run that received too few questions also ends through this test: with 6 questions
    // and soruSayisi 10, index 6 is not below 6, so _oyunuBitir follows.
    bool gosterilebilir = i < m_questions.size();
    if (!gosterilebilir && endless() && !m_batchFetch) {
        m_batchFetch = true;
        bildir();
        const bool geldi = co_await _ekBatchCek(oyun);
        // Checked before the flag is cleared, since after a restart m_batchFetch belongs to the
        // newer run.
        if (!guard || oyun != m_oyun)
            co_return;
        m_batchFetch = false;
        // The learner may have ended the run while the words were coming.
        if (!m_playing) {
            bildir();
            co_return;
        }
        // The index is tested against the grown list: after 40 questions, index 40 fits only once
        // the refill has been appended.
        gosterilebilir = geldi && i < m_questions.size();
    }
    if (gosterilebilir)
        _soruGoster(i);
    else
        _oyunuBitir();
}

QCoro::Task<bool> KelimeYazmaProvider::_ekBatchCek(quint64 oyun)
{
    const QPointer<KelimeYazmaProvider> guard(this);
    QList<KelimeSorusu> sorular;
    try {
        sorular = co_await m_repository->getKelimeler(dil, kelimeTuru, seviye, kSonsuzBatch);
    } catch (...) {
        // A failed refill counts as an empty one: the run ends normally.
        sorular.clear();
    }
    if (!guard || oyun != m_oyun || sorular.isEmpty())
        co_return false;
    m_questions << sorular;
    co_return true;
}

void KelimeYazmaProvider::cevapGonder(const QString &answer)
{
    // The paused flag is not consulted: the game screen shows no field while paused.
    if (m_girisKilidi || !m_current || !m_playing)
        return;
    const QString cevap = answer.trimmed();
    if (cevap.isEmpty())
        return;
    // Stays locked until the next question is shown, so a second submission during the wait cannot
    // count twice.
    m_girisKilidi = true;
    ++m_attempts;
    const QString beklenen = m_current->dogruCevap();
    const KyDegerlendirme d = degerlendir(cevap, *m_current);
    m_lastSimilarity = d.benzerlik;
    m_lastResult = d.sonuc;
    switch (d.sonuc) {
    case KySonuc::correct:
        m_speechAfterAnswer = beklenen;
        dogruSay();
        break;
    case KySonuc::partial:
        // A partial answer counts as correct and solved and adds its own points, for example 8,
        // but it breaks the combo.
        ++m_correctAttempts;
        m_combo = 0;
        m_score += d.puan;
        ++m_solvedCount;
        m_speechAfterAnswer = beklenen;
        Q_EMIT haptik(Haptik::hafif);
        break;
    case KySonuc::wrong:
    case KySonuc::none: {
        const KyKacirilanKelime kacan{beklenen, m_current->ceviri, cevap};
        // Entries are equal by the expected answer, so a word missed twice keeps the text typed
        // the first time.
        if (!m_missed.contains(kacan))
            m_missed << kacan;
        yanlisSay();
        break;
    }
    }
    bildir();
    bekle(kCevapBeklemeMs, [this](quint64 oyun) { _cevapSonrasi(oyun); });
}

void KelimeYazmaProvider::_cevapSonrasi(quint64 oyun)
{
    // A run ended meanwhile (clock, end-game confirmation) or restarted is not continued.
    if (oyun != m_oyun || !m_playing)
        return;
    // Running out of lives ends the run only here, after the wait that follows the answer.
    if (m_livesLeft > 0)
        _sonrakiSoru();
    else
        _oyunuBitir();
}

void KelimeYazmaProvider::_sonrakiSoru()
{
    // With soruSayisi 10, index 8 leads on to index 9; at index 9 the sum 10 is no longer below 10
    // and the run ends.
    if (endless() || m_currentIndex + 1 < soruSayisi)
        _soruYukleBaslat(m_currentIndex + 1);
    else
        _oyunuBitir();
}
