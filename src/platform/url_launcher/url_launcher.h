#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

/** Opens web links in the user's external browser. */
class UrlLauncher : public QObject
{
    Q_OBJECT
public:
    /** Hands a URL to the system; true when the system took it. */
    using Opener = std::function<bool(const QUrl &)>;

    /** An empty \a opener uses QDesktopServices. */
    explicit UrlLauncher(Opener opener = {}, QObject *parent = nullptr);

    /** Opens \a url when it is an http(s) or mailto link; anything else is refused and false. */
    Q_INVOKABLE bool openExternal(const QUrl &url);

    static bool isLaunchable(const QUrl &url);

private:
    Opener m_opener;
};
