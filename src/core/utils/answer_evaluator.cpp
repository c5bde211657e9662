/*
 * Turns a typed answer into points and reports answers to the backend through remote procedures.
 * Scoring is a pure function of two texts. The two writers share one pattern: they build the
 * parameters, await the call and hold any exception from that work, so a failure ends as a debug
 * line and the caller's task simply completes. The client pointer is the only state.
 */
#include "core/utils/answer_evaluator.h"

#include "core/utils/error_text.h"
#include "core/utils/jaro_winkler.h"
#include "platform/backend/backend_client.h"

#include <QDate>
#include <QDebug>
#include <QJsonValue>
#include <QUuid>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

// The columns that saveScore() checks before it sends anything.
const char *const kCounters[] = {"soru_toplam", "soru_dogru", "soru_kismi_dogru", "soru_yanlis", "soru_toplam_puan"};

/** A counter of a statistics row: missing or null is 0; anything but a whole number is refused. */
void checkCounter(const QJsonObject &row, const QString &column)
{
    const QJsonValue value = row.value(column);
    if (value.isUndefined() || value.isNull())
        return;
    // Every JSON number is a double here, so 3.0 passes as whole, while 3.5 goes on to the throw.
    // The string "3" is refused as well.
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::isfinite(number) && std::floor(number) == number)
            return;
    }
    const QString shown = value.isDouble() ? QString::number(value.toDouble()) : value.toVariant().toString();
    throw std::invalid_argument(QStringLiteral("%1 is not an integer: %2").arg(column, shown).toStdString());
}

} // namespace

AnswerEvaluator::AnswerEvaluator(BackendClient *client)
    : m_client(client)
{
}

int AnswerEvaluator::evaluateWrittenAnswer(const QString &answer, const QString &expected)
{
    const QString given = answer.toLower();
    const QString wanted = expected.toLower();
    // Two empty texts are equal too and score 10.
    if (given == wanted)
        return 10;
    const double similarity = jaroWinklerSimilarity(given, wanted);
    // A similarity of 0.96 gives floor(9.6), so 9, and 0.69 gives 0. Scores from 1 to 6 therefore
    // never occur.
    if (similarity >= 0.7)
        return static_cast<int>(std::floor(similarity * 10.0));
    return 0;
}

// The row and user id are taken by value because the coroutine can still be waiting after the
// caller's own variables are gone.
QCoro::Task<void> AnswerEvaluator::saveScore(QJsonObject previousRow, int score, QString userId, qint64 kelimeId) const
{
    qDebug().noquote() << ">saveScore";
    std::exception_ptr failure;
    try {
        for (const char *column : kCounters)
            checkCounter(previousRow, QString::fromLatin1(column));
        // The QPointer turns null when the client is destroyed, so this covers that case as well
        // as a null passed at construction.
        if (!m_client)
            throw std::runtime_error("no backend client");
        const QJsonObject params{{QStringLiteral("p_kelime_id"), kelimeId},
                                 {QStringLiteral("p_puan"), score},
                                 {QStringLiteral("p_user_id"), userId}};
        co_await m_client->rpc(QString::fromLatin1(kSaveScoreProcedure), params);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        qDebug().noquote() << QStringLiteral("saveScore hatası: ") + errorText(failure);
}

std::optional<QString> AnswerEvaluator::homeworkIdToSend(const std::optional<QString> &id)
{
    // QUuid::fromString() gives a null UUID for text it cannot parse, so one test refuses both
    // malformed text and the all-zero UUID.
    if (!id || QUuid::fromString(*id).isNull())
        return std::nullopt;
    // The text goes on exactly as given, not in a normalised UUID form.
    return id;
}

QCoro::Task<void> AnswerEvaluator::updateDailyStats(int points, QString category,
                                                   std::optional<QString> homeworkId) const
{
    qDebug().noquote() << ">updateDailyStats";
    std::exception_ptr failure;
    try {
        if (!m_client)
            throw std::runtime_error("no backend client");
        // The day is the learner's calendar day, the one the statistics read as "today".
        QJsonObject params{{QStringLiteral("puan_val"), points},
                           {QStringLiteral("kelime_tur_val"), category},
                           {QStringLiteral("p_yerel_tarih"), QDate::currentDate().toString(Qt::ISODate)}};
        // Without a usable id the parameter is left out altogether, not sent as null.
        if (const std::optional<QString> homework = homeworkIdToSend(homeworkId))
            params.insert(QStringLiteral("p_hausaufgabe_id"), *homework);
        co_await m_client->rpc(QStringLiteral("update_daily_stats"), params);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        qDebug().noquote() << QStringLiteral("updateDailyStats hatası: ") + errorText(failure);
}
