#pragma once

#include "features/kelime_eslestirme/data/services/kelime_eslestirme_skor_service.h"
#include "features/oyunlar/data/repositories/oyun_repository.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class OyunSaati;

/** The mode of a word-matching game; its name is stored with each result. */
enum class KeMod { easy, medium, hard, endless };

/** The outcome of the last pairing attempt. */
enum class MatchResult { none, correct, wrong };

/** One word pair of a game. */
struct KelimeCifti
{
    QString id;
    QString almanca;
    QString ceviri;
    bool eslesti = false;

    static KelimeCifti fromSatir(const KelimeCiftiSatiri &satir);
};

/** A word whose German card was part of a wrong attempt; equal by the German text alone. */
struct KacirilanKelime
{
    QString almanca;
    QString ceviri;
    bool operator==(const KacirilanKelime &other) const { return almanca == other.almanca; }
};

/**
 * The state of one word-matching game: the configuration the set-up screen writes, the pairs
 * and the current stage, selections, score, combo, lives, countdown and the result. Notifies
 * after every change. Time comes from an OyunSaati (the event loop's unless a test gives its own).
 */
class KelimeEslestirmeProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the word-matching set-up screen")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool inputLocked READ inputLocked NOTIFY changed)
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
    Q_PROPERTY(int currentStage READ currentStage NOTIFY changed)
    Q_PROPERTY(int stageCount READ stageCount NOTIFY changed)
    Q_PROPERTY(int stars READ stars NOTIFY changed)
    Q_PROPERTY(int bestScore READ bestScoreOrZero NOTIFY changed)
    Q_PROPERTY(bool endless READ endless NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    Q_PROPERTY(QString modName READ modName NOTIFY changed)

public:
    /** How strongly the device should answer an attempt, where it can. */
    enum class Haptik { hafif, orta, agir };

    KelimeEslestirmeProvider(QObject *parent = nullptr);
    /** A game over the given sources and clock (tests); the clock must outlive the game. */
    KelimeEslestirmeProvider(std::unique_ptr<OyunRepository> repository, std::unique_ptr<KelimeEslestirmeSkorService> skor,
                             OyunSaati *saat, QObject *parent = nullptr);
    ~KelimeEslestirmeProvider() override;

    // Configuration, written by the set-up screen before the first start.
    QString seviye;
    QString kelimeTuru;
    QString dil = QStringLiteral("tr");
    int ciftSayisi = 4;
    int turSayisiAyari = 5;
    int saniye = 120;
    int canAyari = 5;
    KeMod mod = KeMod::medium;

    static QString modAdi(KeMod mod);
    QString modName() const { return modAdi(mod); }
    bool endless() const { return mod == KeMod::endless; }

    bool loading() const { return m_loading; }
    bool playing() const { return m_playing; }
    bool paused() const { return m_paused; }
    bool finished() const { return m_finished; }
    bool inputLocked() const { return m_inputLocked; }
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
    int currentStage() const { return m_currentStage; }
    int stageCount() const { return m_stageCount; }
    int stars() const { return m_stars; }
    std::optional<int> bestScore() const { return m_bestScore; }
    int bestScoreOrZero() const { return m_bestScore.value_or(0); }
    MatchResult lastResult() const { return m_lastResult; }
    QString selectedAlmanca() const { return m_selectedAlmanca; }
    QString selectedCeviri() const { return m_selectedCeviri; }
    QString wrongAlmanca() const { return m_wrongAlmanca; }
    QString okunacakKelime() const { return m_okunacak; }
    /** Takes the word to read aloud without a notification. */
    void okunacakKelimeyiTemizle() { m_okunacak.clear(); }
    const QList<KelimeCifti> &tumCiftler() const { return m_ciftler; }
    int okumaKonumu() const { return m_okumaKonumu; }
    /** The current stage's pairs, in play order (the German column). */
    QList<KelimeCifti> turCiftleri() const;
    /** The current stage's translations, shuffled (the translation column). */
    QStringList turCevirileri() const { return m_turCevirileri; }
    const QList<KacirilanKelime> &kacirilanlar() const { return m_kacirilanlar; }
    /** Won: a life left and the endless mode or the last stage reached. */
    bool won() const;

    /** Stars for the lives left of the starting lives. */
    static int yildizHesapla(int kalanCan, int baslangicCan);

    /** Starts a game with the current configuration (also the restart after a finished one). */
    Q_INVOKABLE void oyunuBaslat();
    QCoro::Task<void> oyunuBaslatAsync();
    Q_INVOKABLE void almancaSec(const QString &text);
    Q_INVOKABLE void ceviriSec(const QString &text);
    Q_INVOKABLE void durdur();
    Q_INVOKABLE void devamEt();
    /** Ends the game at once; a finished game stays as it is. */
    Q_INVOKABLE void _oyunuBitir();

Q_SIGNALS:
    void changed();
    void haptik(KelimeEslestirmeProvider::Haptik guc);
    /** The last finished game's result and daily activity have been written (or failed). */
    void kayitTamamlandi();

private:
    QCoro::Task<void> _kelimeCekVeYukle(int adet, quint64 oyun);
    void _turYukle();
    void _eslestir();
    void _sonrakiTur();
    QCoro::Task<void> _ekKelimeCekVeTurYukle(quint64 oyun);
    void _timerBaslat();
    void _timerDurdur();
    void _skoruKaydet();
    void _kilitBitti(quint64 oyun);
    int _ilkIndeks(bool almanca, const QString &text) const;
    void bildir() { Q_EMIT changed(); }

    std::unique_ptr<OyunRepository> m_repository;
    std::unique_ptr<KelimeEslestirmeSkorService> m_skor;
    std::unique_ptr<OyunSaati> m_kendiSaati;
    OyunSaati *m_saat = nullptr;

    QList<KelimeCifti> m_ciftler;
    int m_okumaKonumu = 0;
    QList<int> m_turIndeksleri;
    QStringList m_turCevirileri;
    QString m_selectedAlmanca;
    QString m_selectedCeviri;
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
    int m_currentStage = 1;
    int m_stageCount = 5;
    bool m_loading = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_finished = false;
    bool m_inputLocked = false;
    bool m_newRecord = false;
    QString m_errorText;
    MatchResult m_lastResult = MatchResult::none;
    QString m_okunacak;
    QString m_wrongAlmanca;
    QList<KacirilanKelime> m_kacirilanlar;
    int m_stars = 0;
    std::optional<int> m_bestScore;
    quint64 m_sayac = 0;
    quint64 m_kilit = 0;
    /** Which start the running work belongs to: a restart makes the earlier one's answers stale. */
    quint64 m_oyun = 0;
    bool m_kayitSuruyor = false;
};
