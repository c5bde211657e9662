#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class OyunSaati;
class OyunSkorServisi;

/** The mode preset of a word game; its name is stored with each result. */
enum class OyunModu { easy, medium, hard, endless };

/** What a word game supplies to the frame it shares with the other: its log tag and the ways its clock and lives behave. */
struct KelimeOyunuKimligi
{
    /** The tag of the state holder's log lines ("[KeProvider]", ...). */
    QString etiket;
    /** The lives are set when a start begins; otherwise when play begins, after the words came. */
    bool canlarBastaKurulur = true;
    /** A pause stops the countdown (and is taken only in play); otherwise it marks the game paused and the running countdown passes its ticks. */
    bool duraklatmaSayaciDurdurur = true;
    /** The countdown ends the game on the tick that reaches zero; otherwise one tick after it shows zero. */
    bool sifirdaBiter = false;
};

/**
 * The frame of the two word games (matching, writing): the settings both take from their set-up
 * wizard, the start with the best score and the words, the score, combo, lives and the count of
 * attempts, the countdown and the pause, the one wait after an answer, the end of a game with its
 * stars and record, and the stored result with the day's activity. Each game's state holder
 * derives from it and keeps its own words, questions and answer checks. Time comes from an
 * OyunSaati (the event loop's unless a test gives its own).
 */
class KelimeOyunuTemeli : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // What the game screens read; the rest is for their controllers.
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(bool newRecord READ newRecord NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int combo READ combo NOTIFY changed)
    Q_PROPERTY(int longestCombo READ longestCombo NOTIFY changed)
    Q_PROPERTY(int solvedCount READ solvedCount NOTIFY changed)
    Q_PROPERTY(int livesLeft READ livesLeft NOTIFY changed)
    Q_PROPERTY(int startingLives READ startingLives NOTIFY changed)
    Q_PROPERTY(int stars READ stars NOTIFY changed)
    Q_PROPERTY(int bestScore READ bestScoreOrZero NOTIFY changed)
    Q_PROPERTY(bool endless READ endless NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    /** The learner ended the game before it ended by itself. */
    Q_PROPERTY(bool endedEarly READ endedEarly NOTIFY changed)

public:
    /** How strongly the device should answer an attempt, where it can. */
    enum class Haptik { hafif, orta, agir };

    ~KelimeOyunuTemeli() override;

    // Settings, written by the set-up screen before the first start.
    QString seviye;
    QString kelimeTuru;
    QString dil = QStringLiteral("tr");
    int saniye = 120;
    int canAyari = 5;
    OyunModu mod = OyunModu::medium;

    static QString modAdi(OyunModu mod);
    QString modName() const { return modAdi(mod); }
    bool endless() const { return mod == OyunModu::endless; }
    /** Stars for the lives left of the starting lives. */
    static int yildizHesapla(int kalanCan, int baslangicCan);
    /** The score a right answer adds after \a oncekiCombo right answers in a row. */
    static int dogruPuani(int oncekiCombo) { return 10 + 5 * oncekiCombo; }

    bool loading() const { return m_loading; }
    bool playing() const { return m_playing; }
    bool paused() const { return m_paused; }
    bool finished() const { return m_finished; }
    bool newRecord() const { return m_newRecord; }
    QString errorText() const { return m_errorText; }
    int score() const { return m_score; }
    int combo() const { return m_combo; }
    int longestCombo() const { return m_longestCombo; }
    int solvedCount() const { return m_solvedCount; }
    int attempts() const { return m_attempts; }
    int correctAttempts() const { return m_correctAttempts; }
    int livesLeft() const { return m_livesLeft; }
    int startingLives() const { return m_startingLives; }
    int remainingSeconds() const { return m_remainingSeconds; }
    int totalSeconds() const { return m_totalSeconds; }
    int stars() const { return m_stars; }
    std::optional<int> bestScore() const { return m_bestScore; }
    int bestScoreOrZero() const { return m_bestScore.value_or(0); }
    bool endedEarly() const { return m_erkenBitti; }
    /**
     * Won: a life left and the endless mode or the game's last step reached. A game the learner
     * ended is won only with a life left and every word it held for the learner solved (in the
     * endless mode: at least one).
     */
    bool won() const;

    /** Starts a game with the current settings (also the restart after a finished one). */
    Q_INVOKABLE void oyunuBaslat();
    QCoro::Task<void> oyunuBaslatAsync();
    Q_INVOKABLE void durdur();
    Q_INVOKABLE void devamEt();
    /** Ends the game at once; a game that is loading, failed or finished stays as it is. */
    Q_INVOKABLE void _oyunuBitir();
    /**
     * The learner ends the running game (after confirming): it earns stars for what was solved
     * of the words it held (never more than its lives give), sets no record and is won only as
     * told at won(). A game that is not running stays as it is.
     */
    Q_INVOKABLE void erkenBitir();

Q_SIGNALS:
    void changed();
    void haptik(KelimeOyunuTemeli::Haptik guc);
    /** The last finished game's result and daily activity have been written (or failed). */
    void kayitTamamlandi();

protected:
    /** A game over \a skor and \a saat (none: the event loop's clock, owned); \a saat must outlive the game. */
    KelimeOyunuTemeli(KelimeOyunuKimligi kimlik, std::unique_ptr<OyunSkorServisi> skor, OyunSaati *saat, QObject *parent);

    /** Clears the game's own state for a new start (before the first notification). */
    virtual void oyunuSifirla() = 0;
    /** Fetches the words and shows the first step; sets the error text when there are too few. */
    virtual QCoro::Task<void> kelimeleriYukle(quint64 oyun) = 0;
    /** The last stage or question has been reached. */
    virtual bool sonaUlasildi() const = 0;
    /** The words the game holds for the learner: all of its stages or questions; in the endless mode those shown so far. */
    virtual int kelimeHedefi() const = 0;

    /** A right answer: combo, score, solved and right attempts, and the haptic answer. */
    void dogruSay();
    /** A wrong answer: the combo breaks, a life goes, and the heavy haptic answer. */
    void yanlisSay();
    /** Runs \a is after \a ms with the start it belongs to; one wait at a time, cancelled by a new start. */
    void bekle(int ms, std::function<void(quint64 oyun)> is);
    /** Whether \a oyun is still the running start. */
    bool guncel(quint64 oyun) const { return oyun == m_oyun; }
    const KelimeOyunuKimligi &kimlik() const { return m_kimlik; }
    void bildir() { Q_EMIT changed(); }

    bool m_loading = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_finished = false;
    /** Input waits for the answer's display to end. */
    bool m_girisKilidi = false;
    bool m_newRecord = false;
    /** Ended by the learner before the game ended by itself. */
    bool m_erkenBitti = false;
    QString m_errorText;
    int m_score = 0;
    int m_combo = 0;
    int m_longestCombo = 0;
    int m_solvedCount = 0;
    int m_attempts = 0;
    int m_correctAttempts = 0;
    int m_livesLeft = 5;
    int m_startingLives = 5;
    int m_remainingSeconds = 120;
    int m_totalSeconds = 120;
    int m_stars = 0;
    std::optional<int> m_bestScore;
    /** Which start the running work belongs to: a restart makes the earlier one's steps stale. */
    quint64 m_oyun = 0;

private:
    void _timerBaslat();
    void _timerDurdur();
    void _beklemeyiIptal();
    void _skoruKaydet();

    KelimeOyunuKimligi m_kimlik;
    std::unique_ptr<OyunSkorServisi> m_skor;
    std::unique_ptr<OyunSaati> m_kendiSaati;
    OyunSaati *m_saat = nullptr;
    quint64 m_sayac = 0;
    quint64 m_bekleme = 0;
};
