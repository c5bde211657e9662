#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <stdexcept>

/**
 * Settings from ".env" files (KEY=value lines): the packaged file, overridden
 * key by key by a file of the same name in the user's config folder.
 */
class EnvFile
{
public:
    /** A line that was skipped. */
    struct Problem
    {
        QString source;
        int line = 0;
        QString reason;
    };

    /** Where the packaged file is: the Qt resource ":/assets/env/<name>". */
    static QString packagedPath(const QString &name = QStringLiteral(".env"));
    /** Where a deployment may put its override: "<user config folder>/<name>". */
    static QString userOverridePath(const QString &name = QStringLiteral(".env"));

    /**
     * Reads the packaged file and then the user's override, if there is one.
     * Throws EnvFileError when the packaged file is missing or holds no entry.
     */
    static EnvFile load(const QString &name = QStringLiteral(".env"));
    /** The same with explicit paths, for tests and tools; an empty override path is skipped. */
    static EnvFile load(const QString &packagedFile, const QString &overrideFile);

    /**
     * Adds the entries of \a text; a later key replaces an earlier one. Blank
     * lines and lines starting with '#' are skipped; a malformed line is
     * logged with its line number, recorded in problems() and skipped.
     */
    void parse(const QByteArray &text, const QString &sourceName);

    std::optional<QString> value(const QString &key) const;
    bool contains(const QString &key) const { return m_values.contains(key); }
    bool isEmpty() const { return m_values.isEmpty(); }
    const QMap<QString, QString> &values() const { return m_values; }
    const QList<Problem> &problems() const { return m_problems; }

private:
    QMap<QString, QString> m_values;
    QList<Problem> m_problems;
};

/** The packaged environment file is missing or empty. */
class EnvFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
