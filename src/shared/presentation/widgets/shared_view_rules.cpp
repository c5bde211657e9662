/*
 * Computes small display values from the arguments alone, keeping no state, so QML can call each
 * function in any order; the two text direction helpers only pass their work on to the yon
 * functions.
 */
#include "shared/presentation/widgets/shared_view_rules.h"

#include "shared/presentation/yon_metni.h"

#include <algorithm>

SharedViewRules::SharedViewRules(QObject *parent) : QObject(parent) {}

double SharedViewRules::stepProgress(int step, int total)
{
    if (total <= 0)
        return 1;
    // Steps count from zero, so step 0 of 4 already fills 0.25 and step 3 fills the bar.
    return std::clamp((double(step) + 1) / total, 0.0, 1.0);
}

double SharedViewRules::gameBarProgress(int current, int total)
{
    if (total < 1)
        return 0;
    return std::clamp(double(current) / total, 0.0, 1.0);
}

QString SharedViewRules::layoutKind(double width)
{
    if (width >= kDesktopWidth)
        return QStringLiteral("desktop");
    if (width >= kTabletWidth)
        return QStringLiteral("tablet");
    return QStringLiteral("mobile");
}

double SharedViewRules::spinnerStroke(double size)
{
    return size >= 24 ? 3 : 2;
}

QString SharedViewRules::leftToRight(const QString &text)
{
    return yon::soldanSaga(text);
}

QString SharedViewRules::mixedLine(const QString &text, bool rightToLeft)
{
    return yon::karisikSatir(text, rightToLeft);
}

double SharedViewRules::letterSpacing(const QString &text, double spacing)
{
    // A single character of a joined script drops the spacing for the whole text, even when the
    // rest is Latin.
    for (const QChar c : text) {
        switch (c.script()) {
        case QChar::Script_Arabic:
        case QChar::Script_Syriac:
        case QChar::Script_Nko:
        case QChar::Script_Mongolian:
            return 0;
        default:
            break;
        }
    }
    return spacing;
}
