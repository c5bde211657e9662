#pragma once

#include <QString>
#include <stdexcept>

/** The one error the backend client throws: what failed, the backend's code and its message. */
class BackendError : public std::runtime_error
{
public:
    /** Where the failure arose; callers that classify authentication failures test for Auth. */
    enum class Kind {
        Auth, ///< the authentication service refused (or no session was there to use)
        Database, ///< a table query or a procedure failed on the database
        Storage, ///< the storage service refused an upload or a link
        Network, ///< the backend could not be reached, or answered something unreadable
    };

    BackendError(Kind kind, QString code, QString message, int status = 0, QString details = {},
                 QString hint = {});

    Kind kind() const { return m_kind; }
    /** The backend's code: an SQLSTATE or PostgREST code for the database, the
     *  auth service's error_code ("invalid_credentials", ...), or "network". */
    QString code() const { return m_code; }
    /** The backend's message, in its own wording ("Invalid login credentials"). */
    QString message() const { return m_message; }
    /** The HTTP status the hosted service answers with (0 when there is none). */
    int status() const { return m_status; }
    QString details() const { return m_details; }
    QString hint() const { return m_hint; }

    /** The failure of a call made after the client (or its transport) was closed. */
    static BackendError clientClosed();

    /** The text form: the message. */
    QString toString() const { return m_message; }

private:
    Kind m_kind;
    QString m_code;
    QString m_message;
    int m_status;
    QString m_details;
    QString m_hint;
};

QDebug operator<<(QDebug debug, const BackendError &error);
