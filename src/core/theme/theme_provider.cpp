/*
 * Decides whether the dark theme applies by combining the stored mode with a probe of the desktop.
 * load() reads the mode from the preferences, setThemeMode() changes and writes it, and the event
 * filter repeats the probe when the application palette changes. The cached probe result counts
 * only in System mode, and changed() tells listeners to read the outcome again.
 */
#include "core/theme/theme_provider.h"

#include "platform/prefs/preference_store.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPalette>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcTheme, "quillavar.theme")

namespace {
const QString kThemeModeKey = QStringLiteral("themeMode");
} // namespace

ThemeProvider::ThemeProvider(PreferenceStore &prefs, SystemDarkProbe systemIsDark, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_systemIsDark(systemIsDark ? std::move(systemIsDark) : SystemDarkProbe(&platformPrefersDark))
{
    // Calling an empty std::function throws, so the initialiser above has already put the platform
    // probe in its place.
    m_systemDark = m_systemIsDark();
    // A desktop that switches between light and dark changes the application
    // palette; Qt 6.4 has no colour-scheme signal of its own.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool ThemeProvider::effectiveDark() const
{
    return m_mode == ThemeMode::Dark || (m_mode == ThemeMode::System && m_systemDark);
}

void ThemeProvider::load()
{
    _loadThemePreference();
}

void ThemeProvider::_loadThemePreference()
{
    // The store is read synchronously, so the load completes at once.
    int index = 0;
    // A missing key leaves index 0, System, and still notifies. A stored value that is unreadable
    // or out of range, such as 3, returns with the mode untouched and no signal.
    if (m_prefs.contains(kThemeModeKey)) {
        const std::optional<int> stored = m_prefs.getInt(kThemeModeKey);
        // The upper bound follows the last ThemeMode value; a new mode needs it raised, or its
        // stored index is ignored.
        if (!stored || *stored < 0 || *stored > 2) {
            qCDebug(lcTheme) << "Ignoring stored theme mode" << m_prefs.value(kThemeModeKey);
            return;
        }
        index = *stored;
    }
    m_mode = static_cast<ThemeMode>(index);
    Q_EMIT changed();
}

QCoro::Task<void> ThemeProvider::setThemeMode(ThemeMode mode)
{
    // A QCoro task runs at once up to its first suspension, so callers that drop the task still
    // get the new mode and the signal within the call.
    m_mode = mode;
    Q_EMIT changed();
    try {
        co_await m_prefs.setInt(kThemeModeKey, static_cast<int>(mode));
    } catch (const PreferenceWriteError &error) {
        // The mode holds for this run even though it could not be kept.
        qCWarning(lcTheme) << "Theme mode not stored:" << error.what();
    }
}

void ThemeProvider::changeThemeMode(ThemeMode mode)
{
    setThemeMode(mode);
}

void ThemeProvider::toggleTheme()
{
    // In System mode effectiveDark() below rests on this cached value, so it is refreshed first.
    // System on a dark desktop then becomes Light.
    m_systemDark = m_systemIsDark();
    // Not awaited: setThemeMode notifies at once and never throws.
    setThemeMode(effectiveDark() ? ThemeMode::Light : ThemeMode::Dark);
}

bool ThemeProvider::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees events of other objects too, hence the test on
    // watched.
    if (watched == QCoreApplication::instance()
        && event->type() == QEvent::ApplicationPaletteChange) {
        const bool dark = m_systemIsDark();
        if (dark != m_systemDark) {
            // The cache is updated in every mode so that a later return to System starts from the
            // right value.
            m_systemDark = dark;
            if (m_mode == ThemeMode::System)
                Q_EMIT changed();
        }
    }
    // The base class returns false, so the event is only observed and still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

bool ThemeProvider::platformPrefersDark()
{
#ifdef Q_OS_LINUX
    // A non-empty GTK_THEME settles the matter either way: "Adwaita:dark" gives true, and
    // "Adwaita" gives false without reading the settings file.
    const QByteArray gtkTheme = qgetenv("GTK_THEME");
    if (!gtkTheme.isEmpty())
        return gtkTheme.toLower().contains("dark");
    QFile settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   + QStringLiteral("/gtk-3.0/settings.ini"));
    if (settings.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!settings.atEnd()) {
            const QByteArray line = settings.readLine().trimmed().toLower();
            const qsizetype eq = line.indexOf('=');
            // Blank lines and section headers such as "[Settings]" have no equals sign.
            if (eq < 0)
                continue;
            const QByteArray key = line.left(eq).trimmed();
            const QByteArray value = line.mid(eq + 1).trimmed();
            if (key == "gtk-application-prefer-dark-theme" && (value == "1" || value == "true"))
                return true;
            if (key == "gtk-theme-name" && value.contains("dark"))
                return true;
        }
    }
#endif
    // The settings file can only answer yes; otherwise the palette decides, and that needs a GUI
    // application.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    // Lightness runs from 0 to 255: a window colour of #303030 has 48 and counts as dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}
