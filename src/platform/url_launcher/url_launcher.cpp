/*
 * Gates links before they leave the application: openExternal() asks isLaunchable() first and
 * calls the stored opener only for a link that passes. The opener's own answer is then the result.
 */
#include "platform/url_launcher/url_launcher.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUrlLauncher, "quillavar.url_launcher")

UrlLauncher::UrlLauncher(Opener opener, QObject *parent)
    : QObject(parent)
    , m_opener(opener ? std::move(opener) : Opener([](const QUrl &url) { return QDesktopServices::openUrl(url); }))
{
}

bool UrlLauncher::isLaunchable(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
        return !url.host().isEmpty();
    return scheme == QStringLiteral("mailto");
}

bool UrlLauncher::openExternal(const QUrl &url)
{
    // Other schemes (file:, custom handlers) would let a link from content
    // open local files or programs.
    if (!isLaunchable(url)) {
        qCWarning(lcUrlLauncher) << "Refusing to open a link of scheme" << url.scheme();
        return false;
    }
    return m_opener(url);
}
