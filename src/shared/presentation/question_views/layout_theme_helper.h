#pragma once

#include "core/theme/app_theme.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/** The look of a question screen: the app's own, the quiz game, or immersion; stored by name. */
class SoruGorunumTuruNs
{
    Q_GADGET
public:
    enum class SoruGorunumTuru { klasik, quizGame, immersion };
    Q_ENUM(SoruGorunumTuru)
};
using SoruGorunumTuru = SoruGorunumTuruNs::SoruGorunumTuru;

QString soruGorunumTuruAdi(SoruGorunumTuru look);
std::optional<SoruGorunumTuru> soruGorunumTuruOf(const QString &name);

/** The themes of the question looks, derived from the screen's current theme. */
namespace LayoutThemeHelper {

/** \a theme itself for `klasik`, else the quiz or the immersion theme built from it. Pure. */
AppTheme buildLayoutTheme(SoruGorunumTuru look, const AppTheme &theme);

AppTheme quizTheme(const AppTheme &theme);
AppTheme immersionTheme(const AppTheme &theme);

/** The immersion page background by the current theme's brightness: #F5EFE0 or #1A1612. */
QColor immersionPageBackground(bool dark);
/** The outline of the immersion paper card: #D4C8B0 or #3A2F24. */
QColor immersionPaperOutline(bool dark);
/** The quiz game's vertical background gradient, top to bottom. */
QList<QColor> quizGameBackground(bool dark);

} // namespace LayoutThemeHelper

/** The look colours for the page shells' QML. */
class LayoutTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit LayoutTheme(QObject *parent = nullptr);

    Q_INVOKABLE static QColor immersionPageBackground(bool dark);
    Q_INVOKABLE static QColor immersionPaperOutline(bool dark);
    /** Three colours, top to bottom. */
    Q_INVOKABLE static QVariantList quizGameBackground(bool dark);
};
