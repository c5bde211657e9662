/*
 * Turns a start-up failure and the launcher's diagnosis into translated sentences and into the
 * property map for the error window. startupErrorProperties() takes what failed from failureText()
 * and why from startupCauseText(), then adds the untranslated detail, log and fix command. The
 * same pieces, in the same order, also become one plain-text report.
 */
#include "app/startup_error.h"

#include "l10n/app_localizations.h"

namespace quillavar {

namespace {

using Cause = LocalBackendLauncher::Diagnosis::Cause;

// Database leaves the switch by break, so the final return also serves a value outside the
// enumerators and no path ends without a text.
QString failureText(const AppLocalizations &t, StartupFailure failure)
{
    switch (failure) {
    case StartupFailure::Configuration:
        return t.startupErrorConfiguration();
    case StartupFailure::NewerDatabase:
        return t.startupErrorNewerDatabase();
    case StartupFailure::Database:
        break;
    }
    return t.startupErrorDatabase();
}

} // namespace

QString startupCauseText(const AppLocalizations &t, const LocalBackendLauncher::Diagnosis &diagnosis)
{
    switch (diagnosis.cause) {
    case Cause::Permissions:
        return t.startupCausePermissions(diagnosis.path);
    case Cause::DiskFull:
        return t.startupCauseDiskFull(diagnosis.path);
    case Cause::ReadOnly:
        return t.startupCauseReadOnly(diagnosis.path);
    case Cause::ServerMissing:
        return t.startupCauseServerMissing();
    case Cause::ServerStopped:
        return t.startupCauseServerStopped();
    case Cause::Unknown:
        break;
    }
    return {};
}

QVariantMap startupErrorProperties(const AppLocalizations *t, bool rightToLeft, StartupFailure failure,
                                   const LocalBackendLauncher::Diagnosis &diagnosis, const QString &detail,
                                   const QString &log)
{
    QVariantMap properties{{QStringLiteral("detail"), detail}, {QStringLiteral("log"), log}};
    QStringList report;
    if (t) {
        const QString cause = startupCauseText(*t, diagnosis);
        const QString message = failureText(*t, failure);
        properties.insert(QStringLiteral("heading"), t->startupErrorTitle());
        properties.insert(QStringLiteral("cause"), cause);
        properties.insert(QStringLiteral("message"), message);
        properties.insert(QStringLiteral("quitText"), t->startupErrorQuit());
        properties.insert(QStringLiteral("copyText"), t->startupErrorCopyLog());
        properties.insert(QStringLiteral("copiedText"), t->startupErrorLogCopied());
        properties.insert(QStringLiteral("rightToLeft"), rightToLeft);
        // The hint goes in only beside a command; fixCommand itself is set below in either case,
        // possibly empty.
        if (!diagnosis.fixCommand.isEmpty())
            properties.insert(QStringLiteral("fixHint"), t->startupErrorFixHint());
        report << t->startupErrorTitle() << cause << message;
    }
    properties.insert(QStringLiteral("fixCommand"), diagnosis.fixCommand);
    report << diagnosis.fixCommand << detail;
    // When both texts are equal, the report carries them once.
    if (log != detail)
        report << log;
    // A null QString equals an empty one, so this drops every empty part. With no cause and no
    // command, the report is title, message and detail, without stray blank lines between them.
    report.removeAll(QString());
    properties.insert(QStringLiteral("report"), report.join(QStringLiteral("\n\n")));
    return properties;
}

} // namespace quillavar
