/*
 * Blends the drawn theme from one AppTheme to the other whenever the provider's effective darkness
 * flips. The provider's changed signal leads to follow(), which sets both ends and starts a 0-to-1
 * animation whose ticks rewrite m_current and emit currentChanged. The contrast queries go
 * straight to color_contrast and use none of that state.
 */
#include "core/theme/theme_controller.h"

#include "core/theme/color_contrast.h"

#include <QVariantAnimation>

// m_current is chosen from m_dark, so m_dark must stay declared before it in the class.
ThemeController::ThemeController(ThemeProvider *provider, QObject *parent)
    : QObject(parent)
    , m_provider(provider)
    , m_dark(provider && provider->effectiveDark())
    , m_current(m_dark ? AppTheme::darkTheme() : AppTheme::lightTheme())
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kAnimationMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_current = m_from.lerp(m_to, value.toDouble());
        Q_EMIT currentChanged();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_current = m_to;
        Q_EMIT currentChanged();
    });
    if (provider)
        connect(provider, &ThemeProvider::changed, this, &ThemeController::follow);
}

void ThemeController::follow()
{
    const bool dark = m_provider && m_provider->effectiveDark();
    // The provider also signals when only the mode differs, as from System to Dark on a dark
    // desktop; no fade starts then.
    if (dark == m_dark)
        return;
    m_dark = dark;
    // A switch during a switch starts from what is on screen now.
    m_animation->stop();
    // Stopping before the end emits no finished signal, so m_current still holds the partly
    // blended theme here, not the old target.
    m_from = m_current;
    m_to = dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
    Q_EMIT darkChanged();
    m_animation->start();
}

QColor ThemeController::readableOn(const QColor &background) const
{
    return color_contrast::readableOn(background);
}

QColor ThemeController::readableOnGradient(const QColor &from, const QColor &to) const
{
    return color_contrast::readableOn(from, to);
}

QColor ThemeController::readableTone(const QColor &color, const QColor &background) const
{
    return color_contrast::readableTone(color, background);
}
