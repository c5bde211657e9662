#pragma once

#include "features/kelime_yazma/data/repositories/kelime_yazma_repository.h"
#include "features/kelime_yazma/data/services/kelime_yazma_skor_service.h"

#include "shared/domain/kelime_oyunu_temeli.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class OyunSaati;

/** The mode preset of a word-writing run; its name is stored with each result. */
using KyMod = OyunModu;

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
 * The state of one word-writing run on the word games' frame: the question count the set-up
 * screen writes, the questions, the current question and its result, the missed words and the two
 * one-shot texts the game screen speaks. Notifies after every change.
 */
class KelimeYazmaProvider : public KelimeOyunuTemeli
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the word-writing set-up screen")
    Q_PROPERTY(bool answerLocked READ answerLocked NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY changed)
    Q_PROPERTY(bool hasQuestion READ hasQuestion NOTIFY changed)

public:
    explicit KelimeYazmaProvider(QObject *parent = nullptr);
    /** A run over the given sources and clock (tests); the clock must outlive the state holder. */
    KelimeYazmaProvider(std::unique_ptr<KelimeYazmaRepository> repository, std::unique_ptr<KelimeYazmaSkorService> skor,
                        OyunSaati *saat, QObject *parent = nullptr);
    ~KelimeYazmaProvider() override;

    // Settings, written by the set-up screen before the game screen opens.
    int soruSayisi = 10;

    int questionCount() const { return soruSayisi; }

    /** Judges a trimmed answer against the expected one: 10 correct, 7 to 9 partial, below wrong. */
    static KyDegerlendirme degerlendir(const QString &cevap, const QString &beklenen);
    /**
     * Judges a trimmed answer to \a soru: against its expected answer, and where the card shows the
     * article also against the word alone; the better of the two counts.
     */
    static KyDegerlendirme degerlendir(const QString &cevap, const KelimeSorusu &soru);

    bool answerLocked() const { return m_girisKilidi; }
    int currentIndex() const { return m_currentIndex; }
    bool hasQuestion() const { return m_current.has_value(); }
    const std::optional<KelimeSorusu> &currentQuestion() const { return m_current; }
    const QList<KelimeSorusu> &questions() const { return m_questions; }
    KySonuc lastResult() const { return m_lastResult; }
    double lastSimilarity() const { return m_lastSimilarity; }
    const QList<KyKacirilanKelime> &missedWords() const { return m_missed; }
    bool batchFetchRunning() const { return m_batchFetch; }

    /** The one-shot speech texts: each is handed out once and cleared (no notification). */
    QString takeSpeechOnLoad();
    QString takeSpeechAfterAnswer();

    /** Submits a typed answer for the current question; a blank one is ignored. */
    Q_INVOKABLE void cevapGonder(const QString &answer);

protected:
    void oyunuSifirla() override;
    QCoro::Task<void> kelimeleriYukle(quint64 oyun) override;
    /** The last question reached. */
    bool sonaUlasildi() const override { return m_currentIndex >= soruSayisi - 1; }
    /** The questions of the run (fewer when fewer came); in the endless mode those shown so far. */
    int kelimeHedefi() const override;

private:
    QCoro::Task<void> _soruYukle(int i, quint64 oyun);
    QCoro::Task<bool> _ekBatchCek(quint64 oyun);
    void _soruYukleBaslat(int i);
    void _soruGoster(int i);
    void _sonrakiSoru();
    void _cevapSonrasi(quint64 oyun);

    std::unique_ptr<KelimeYazmaRepository> m_repository;

    QList<KelimeSorusu> m_questions;
    std::optional<KelimeSorusu> m_current;
    int m_currentIndex = 0;
    KySonuc m_lastResult = KySonuc::none;
    double m_lastSimilarity = 0;
    QList<KyKacirilanKelime> m_missed;
    bool m_batchFetch = false;
    QString m_speechOnLoad;
    QString m_speechAfterAnswer;
};
