#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <optional>

class BackendClient;

/**
 * Scores typed answers 0 to 10 and records answers on the backend: a word's
 * statistics row in `user_stat_kelime` and the day's activity through
 * `update_daily_stats`. Holds nothing but the shared backend client; every
 * screen or state holder that needs one makes its own.
 */
class AnswerEvaluator
{
public:
    /** The procedure that adds one answer to a word's statistics row. */
    static constexpr const char *kSaveScoreProcedure = "kelime_stat_kaydet";

    /** \a client is not owned; a missing client makes every write fail (and log). */
    explicit AnswerEvaluator(BackendClient *client);

    /**
     * 10 when the lower-cased texts are equal; otherwise floor(similarity × 10)
     * when the similarity of the lower-cased texts is at least 0.7, else 0.
     * Nothing is trimmed; only case is folded (ß and umlauts stay as they are).
     */
    static int evaluateWrittenAnswer(const QString &answer, const QString &expected);

    /**
     * Counts one answer of \a score on the word \a kelimeId for the signed-in
     * learner. The server adds it to the row as it stands at that moment, so
     * answers given in quick succession are all counted; \a previousRow (the
     * row the caller last read) is only checked: a counter in it that is not
     * an integer means the caller's data is broken, and nothing is written.
     * Never throws: a failure is logged as "saveScore hatası: " + error.
     * \a userId stays for the callers' sake; the server uses the session's user.
     */
    QCoro::Task<void> saveScore(QJsonObject previousRow, int score, QString userId, qint64 kelimeId) const;

    /**
     * Adds \a points under \a category to today's activity of the signed-in
     * learner (the server takes the learner from the session); today is the
     * device's local date (sent as p_yerel_tarih). \a homeworkId names the homework the answer was
     * given in, so that it counts for that homework alone; none (or a text that is no homework id)
     * counts it for no homework.
     * Never throws: a failure is logged as "updateDailyStats hatası: " + error.
     */
    QCoro::Task<void> updateDailyStats(int points, QString category,
                                       std::optional<QString> homeworkId = std::nullopt) const;

    /** \a id when it has the form of a homework id (a UUID), else none: what goes to the server. */
    static std::optional<QString> homeworkIdToSend(const std::optional<QString> &id);

private:
    QPointer<BackendClient> m_client;
};
