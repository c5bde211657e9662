#pragma once

#include "shared/domain/modc_records.h"
#include "shared/domain/question_records.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class BackendClient;
class QRandomGenerator;

/**
 * The one data access of the exercises: every operation wraps one backend
 * procedure or one table of the shared BackendClient.
 *
 * How to use it:
 *  - Make one wherever it is needed (`QuestionService::instance()` on the
 *    shared client, or `QuestionService service(client);`); it
 *    holds nothing but the client, which it does not own, so instances are
 *    cheap and calls on one instance may overlap.
 *  - Every operation except findSimilarityPlace and createSubAnswerOptions is a
 *    QCoro::Task; `co_await` it from a task of the state holder and check the
 *    holder's QPointer guard afterwards as usual. The service itself touches
 *    nothing of its own after a wait, so it may be destroyed while a call runs.
 *  - Rows are the backend's maps (column name to JSON value), handed on
 *    unchanged; callers read the columns they need.
 *  - Failures never escape, except where noted: each operation logs
 *    "<name> hatası: <error>" and gives its neutral value (null, an empty list,
 *    what it had gathered, false or -1). getAccuracyRate, getAccuracyRateBatch,
 *    getAccuracyRateArtikel, getTempusGenelIlerleme, getSatzgliedGenelIlerleme
 *    and createSubAnswerOptions log and then throw the error on.
 *  - List arguments that the backend takes as "no restriction" are sent as null
 *    when empty; a user id argument is accepted for the callers' sake, the
 *    backend always takes the signed-in user.
 */
class QuestionService
{
public:
    using Row = QJsonObject;
    using Rows = QList<QJsonObject>;

    explicit QuestionService(BackendClient *client);
    /** A service on the shared backend client of the application. */
    static QuestionService instance();

    // Vocabulary word choice and statistics ---------------------------------------

    /** One word of the pool (types, levels, Goethe-B1 values) by criterion; null for an empty pool. */
    QCoro::Task<std::optional<Row>> getKelimeOgrenKriterli(QList<int> goetheB1, QString kriter, QStringList duzeyler,
                                                           QString userId, QStringList kelimeTurleri) const;
    /** The next word of a guest run, past the given ids. */
    QCoro::Task<std::optional<Row>> getMisafirV2Siradaki(QList<qint64> gorulenIds) const;
    /** Words per "type|level|Goethe-B1 value" (for example NOUN|A1|0). */
    QCoro::Task<QMap<QString, int>> getAllWordCounts() const;
    /** The learner's knowledge of a pool in \a statsTablo; throws on failure. */
    QCoro::Task<AccuracyRecord> getAccuracyRate(QList<int> goetheB1, QStringList duzeyler, QString userId,
                                                QStringList kelimeTurleri,
                                                QString statsTablo = QStringLiteral("user_stat_kelime")) const;
    /** The learner's knowledge per "level|type" (for example A1|NOUN); throws on failure. */
    QCoro::Task<QMap<QString, AccuracyRecord>> getAccuracyRateBatch(QString userId) const;

    // Sentences ------------------------------------------------------------------------

    /**
     * Sentence ids from a word's sentence index (no backend call): the entries of
     * the level window, filtered, relaxed when nothing passes; all of them, or one
     * picked by tense weights when \a tempusAgirliklari is given and not empty.
     */
    QCoro::Task<QList<qint64>> getSentenceIds(QString stall, QStringList levels, QSet<QString> extrasBlacklist,
                                              QSet<QString> prateritumTurleri,
                                              std::optional<QSet<int>> strukturWhitelist,
                                              std::optional<QMap<int, int>> tempusAgirliklari,
                                              std::optional<QSet<int>> tempusWhitelist) const;
    /** Up to three of the sentences that contain the word's lemma. */
    QCoro::Task<Rows> getSentencesByIds(QList<qint64> ids, qint64 kelimeId) const;
    /** Sentences in which the modal verb is an auxiliary; A1 alone widens to A1 and A2 when empty. */
    QCoro::Task<QList<qint64>> getModalCumleIdleri(QStringList levels, qint64 kelimeId) const;
    /** Reports a sentence whose blank the paradigm cannot place; failures are only logged. */
    QCoro::Task<void> logBadSentence(qint64 cumleId, qint64 kelimeId) const;
    /** A sentence's translations into a content language, the main one first. */
    QCoro::Task<Rows> getTranslations(qint64 sid, QString dil) const;

    /** The paradigm signature of \a surface in the word row, or empty text. */
    QString findSimilarityPlace(const Row &word, const QString &surface, const QString &tags) const;

    // Answer options ----------------------------------------------------------------------

    /** Option words for the asked word: similar words, verbs of its kind, random words of its type. */
    QCoro::Task<Rows> getAnswerOptions(QStringList levels, Row word) const;
    QCoro::Task<Rows> getWordsMultiple(QStringList lemmas, QString kelimeTuru) const;
    QCoro::Task<Rows> getVerbs(QStringList levels, QString verbType) const;
    QCoro::Task<Rows> getRandomWordsByType(QString kelimeTuru, QStringList levels, int needed,
                                           QList<qint64> excludeIds) const;

    /**
     * The forms offered for one option word: up to five forms of the blank's
     * signature (the correct one kept), or exactly one form in one-form mode,
     * the same one whenever the same two words meet. Throws (after logging) when
     * the asked word's own forms cannot be read; an option word whose forms
     * cannot be read is offered by its lemma alone. \a random shuffles (default:
     * the global generator).
     */
    QList<SubAnswerOption> createSubAnswerOptions(bool altSiksizMod, const QString &dogruCevap, const Row &word,
                                                  const Row &option, const QString &signature,
                                                  QRandomGenerator *random = nullptr) const;

    // Steps of createSubAnswerOptions, public for the tests.
    static QStringList _filterByFormat(const QStringList &surfaces, const QString &dogruCevap);
    static QStringList _limitToFive(const QStringList &surfaces, const QString &dogruCevap, QRandomGenerator &random);
    static SubAnswerOption _pickAltSiksizSurface(const QStringList &surfaces, const QString &dogruCevap,
                                                 bool ayniLemma, qint64 seed);
    /** A hash of the text that is the same in every run (FNV-1a over its UTF-16 code units). */
    static qint32 stableTextHash(const QString &text);

    // Word from meaning ---------------------------------------------------------------------

    /** The asked word ("dogru", with its meaning in \a dil) and its distractors ("yaniltici"). */
    QCoro::Task<Rows> getAnlamdanKelimeKriterli(QString dil, QList<int> goetheB1, QString kriter,
                                                QStringList duzeyler, QString userId, QStringList kelimeTurleri,
                                                int yanilticiSayi) const;
    /**
     * \a sayi other words of the word's type to choose from, each with its meaning ("ceviri") in \a dil;
     * without \a dil the server's default language (Turkish).
     */
    QCoro::Task<Rows> getYanilticilar(QStringList duzeyler, qint64 kelimeId, int sayi, QString dil = QString()) const;
    QCoro::Task<Rows> getMisafirKelimebulmaSiradaki(QString dil, QList<qint64> gorulenIds, int yanilticiSayi) const;
    QCoro::Task<Rows> getAnlamdanKelimeListeSorusu(QString dil, QList<qint64> kelimeIdleri, int yanilticiSayi) const;

    // Articles ---------------------------------------------------------------------------------

    /** A noun with der, die or das, by criterion; null for an empty pool. */
    QCoro::Task<std::optional<Row>> getArtikelKriterli(QString kriter, QStringList duzeyler, QString userId) const;
    QCoro::Task<std::optional<Row>> getMisafirArtikelSiradaki(QList<qint64> gorulenIds) const;
    /** Throws on failure. */
    QCoro::Task<AccuracyRecord> getAccuracyRateArtikel(QStringList duzeyler, QString userId) const;

    // Tenses and sentence elements ----------------------------------------------------------------

    /**
     * A sentence of the level for the tense exercise; \a tempuslar are tense codes
     * 0..4 (another code makes the call fail), \a sonCidler the recent ids or none.
     */
    QCoro::Task<std::optional<Row>> getTempusKriterli(QString kriter, QString seviye,
                                                      std::optional<QList<qint64>> sonCidler, QList<int> tempuslar,
                                                      QString userId, QStringList extrasBlacklist = {},
                                                      QStringList yapilarBlacklist = {}) const;
    /** Throws on failure. */
    QCoro::Task<TempusGenelIlerleme> getTempusGenelIlerleme(QString userId) const;
    /** Counts one answer for the tense (code "Pr" .. "F1"); false when it could not be written. */
    QCoro::Task<bool> saveTempusAnswer(bool dogru, int puan, QString tempus, QString userId) const;
    /** A sentence with a role to find; tense codes outside 0..4 are dropped. */
    QCoro::Task<std::optional<Row>> getSatzgliedKriterli(QString userId, QStringList seviyeler, QString kriter,
                                                         std::optional<QList<qint64>> sonCidler, QStringList roller,
                                                         QList<int> tempuslar, QStringList extrasBlacklist,
                                                         QStringList yapilarBlacklist) const;
    /** Throws on failure. */
    QCoro::Task<SatzgliedGenelIlerleme> getSatzgliedGenelIlerleme(QString userId) const;
    /** Counts one answer for the role; the bonus it earned, -1 when it could not be written. */
    QCoro::Task<int> saveSatzgliedStat(QString rol, int score) const;

    // Guided stages --------------------------------------------------------------------------------

    QCoro::Task<std::optional<ModCAsama>> getKelimeOgrenmeModCAsama(int asamaId) const;
    QCoro::Task<std::optional<ModCMastery>> getKelimeOgrenmeModCMastery(int asamaId) const;
    QCoro::Task<void> kelimeOgrenmeModCGecisYaz(int asamaId, int masteryYuzde) const;
    /** Climbs over every mastered stage from \a baslangicAsama. */
    QCoro::Task<std::optional<ModCTirmanis>> kelimeOgrenmeModCCokluGecis(int baslangicAsama) const;

    QCoro::Task<std::optional<TempusModCAsama>> getTempusModCAsama(int asamaId) const;
    QCoro::Task<std::optional<TempusModCMastery>> getTempusModCMastery(int asamaId) const;
    QCoro::Task<void> tempusModCGecisYaz(int asamaId, int masteryYuzde) const;

    QCoro::Task<std::optional<SatzgliedModCAsama>> getSatzgliedModCAsama(int asamaId) const;
    QCoro::Task<std::optional<SatzgliedModCMastery>> getSatzgliedModCMastery(int asamaId) const;
    QCoro::Task<void> satzgliedModCGecisYaz(int asamaId, int masteryYuzde) const;

    QCoro::Task<std::optional<CumleModCAsama>> getCumleModCAsama(int asamaId) const;
    QCoro::Task<std::optional<CumleModCMastery>> getCumleModCMastery(int asamaId) const;
    QCoro::Task<void> cumleModCGecisYaz(int asamaId, int masteryYuzde) const;

private:
    QPointer<BackendClient> m_client;
};
