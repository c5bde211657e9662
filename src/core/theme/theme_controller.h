#pragma once

#include "core/theme/app_theme.h"
#include "core/theme/theme_provider.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

/** Gives the views the theme to draw with, cross-fading when light and dark change places. */
class ThemeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ThemeController is owned by the application state")
    /** The theme of this frame: during a switch, part of the way from the old theme to the new. */
    Q_PROPERTY(AppTheme current READ current NOTIFY currentChanged)
    /** Whether the dark theme is the target (also while the switch is still animating). */
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    /** The family name of the Material icon font. */
    Q_PROPERTY(QString iconFont READ iconFont CONSTANT)
    Q_PROPERTY(ThemeProvider *provider READ provider CONSTANT)
public:
    /** How long a switch between light and dark takes. */
    static constexpr int kAnimationMs = 200;

    /** Without a provider the light theme stays. */
    explicit ThemeController(ThemeProvider *provider, QObject *parent = nullptr);

    const AppTheme &current() const { return m_current; }
    bool dark() const { return m_dark; }
    QString iconFont() const { return iconFontFamily(); }
    static QString iconFontFamily() { return QStringLiteral("Material Icons"); }
    ThemeProvider *provider() const { return m_provider; }

    /** White or near-black, whichever reads better on \a background (text on a coloured fill). */
    Q_INVOKABLE QColor readableOn(const QColor &background) const;
    /** White or near-black, whichever reads on the whole of a gradient from \a from to \a to. */
    Q_INVOKABLE QColor readableOnGradient(const QColor &from, const QColor &to) const;
    /** \a color, or the nearest tone of its hue that reads as text on \a background. */
    Q_INVOKABLE QColor readableTone(const QColor &color, const QColor &background) const;

Q_SIGNALS:
    void currentChanged();
    void darkChanged();

private:
    void follow();

    QPointer<ThemeProvider> m_provider;
    bool m_dark = false;
    AppTheme m_current;
    AppTheme m_from;
    AppTheme m_to;
    QVariantAnimation *m_animation;
};
