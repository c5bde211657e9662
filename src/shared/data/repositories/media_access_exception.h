#pragma once

#include <QString>
#include <stdexcept>

/**
 * Why a protected file's signed link could not be had. Codes: "not_authenticated",
 * "no_access", "invalid_path", "config_missing", "network" (any other failure).
 */
class MediaAccessException : public std::runtime_error
{
public:
    MediaAccessException(QString code, QString message)
        : std::runtime_error(("MediaAccessException(" + code + "): " + message).toStdString())
        , m_code(std::move(code))
        , m_message(std::move(message))
    {
    }

    QString code() const { return m_code; }
    QString message() const { return m_message; }
    /** "MediaAccessException(" + code + "): " + message. */
    QString toString() const { return QString::fromStdString(what()); }

private:
    QString m_code;
    QString m_message;
};
