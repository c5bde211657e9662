#pragma once

#include "features/kelime_yazma/data/repositories/kelime_yazma_repository.h"
#include "features/kelime_yazma/data/services/kelime_yazma_skor_service.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class OyunSaati;

/** The mode preset of a word-writing run; its name is stored with each result. */
enum class KyMod { easy, medium, hard, endless };

/** The result of the question on screen. */
enum class KySonuc { none, correct, partial, wrong };

/** A word answered wrongly: equal by the expected answer alone. */
struct KyKacirilanKelime
{
    QString dogruCevap;
    QString ceviri;
    QString yazilan;
    bool operator==(const KyKacirilanKelime &other) const { return dogruCevap == other.dogruCevap; }
};

/** How one typed answer is judged: the evaluator's 0–10, the result class and the similarity. */
struct KyDegerlendirme
{
    int puan = 0;
    KySonuc sonuc = KySonuc::wrong;
    double benzerlik = 0;
};

/**
 * The state of one word-writing run: the settings the set-up screen writes, the questions, the
 * current question and its result, score, combo, lives, clock, stars, missed words and the two
 * one-shot texts the game screen speaks. Notifies after every change. Time comes from an OyunSaati
 * (the event loop's unless a test gives its own).
 */
class KelimeYazmaProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the word-writing set-up screen")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool answerLocked READ answerLocked NOTIFY changed)
    Q_PROPERTY(bool newRecord READ newRecord NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int combo READ combo NOTIFY changed)
    Q_PROPERTY(int longestCombo READ longestCombo NOTIFY changed)
    Q_PROPERTY(int solvedCount READ solvedCount NOTIFY changed)
    Q_PROPERTY(int livesLeft READ livesLeft NOTIFY changed)
    Q_PROPERTY(int startingLives READ startingLives NOTIFY changed)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)
    Q_PROPERTY(int totalSeconds READ totalSeconds NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY changed)
    Q_PROPERTY(int stars READ stars NOTIFY changed)
    Q_PROPERTY(int bestScore READ bestScoreOrZero NOTIFY changed)
    Q_PROPERTY(bool endless READ endless NOTIFY changed)
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY changed)
    Q_PROPERTY(QString modName READ modName NOTIFY changed)

public:
    /** How strongly the device should answer an answer, where it can. */
    enum class Haptik { hafif, orta, agir };

    explicit KelimeYazmaProvider(QObject *parent = nullptr);
    /** A run over the given sources and clock (tests); the clock must outlive the state holder. */
    KelimeYazmaProvider(std::unique_ptr<KelimeYazmaRepository> repository, std::unique_ptr<KelimeYazmaSkorService> skor,
                        OyunSaati *saat, QObject *parent = nullptr);
    ~KelimeYazmaProvider() override;

    // Settings, written by the set-up screen before the game screen opens.
    QString seviye;
    QString kelimeTuru;
    QString dil = QStringLiteral("tr");
    int soruSayisi = 10;
    int saniye = 120;
    int canAyari = 5;
    KyMod mod = KyMod::medium;

    static QString modAdi(KyMod mod);
    QString modName() const { return modAdi(mod); }
    bool endless() const { return mod == KyMod::endless; }
    int questionCount() const { return soruSayisi; }

    /** Judges a trimmed answer against the expected one: 10 correct, 7 to 9 partial, below wrong. */
    static KyDegerlendirme degerlendir(const QString &cevap, const QString &beklenen);
    /**
     * Judges a trimmed answer to \a soru: against its expected answer, and where the card shows the
     * article also against the word alone; the better of the two counts.
     */
    static KyDegerlendirme degerlendir(const QString &cevap, const KelimeSorusu &soru);
    /** The score a right answer adds after \a oncekiCombo right answers in a row. */
    static int dogruPuani(int oncekiCombo) { return 10 + 5 * oncekiCombo; }

    bool loading() const { return m_loading; }
    bool playing() const { return m_playing; }
    bool paused() const { return m_paused; }
    bool finished() const { return m_finished; }
    bool answerLocked() const { return m_answerLock; }
    bool newRecord() const { return m_newRecord; }
    QString errorText() const { return m_errorText; }
    int score() const { return m_score; }
    int combo() const { return m_combo; }
    int longestCombo() const { return m_longestCombo; }
    int solvedCount() const { return m_solved; }
    int attempts() const { return m_attempts; }
    int correctAttempts() const { return m_correctAttempts; }
    int livesLeft() const { return m_lives; }
    int startingLives() const { return m_startingLives; }
    int remainingSeconds() const { return m_remainingSeconds; }
    int totalSeconds() const { return m_totalSeconds; }
    int currentIndex() const { return m_currentIndex; }
    int stars() const { return m_stars; }
    std::optional<int> bestScore() const { return m_bestScore; }
    int bestScoreOrZero() const { return m_bestScore.value_or(0); }
    bool hasQuestion() const { return m_current.has_value(); }
    const std::optional<KelimeSorusu> &currentQuestion() const { return m_current; }
    const QList<KelimeSorusu> &questions() const { return m_questions; }
    KySonuc lastResult() const { return m_lastResult; }
    double lastSimilarity() const { return m_lastSimilarity; }
    const QList<KyKacirilanKelime> &missedWords() const { return m_missed; }
    bool batchFetchRunning() const { return m_batchFetch; }
    /** Won: lives left and the endless mode or the last question reached. */
    bool won() const;

    /** The one-shot speech texts: each is handed out once and cleared (no notification). */
    QString takeSpeechOnLoad();
    QString takeSpeechAfterAnswer();

    /** Starts (or restarts) a run with the current settings. */
    Q_INVOKABLE void oyunuBaslat();
    QCoro::Task<void> oyunuBaslatAsync();
    /** Submits a typed answer for the current question; a blank one is ignored. */
    Q_INVOKABLE void cevapGonder(const QString &answer);
    Q_INVOKABLE void durdur();
    Q_INVOKABLE void devamEt();
    /** Ends the run at once; a finished run stays as it is. */
    Q_INVOKABLE void _oyunuBitir();

Q_SIGNALS:
    void changed();
    void haptik(KelimeYazmaProvider::Haptik guc);
    /** The last finished run's result and daily activity have been written (or failed). */
    void kayitTamamlandi();

private:
    QCoro::Task<void> _kelimeleriCekVeYukle(int count, quint64 oyun);
    QCoro::Task<void> _soruYukle(int i, quint64 oyun);
    QCoro::Task<bool> _ekBatchCek(quint64 oyun);
    void _soruYukleBaslat(int i);
    void _soruGoster(int i);
    void _sonrakiSoru();
    void _cevapSonrasi(quint64 oyun);
    void _timerBaslat();
    void _timerDurdur();
    void _skoruKaydet();
    void bildir() { Q_EMIT changed(); }

    std::unique_ptr<KelimeYazmaRepository> m_repository;
    std::unique_ptr<KelimeYazmaSkorService> m_skor;
    std::unique_ptr<OyunSaati> m_kendiSaati;
    OyunSaati *m_saat = nullptr;

    bool m_loading = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_finished = false;
    QString m_errorText;
    QList<KelimeSorusu> m_questions;
    std::optional<KelimeSorusu> m_current;
    int m_currentIndex = 0;
    KySonuc m_lastResult = KySonuc::none;
    double m_lastSimilarity = 0;
    int m_score = 0;
    int m_combo = 0;
    int m_longestCombo = 0;
    int m_solved = 0;
    int m_attempts = 0;
    int m_correctAttempts = 0;
    int m_remainingSeconds = 120;
    int m_totalSeconds = 120;
    int m_lives = 5;
    int m_startingLives = 5;
    int m_stars = 0;
    std::optional<int> m_bestScore;
    bool m_newRecord = false;
    QList<KyKacirilanKelime> m_missed;
    bool m_answerLock = false;
    bool m_batchFetch = false;
    QString m_speechOnLoad;
    QString m_speechAfterAnswer;
    quint64 m_sayac = 0;
    quint64 m_bekleme = 0;
    /** Which start the running work belongs to: a restart makes the earlier one's steps stale. */
    quint64 m_oyun = 0;
};
