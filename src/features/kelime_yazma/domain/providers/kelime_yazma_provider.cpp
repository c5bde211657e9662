#include "features/kelime_yazma/domain/providers/kelime_yazma_provider.h"

#include "core/services/app_services.h"
#include "core/utils/answer_evaluator.h"
#include "core/utils/error_text.h"
#include "core/utils/jaro_winkler.h"
#include "shared/domain/oyun_saati.h"
#include "shared/domain/oyun_yildizi.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCevapBeklemeMs = 1200;
constexpr int kSaniyeMs = 1000;
constexpr int kSonsuzBatch = 40;

} // namespace

KelimeYazmaProvider::KelimeYazmaProvider(QObject *parent)
    : KelimeYazmaProvider(std::make_unique<KelimeYazmaRepository>(appServices().backend),
                          std::make_unique<KelimeYazmaSkorService>(appServices().backend), nullptr, parent)
{
}

KelimeYazmaProvider::KelimeYazmaProvider(std::unique_ptr<KelimeYazmaRepository> repository,
                                         std::unique_ptr<KelimeYazmaSkorService> skor, OyunSaati *saat, QObject *parent)
    : QObject(parent)
    , m_repository(std::move(repository))
    , m_skor(std::move(skor))
    , m_saat(saat)
{
    if (!m_saat) {
        m_kendiSaati = std::make_unique<QtOyunSaati>();
        m_saat = m_kendiSaati.get();
    }
}

KelimeYazmaProvider::~KelimeYazmaProvider()
{
    _timerDurdur();
    if (m_bekleme)
        m_saat->iptal(m_bekleme);
}

QString KelimeYazmaProvider::modAdi(KyMod mod)
{
    switch (mod) {
    case KyMod::easy:
        return u"easy"_s;
    case KyMod::medium:
        return u"medium"_s;
    case KyMod::hard:
        return u"hard"_s;
    case KyMod::endless:
        return u"endless"_s;
    }
    return u"medium"_s;
}

KyDegerlendirme KelimeYazmaProvider::degerlendir(const QString &cevap, const QString &beklenen)
{
    KyDegerlendirme d;
    d.puan = AnswerEvaluator::evaluateWrittenAnswer(cevap, beklenen);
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
    if (kelime.puan != tam.puan)
        return kelime.puan > tam.puan ? kelime : tam;
    return kelime.benzerlik > tam.benzerlik ? kelime : tam;
}

bool KelimeYazmaProvider::won() const
{
    return m_lives > 0 && (endless() || m_currentIndex >= soruSayisi - 1);
}

QString KelimeYazmaProvider::takeSpeechOnLoad()
{
    return std::exchange(m_speechOnLoad, QString());
}

QString KelimeYazmaProvider::takeSpeechAfterAnswer()
{
    return std::exchange(m_speechAfterAnswer, QString());
}

void KelimeYazmaProvider::oyunuBaslat()
{
    [](QPointer<KelimeYazmaProvider> self) -> QCoro::Task<void> {
        try {
            if (self)
                co_await self->oyunuBaslatAsync();
        } catch (...) {
            qDebug().noquote() << u"[KyProvider] Oyun başlatılamadı: "_s + ::errorText(std::current_exception());
        }
    }(this);
}

QCoro::Task<void> KelimeYazmaProvider::oyunuBaslatAsync()
{
    const QPointer<KelimeYazmaProvider> guard(this);
    const quint64 oyun = ++m_oyun;
    _timerDurdur();
    if (m_bekleme) {
        m_saat->iptal(m_bekleme);
        m_bekleme = 0;
    }
    m_loading = true;
    m_errorText.clear();
    m_playing = m_finished = m_paused = false;
    m_score = m_combo = m_longestCombo = m_solved = m_attempts = m_correctAttempts = m_stars = 0;
    m_newRecord = false;
    m_missed.clear();
    m_answerLock = false;
    m_batchFetch = false;
    m_currentIndex = 0;
    m_current.reset();
    m_questions.clear();
    m_lastResult = KySonuc::none;
    m_lastSimilarity = 0;
    m_speechOnLoad.clear();
    m_speechAfterAnswer.clear();
    m_bestScore.reset();
    bildir();

    const int best = co_await m_skor->getBestSkor(modAdi(mod), seviye);
    if (!guard || oyun != m_oyun)
        co_return;
    m_bestScore = best;
    bildir();

    std::exception_ptr failure;
    try {
        co_await _kelimeleriCekVeYukle(endless() ? kSonsuzBatch : soruSayisi, oyun);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard || oyun != m_oyun)
        co_return;
    if (failure) {
        m_errorText = ::errorText(failure);
        m_loading = false;
        bildir();
        co_return;
    }
    if (!m_errorText.isEmpty())
        co_return;
    m_remainingSeconds = m_totalSeconds = saniye;
    m_lives = m_startingLives = canAyari;
    m_playing = true;
    m_loading = false;
    bildir();
    if (!endless() && saniye > 0)
        _timerBaslat();
}

QCoro::Task<void> KelimeYazmaProvider::_kelimeleriCekVeYukle(int count, quint64 oyun)
{
    const QPointer<KelimeYazmaProvider> guard(this);
    const QList<KelimeSorusu> sorular = co_await m_repository->getKelimeler(dil, kelimeTuru, seviye, count);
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
    m_answerLock = false;
    m_speechOnLoad = m_current->dogruCevap();
    bildir();
}

void KelimeYazmaProvider::_soruYukleBaslat(int i)
{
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
    bool gosterilebilir = i < m_questions.size();
    if (!gosterilebilir && endless() && !m_batchFetch) {
        m_batchFetch = true;
        bildir();
        const bool geldi = co_await _ekBatchCek(oyun);
        if (!guard || oyun != m_oyun)
            co_return;
        m_batchFetch = false;
        // The learner may have ended the run while the words were coming.
        if (!m_playing) {
            bildir();
            co_return;
        }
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
    if (m_answerLock || !m_current || !m_playing)
        return;
    const QString cevap = answer.trimmed();
    if (cevap.isEmpty())
        return;
    m_answerLock = true;
    ++m_attempts;
    const QString beklenen = m_current->dogruCevap();
    const KyDegerlendirme d = degerlendir(cevap, *m_current);
    m_lastSimilarity = d.benzerlik;
    m_lastResult = d.sonuc;
    switch (d.sonuc) {
    case KySonuc::correct: {
        const int onceki = m_combo;
        ++m_correctAttempts;
        m_combo = onceki + 1;
        m_longestCombo = std::max(m_longestCombo, m_combo);
        m_score += dogruPuani(onceki);
        ++m_solved;
        m_speechAfterAnswer = beklenen;
        Q_EMIT haptik(m_combo < 3 ? Haptik::hafif : Haptik::orta);
        break;
    }
    case KySonuc::partial:
        ++m_correctAttempts;
        m_combo = 0;
        m_score += d.puan;
        ++m_solved;
        m_speechAfterAnswer = beklenen;
        Q_EMIT haptik(Haptik::hafif);
        break;
    case KySonuc::wrong:
    case KySonuc::none: {
        m_combo = 0;
        --m_lives;
        const KyKacirilanKelime kacan{beklenen, m_current->ceviri, cevap};
        if (!m_missed.contains(kacan))
            m_missed << kacan;
        Q_EMIT haptik(Haptik::agir);
        break;
    }
    }
    bildir();
    const quint64 oyun = m_oyun;
    m_bekleme = m_saat->sonra(kCevapBeklemeMs, [this, oyun] { _cevapSonrasi(oyun); });
}

void KelimeYazmaProvider::_cevapSonrasi(quint64 oyun)
{
    m_bekleme = 0;
    // A run ended meanwhile (clock, end-game confirmation) or restarted is not continued.
    if (oyun != m_oyun || !m_playing)
        return;
    if (m_lives > 0)
        _sonrakiSoru();
    else
        _oyunuBitir();
}

void KelimeYazmaProvider::_sonrakiSoru()
{
    if (endless() || m_currentIndex + 1 < soruSayisi)
        _soruYukleBaslat(m_currentIndex + 1);
    else
        _oyunuBitir();
}

void KelimeYazmaProvider::_timerBaslat()
{
    _timerDurdur();
    m_sayac = m_saat->her(kSaniyeMs, [this] {
        if (m_paused || !m_playing)
            return;
        --m_remainingSeconds;
        if (m_remainingSeconds > 0) {
            bildir();
            return;
        }
        m_remainingSeconds = 0;
        _oyunuBitir();
    });
}

void KelimeYazmaProvider::_timerDurdur()
{
    if (m_sayac) {
        m_saat->iptal(m_sayac);
        m_sayac = 0;
    }
}

void KelimeYazmaProvider::durdur()
{
    m_paused = true;
    bildir();
}

void KelimeYazmaProvider::devamEt()
{
    m_paused = false;
    bildir();
}

void KelimeYazmaProvider::_oyunuBitir()
{
    // Once per run: a run that is loading, failed or already finished stays as it is.
    if (m_finished || !m_playing)
        return;
    _timerDurdur();
    m_playing = false;
    m_finished = true;
    m_paused = false;
    m_answerLock = false;
    m_stars = oyunYildizi(m_lives, m_startingLives);
    m_newRecord = m_score > m_bestScore.value_or(0) && m_score > 0;
    bildir();
    _skoruKaydet();
}

void KelimeYazmaProvider::_skoruKaydet()
{
    OyunSkorKaydi kayit;
    kayit.skor = m_score;
    kayit.seviye = seviye;
    kayit.kelimeTuru = kelimeTuru;
    kayit.mod = modAdi(mod);
    kayit.kazanildi = won();
    kayit.cozulenAdet = m_solved;
    kayit.toplamDeneme = m_attempts;
    kayit.dogruDeneme = m_correctAttempts;
    kayit.enUzunCombo = m_longestCombo;
    kayit.kalanCan = m_lives;
    kayit.baslangicCan = m_startingLives;
    kayit.yildiz = m_stars;
    [](QPointer<KelimeYazmaProvider> self, KelimeYazmaSkorService *skor, OyunSkorKaydi kayit) -> QCoro::Task<void> {
        try {
            co_await skor->saveSkor(kayit);
            if (self)
                co_await skor->updateDailyStats(kayit.skor);
        } catch (...) {
            qDebug().noquote() << u"[KySkorService] Skor kayıt hatası: "_s + ::errorText(std::current_exception());
        }
        if (self)
            Q_EMIT self->kayitTamamlandi();
    }(this, m_skor.get(), kayit);
}
