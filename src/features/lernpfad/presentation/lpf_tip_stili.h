#pragma once

#include <QColor>
#include <QString>

class AppTheme;
class LernpfadAdim;

/** The icon (a Material icon name) of a step type; \a kelimeDersi marks a vocabulary lesson. */
QString lpfTipIkonu(const QString &adimTipi, bool kelimeDersi);

/** The colour of a step type in \a theme; \a kelimeDersi marks a vocabulary lesson. */
QColor lpfTipRengi(const AppTheme &theme, const QString &adimTipi, bool kelimeDersi);

/** The colour of \a adim's type; a lesson whose `dersTip` is "kelime" is a vocabulary lesson. */
QColor lpfTipRengi(const AppTheme &theme, const LernpfadAdim &adim);
