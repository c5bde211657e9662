#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

class PreferenceStore;

/** The user's theme choice: follow the operating system, or always light, or always dark. */
class ThemeProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ThemeProvider is owned by the application state")
    Q_PROPERTY(ThemeMode themeMode READ themeMode NOTIFY changed)
    /** Whether to show the dark theme now: dark mode, or system mode on a dark desktop. */
    Q_PROPERTY(bool effectiveDark READ effectiveDark NOTIFY changed)
public:
    /** The stored index of each mode is its value. */
    enum class ThemeMode { System = 0, Light = 1, Dark = 2 };
    Q_ENUM(ThemeMode)

    /** Answers whether the operating system currently shows a dark appearance. */
    using SystemDarkProbe = std::function<bool()>;

    /** \a systemIsDark defaults to platformPrefersDark(). */
    explicit ThemeProvider(PreferenceStore &prefs, SystemDarkProbe systemIsDark = {},
                           QObject *parent = nullptr);

    ThemeMode themeMode() const { return m_mode; }
    bool effectiveDark() const;

    /** Reads the stored mode; the owner calls it once after construction. */
    void load();

    /** Makes \a mode current, notifies, then stores it; a failed write is logged, the mode kept. */
    QCoro::Task<void> setThemeMode(ThemeMode mode);

    /** Starts setThemeMode from a view (the settings screen's choice). */
    Q_INVOKABLE void changeThemeMode(ThemeProvider::ThemeMode mode);

    /** Switches to the explicit opposite of what is shown now (never back to system). */
    Q_INVOKABLE void toggleTheme();

    /**
     * The desktop's light/dark setting as far as Qt 6.4 exposes it: on Linux
     * GTK_THEME or the GTK settings' dark preference, otherwise the lightness
     * of the application palette's window colour.
     */
    static bool platformPrefersDark();

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _loadThemePreference();

    PreferenceStore &m_prefs;
    SystemDarkProbe m_systemIsDark;
    bool m_systemDark = false;
    ThemeMode m_mode = ThemeMode::System;
};
