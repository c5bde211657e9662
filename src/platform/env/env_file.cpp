/*
 * Builds the settings map from KEY=value text. load() parses the packaged file first and the
 * override second into the same EnvFile, so a later insert replaces the packaged value for that
 * key and the other keys stay. A packaged file that is unreadable or without entries is fatal,
 * while trouble with the override or a single line is only logged. Problems from both files
 * collect in one list, told apart by their source name.
 */
#include "platform/env/env_file.h"

#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcEnv, "quillavar.env")

QString EnvFile::packagedPath(const QString &name)
{
    return QStringLiteral(":/assets/env/") + name;
}

QString EnvFile::userOverridePath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + name;
}

EnvFile EnvFile::load(const QString &name)
{
    return load(packagedPath(name), userOverridePath(name));
}

EnvFile EnvFile::load(const QString &packagedFile, const QString &overrideFile)
{
    EnvFile env;
    QFile packaged(packagedFile);
    if (!packaged.open(QIODevice::ReadOnly))
        throw EnvFileError(QStringLiteral("environment file %1 cannot be read: %2")
                               .arg(packagedFile, packaged.errorString())
                               .toStdString());
    env.parse(packaged.readAll(), packagedFile);
    // Tested before the override is read, so an override cannot stand in for a packaged file
    // without entries.
    if (env.isEmpty())
        throw EnvFileError(QStringLiteral("environment file %1 is empty").arg(packagedFile).toStdString());

    if (!overrideFile.isEmpty() && QFile::exists(overrideFile)) {
        QFile local(overrideFile);
        if (local.open(QIODevice::ReadOnly)) {
            env.parse(local.readAll(), overrideFile);
            qCDebug(lcEnv).noquote() << "Environment overridden by" << overrideFile;
        } else {
            qCWarning(lcEnv).noquote() << "Environment override" << overrideFile << "cannot be read:" << local.errorString();
        }
    }
    return env;
}

namespace {

// A key is a letter or underscore, then letters, digits and underscores (ASCII). Checked by
// hand: the file is read at every start, before the window, and a regular expression here
// would load and run the expression engine's compiler for this alone.
bool isKey(QStringView key)
{
    if (key.isEmpty())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        // A digit is accepted from the second character on: A2 is a key, 2A is not.
        if (!letter && (i == 0 || c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

} // namespace

void EnvFile::parse(const QByteArray &text, const QString &sourceName)
{
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        QString line = QString::fromUtf8(lines.at(i));
        // A byte order mark is not white space, so trimmed() would keep it and the first key would
        // be rejected as invalid.
        if (lineNumber == 1 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        // Also drops the carriage return that splitting at '\n' leaves on lines ending in CRLF.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;

        QString reason;
        // Only the first '=' separates, so A=b=c gives the value b=c.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        QString key;
        QString value;
        if (eq < 0) {
            reason = QStringLiteral("no '='");
        } else {
            key = line.left(eq).trimmed();
            value = line.mid(eq + 1).trimmed();
            if (!isKey(key)) {
                reason = QStringLiteral("invalid key");
            } else if (value.size() >= 1 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))) {
                // One matching pair of quotes is taken off, which keeps blanks inside them: " x "
                // in quotes becomes x with its blanks. A lone quote character has size 1 and is
                // unterminated. Comments after a value are not recognised, so A=1 # n keeps the
                // whole text, and a quoted value followed by one is rejected.
                if (value.size() >= 2 && value.back() == value.front())
                    value = value.mid(1, value.size() - 2);
                else
                    reason = QStringLiteral("unterminated quote");
            }
        }
        if (!reason.isEmpty()) {
            // Only the place and the reason are kept and logged, not the text of the line, which
            // may hold a secret value.
            m_problems.append(Problem{sourceName, lineNumber, reason});
            qCWarning(lcEnv).noquote() << QStringLiteral("%1:%2: malformed line skipped (%3)").arg(sourceName).arg(lineNumber).arg(reason);
            continue;
        }
        m_values.insert(key, value);
    }
}

std::optional<QString> EnvFile::value(const QString &key) const
{
    // A key written as KEY= is present with an empty string; nullopt means that no line defined
    // it.
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}
