#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

class BackendClient;

/** A student's progress on one homework: "offen" or "erledigt", and the questions counted. */
struct OdevIlerleme
{
    QString status = QStringLiteral("offen");
    int fragenGeloest = 0;

    bool erledigt() const { return status == QLatin1String("erledigt"); }
};

/**
 * Course homework as the exercises that run it read and write it: the session user's own row of
 * `hausaufgabe_abgabe`. Writes go through the server's procedures, which accept only a homework of
 * a course the user belongs to and never lower what is stored: a done homework stays done with its
 * first completion time, and its count only grows. Errors reach the caller.
 */
class OdevRepository
{
public:
    /** \a client null: the application's backend. */
    explicit OdevRepository(BackendClient *client = nullptr);

    /** The user's progress on homework \a odevId; "offen" and 0 without a row. */
    QCoro::Task<OdevIlerleme> getIlerleme(QString odevId);
    /** Raises the count of the open progress to \a fragenGeloest. */
    QCoro::Task<void> upsertFortschritt(QString odevId, int fragenGeloest);
    /** Marks the homework done, with the count raised to \a fragenGeloest. */
    QCoro::Task<void> markErledigt(QString odevId, int fragenGeloest);

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
};
