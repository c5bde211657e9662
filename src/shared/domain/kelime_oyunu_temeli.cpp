/*
 * Runs the course of a word game: start, countdown, scoring, pause, end and the saving of the
 * result. oyunuBaslatAsync resets the state, awaits the best score and then the words, and only
 * then sets the game playing and starts the clock. The derived game reports answers through
 * dogruSay and yanlisSay and plans delayed steps with bekle. The countdown and erkenBitir both end
 * in _oyunuBitir, which settles stars and record before _skoruKaydet writes them. m_oyun numbers
 * the starts, so that work left over from an earlier one can be told apart.
 */
#include "shared/domain/kelime_oyunu_temeli.h"

#include "core/utils/error_text.h"
#include "shared/data/services/oyun_skor_servisi.h"
#include "shared/domain/oyun_saati.h"
#include "shared/domain/oyun_yildizi.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSaniyeMs = 1000;

} // namespace

KelimeOyunuTemeli::KelimeOyunuTemeli(KelimeOyunuKimligi kimlik, std::unique_ptr<OyunSkorServisi> skor, OyunSaati *saat,
                                     QObject *parent)
    : QObject(parent)
    , m_kimlik(std::move(kimlik))
    , m_skor(std::move(skor))
    , m_saat(saat)
{
    // Without a clock from the caller the game owns one. A clock passed in must outlive the game,
    // because the destructor cancels pending timers through it.
    if (!m_saat) {
        m_kendiSaati = std::make_unique<QtOyunSaati>();
        m_saat = m_kendiSaati.get();
    }
}

KelimeOyunuTemeli::~KelimeOyunuTemeli()
{
    // The timer callbacks hold a bare this, so both must be cancelled before the members go.
    _timerDurdur();
    _beklemeyiIptal();
}

QString KelimeOyunuTemeli::modAdi(OyunModu mod)
{
    switch (mod) {
    case OyunModu::easy:
        return u"easy"_s;
    case OyunModu::medium:
        return u"medium"_s;
    case OyunModu::hard:
        return u"hard"_s;
    case OyunModu::endless:
        return u"endless"_s;
    }
    return u"medium"_s;
}

int KelimeOyunuTemeli::yildizHesapla(int kalanCan, int baslangicCan)
{
    return oyunYildizi(kalanCan, baslangicCan);
}

void KelimeOyunuTemeli::oyunuBaslat()
{
    // The lambda captures nothing, because captures would die with the temporary closure while the
    // coroutine is still suspended. Parameters are copied into its frame, so the tag can be logged
    // even after the game is gone.
    [](QPointer<KelimeOyunuTemeli> self, QString etiket) -> QCoro::Task<void> {
        try {
            if (self)
                co_await self->oyunuBaslatAsync();
        } catch (...) {
            qDebug().noquote() << etiket + u" Oyun başlatılamadı: "_s + ::errorText(std::current_exception());
        }
    }(this, m_kimlik.etiket);
}

QCoro::Task<void> KelimeOyunuTemeli::oyunuBaslatAsync()
{
    const QPointer<KelimeOyunuTemeli> guard(this);
    // The number of this start. A later start raises m_oyun, so after each wait the older one sees
    // a different number and leaves without touching the new game's state.
    const quint64 oyun = ++m_oyun;
    _timerDurdur();
    _beklemeyiIptal();
    m_loading = true;
    m_errorText.clear();
    m_finished = m_playing = m_paused = m_girisKilidi = m_newRecord = m_erkenBitti = false;
    m_score = m_combo = m_longestCombo = m_solvedCount = m_attempts = m_correctAttempts = m_stars = 0;
    if (m_kimlik.canlarBastaKurulur)
        m_livesLeft = m_startingLives = canAyari;
    m_bestScore.reset();
    oyunuSifirla();
    bildir();

    const int best = co_await m_skor->getBestSkor(modAdi(mod), seviye);
    if (!guard || oyun != m_oyun)
        co_return;
    m_bestScore = best;
    bildir();

    std::exception_ptr failure;
    try {
        co_await kelimeleriYukle(oyun);
    } catch (...) {
        // Only kept here: the game may have been deleted or started again during the load, so the
        // error may be stored only after the check below.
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
    // kelimeleriYukle can also give up by setting the error text itself. Nothing more is set or
    // announced here, so clearing m_loading and calling bildir is then its task.
    if (!m_errorText.isEmpty())
        co_return;
    m_remainingSeconds = m_totalSeconds = saniye;
    if (!m_kimlik.canlarBastaKurulur)
        m_livesLeft = m_startingLives = canAyari;
    m_playing = true;
    m_loading = false;
    bildir();
    if (!endless() && saniye > 0)
        _timerBaslat();
}

// Scores with the combo as it stood before this answer: at a combo of 2 the points are
// dogruPuani(2), the combo becomes 3 and the haptic changes from hafif to orta. m_attempts and
// bildir are left to the caller.
void KelimeOyunuTemeli::dogruSay()
{
    const int onceki = m_combo;
    ++m_correctAttempts;
    m_combo = onceki + 1;
    m_longestCombo = std::max(m_longestCombo, m_combo);
    m_score += dogruPuani(onceki);
    ++m_solvedCount;
    Q_EMIT haptik(m_combo < 3 ? Haptik::hafif : Haptik::orta);
}

// Takes a life without checking for the last one; the caller has to end the game when none is
// left.
void KelimeOyunuTemeli::yanlisSay()
{
    m_combo = 0;
    --m_livesLeft;
    Q_EMIT haptik(Haptik::agir);
}

// Holds one planned step at a time: a new one replaces the one still waiting. The step receives
// the number of the game that planned it, to compare after any wait of its own.
void KelimeOyunuTemeli::bekle(int ms, std::function<void(quint64)> is)
{
    _beklemeyiIptal();
    const quint64 oyun = m_oyun;
    m_bekleme = m_saat->sonra(ms, [this, oyun, is = std::move(is)] {
        // Cleared before the step runs, since the step may call bekle again and the new timer's id
        // would otherwise be lost.
        m_bekleme = 0;
        is(oyun);
    });
}

void KelimeOyunuTemeli::_beklemeyiIptal()
{
    if (m_bekleme) {
        m_saat->iptal(m_bekleme);
        m_bekleme = 0;
    }
}

void KelimeOyunuTemeli::_timerBaslat()
{
    _timerDurdur();
    m_sayac = m_saat->her(kSaniyeMs, [this] {
        if (m_paused || !m_playing)
            return;
        // Decides whether 0 is shown for a second. Without sifirdaBiter a game of 2 seconds shows
        // 1, then 0, and ends on the third tick; with it the game ends on the second tick.
        if (!m_kimlik.sifirdaBiter) {
            if (m_remainingSeconds <= 0) {
                _oyunuBitir();
                return;
            }
            --m_remainingSeconds;
            bildir();
            return;
        }
        --m_remainingSeconds;
        if (m_remainingSeconds > 0) {
            bildir();
            return;
        }
        m_remainingSeconds = 0;
        _oyunuBitir();
    });
}

void KelimeOyunuTemeli::_timerDurdur()
{
    if (m_sayac) {
        m_saat->iptal(m_sayac);
        m_sayac = 0;
    }
}

void KelimeOyunuTemeli::durdur()
{
    // In this mode a pause only sets the flag: the timer keeps ticking and its callback drops the
    // ticks. Otherwise the timer is cancelled, and devamEt starts it again with a full second
    // before the next count.
    if (!m_kimlik.duraklatmaSayaciDurdurur) {
        m_paused = true;
        bildir();
        return;
    }
    if (!m_playing || m_paused)
        return;
    m_paused = true;
    _timerDurdur();
    bildir();
}

void KelimeOyunuTemeli::devamEt()
{
    if (!m_kimlik.duraklatmaSayaciDurdurur) {
        m_paused = false;
        bildir();
        return;
    }
    if (!m_playing || !m_paused)
        return;
    m_paused = false;
    if (!endless() && saniye > 0)
        _timerBaslat();
    bildir();
}

bool KelimeOyunuTemeli::won() const
{
    // No lives left loses in every mode. After an early stop an endless game needs one solved
    // word, any other its whole target: with a target of 10, 9 solved is no win and 10 is.
    if (m_livesLeft <= 0)
        return false;
    if (m_erkenBitti)
        return m_solvedCount > 0 && (endless() || m_solvedCount >= kelimeHedefi());
    return endless() || sonaUlasildi();
}

void KelimeOyunuTemeli::erkenBitir()
{
    if (m_finished || !m_playing)
        return;
    // Set before the end, because _oyunuBitir and won() read it for stars, record and result.
    m_erkenBitti = true;
    _oyunuBitir();
}

void KelimeOyunuTemeli::_oyunuBitir()
{
    // Once per start: a game that is loading, failed or already finished stays as it is.
    if (m_finished || !m_playing)
        return;
    _timerDurdur();
    m_playing = false;
    m_finished = true;
    m_paused = false;
    m_girisKilidi = false;
    m_stars = yildizHesapla(m_livesLeft, m_startingLives);
    if (m_erkenBitti) {
        // Stopped before its end: the stars go with the share of the game solved, and a score
        // made of part of a game is no record.
        m_stars = std::min(m_stars, yildizHesapla(m_solvedCount, kelimeHedefi()));
        m_newRecord = false;
    } else {
        // With no best score known, 0 is the mark to beat. Against a best of 120, 121 is a record
        // and 120 is not.
        m_newRecord = m_score > m_bestScore.value_or(0) && m_score > 0;
    }
    bildir();
    _skoruKaydet();
}

void KelimeOyunuTemeli::_skoruKaydet()
{
    OyunSkorKaydi kayit;
    kayit.skor = m_score;
    kayit.seviye = seviye;
    kayit.kelimeTuru = kelimeTuru;
    kayit.mod = modAdi(mod);
    kayit.kazanildi = won();
    kayit.cozulenAdet = m_solvedCount;
    kayit.toplamDeneme = m_attempts;
    kayit.dogruDeneme = m_correctAttempts;
    kayit.enUzunCombo = m_longestCombo;
    kayit.kalanCan = m_livesLeft;
    kayit.baslangicCan = m_startingLives;
    kayit.yildiz = m_stars;
    kayit.erkenBitti = m_erkenBitti;
    kayit.kelimeHedefi = kelimeHedefi();
    // Both writes start now, while the service is here: each takes what it needs before it waits, so
    // the score and the day's count are kept when the game goes (the learner leaves its result)
    // before the server has answered. The tag is copied for the same reason.
    QCoro::Task<void> skorYazisi = m_skor->saveSkor(kayit);
    QCoro::Task<void> gunlukYazisi = m_skor->updateDailyStats(kayit.skor);
    [](QPointer<KelimeOyunuTemeli> self, QCoro::Task<void> skorYazisi, QCoro::Task<void> gunlukYazisi,
       QString etiket) -> QCoro::Task<void> {
        try {
            co_await std::move(skorYazisi);
            co_await std::move(gunlukYazisi);
        } catch (...) {
            qDebug().noquote() << etiket + u" Skor kayıt hatası: "_s + ::errorText(std::current_exception());
        }
        // Emitted after a failed write too: it tells that the waiting is over, not that the score
        // was stored.
        if (self)
            Q_EMIT self->kayitTamamlandi();
    }(this, std::move(skorYazisi), std::move(gunlukYazisi), m_skor->ayarlar().logEtiketi);
}
