#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <optional>

class BackendClient;

/**
 * The student's courses as the course sheets read them: joining with a code, the list of his
 * courses with their teachers and open homework, and the courses' messages. Each call reads afresh.
 */
class KursRepository
{
public:
    /** \a client null: the application's backend. */
    explicit KursRepository(BackendClient *client = nullptr);

    /**
     * Joins the course of \a code: the first result row (with "kurs_name" and "lehrer_name"), or
     * none when the server answers no row. An unknown code fails with a BackendError whose message
     * holds "INVALID_CODE"; a course the student is in already with "ALREADY_ENROLLED".
     */
    QCoro::Task<std::optional<QJsonObject>> joinKursByCode(QString code);

    /**
     * The student's active courses, in enrolment order, as maps: "name", "beschreibung",
     * "cefr_level", "lehrer_name" (\a lehrerYedek without a name), "offen_count" (the open homework
     * of a course of that name) and "joined_at". None without a signed-in user. A failed read of
     * the teachers' names only gives every teacher \a lehrerYedek.
     */
    QCoro::Task<std::optional<QVariantList>> meineKurse(QString lehrerYedek);

    /**
     * The newest 50 messages of the student's courses (active enrolments), newest first, as maps
     * of the message row plus "kurs_name" ("" for an inactive course). None without a signed-in user.
     */
    QCoro::Task<std::optional<QVariantList>> nachrichten();

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
};
