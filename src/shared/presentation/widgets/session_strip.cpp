/*
 * Works out what a strip of session figures shows and in which colours. fromMap() turns a QML map
 * into SessionStripData, sessionStripView() derives the view from it without keeping state, and
 * build() flattens that view into a map for QML, adding ink colours chosen to read on the blended
 * ground. The right side holds the question number and, unless numberOnly is set, the session's
 * results; the left side depends on the mode and on which optional values are present.
 */
#include "shared/presentation/widgets/session_strip.h"

#include "core/theme/color_contrast.h"
#include "shared/presentation/question_views/layout_theme_helper.h"
#include "shared/presentation/yuzde_metni.h"

#include <algorithm>
#include <cmath>

namespace {

QColor alpha(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

template<typename T>
std::optional<T> optionalOf(const QVariantMap &m, const char *key)
{
    // A missing key and a null value both mean absent. A present value that cannot be converted
    // becomes T's default, so non-numeric text under an int key counts as 0.
    const QVariant v = m.value(QLatin1String(key));
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.value<T>();
}

/** Items for the view; `ink` is the item's colour in a tone that reads on \a ground. */
QVariantList itemsToVariant(const QList<SessionStripItem> &items, const QColor &ground)
{
    QVariantList out;
    for (const SessionStripItem &i : items)
        out.append(QVariantMap{{QStringLiteral("icon"), i.icon},
                               {QStringLiteral("text"), i.text},
                               {QStringLiteral("color"), i.color},
                               {QStringLiteral("ink"), color_contrast::readableTone(i.color, ground)}});
    return out;
}

} // namespace

SessionStripData SessionStripData::fromMap(const QVariantMap &m)
{
    SessionStripData d;
    // A missing or unknown mode name counts as serbest.
    d.mode = calismaModuOf(m.value(QStringLiteral("mode")).toString()).value_or(CalismaModu::serbest);
    d.questionNo = m.value(QStringLiteral("questionNo")).toInt();
    d.correctCount = m.value(QStringLiteral("correctCount")).toInt();
    d.wrongCount = m.value(QStringLiteral("wrongCount")).toInt();
    d.poolTotal = optionalOf<int>(m, "poolTotal");
    d.poolAnswered = optionalOf<int>(m, "poolAnswered");
    d.poolAccuracy = optionalOf<double>(m, "poolAccuracy");
    d.label = optionalOf<QString>(m, "label");
    d.stageBlock = optionalOf<QString>(m, "stageBlock");
    d.stageNo = optionalOf<int>(m, "stageNo");
    d.stageCount = optionalOf<int>(m, "stageCount");
    d.mastery = optionalOf<double>(m, "mastery");
    d.threshold = optionalOf<int>(m, "threshold");
    d.shownPercent = optionalOf<int>(m, "shownPercent");
    d.isLoading = m.value(QStringLiteral("isLoading")).toBool();
    d.numberOnly = m.value(QStringLiteral("numberOnly")).toBool();
    return d;
}

QColor sessionStripAccuracyColor(double ratio, bool onDark)
{
    // Both limits are inclusive, and the ratio is on a 0..1 scale. sessionStripView() also passes
    // 1.0 and 0.0 to get its plain success and error colours.
    if (ratio >= 0.8)
        return onDark ? QColor(0x06D6A0) : QColor(0x43A047);
    if (ratio >= 0.5)
        return onDark ? QColor(0xFFB703) : QColor(0xFB8C00);
    return onDark ? QColor(0xE57373) : QColor(0xE53935);
}

int sessionStripRound(double value)
{
    // Halves go away from zero, so 62.5 gives 63.
    return int(std::lround(value));
}

SessionStripView sessionStripView(const SessionStripData &d, bool onDark, const AppTheme &theme)
{
    const ColorScheme &s = theme.scheme;
    const QColor onSurface = onDark ? alpha(Qt::white, 0.95) : s.onSurface;
    const QColor success = sessionStripAccuracyColor(1.0, onDark);
    const QColor error = sessionStripAccuracyColor(0.0, onDark);

    SessionStripView v;
    v.background = onDark ? alpha(Qt::white, 0.12) : alpha(s.surfaceContainerHighest, 0.6);
    v.outline = onDark ? alpha(Qt::white, 0.18) : alpha(s.outlineVariant, 0.5);
    v.muted = onDark ? alpha(Qt::white, 0.60) : s.onSurfaceVariant;

    const SessionStripItem number{QStringLiteral("help_outline_rounded"), QStringLiteral("#") + QString::number(d.questionNo),
                                  s.primary};
    v.rightItems.append(number);
    if (!d.numberOnly) {
        // The question number is the divisor, and numbers below 1 give 0 instead of a division by
        // zero. Three correct at question 4 make 0.75, shown as 75 in the middle colour.
        const double accuracy = d.questionNo < 1 ? 0.0 : double(d.correctCount) / d.questionNo;
        v.rightItems.append({QStringLiteral("check_circle_rounded"), QString::number(d.correctCount), success});
        v.rightItems.append({QStringLiteral("cancel_rounded"), QString::number(d.wrongCount), error});
        // A given sessionPercent replaces only the figure; the colour still follows the computed
        // accuracy.
        const int percent = d.sessionPercent ? *d.sessionPercent : sessionStripRound(accuracy * 100);
        v.rightItems.append({QStringLiteral("percent_rounded"), QString::number(percent),
                             sessionStripAccuracyColor(accuracy, onDark)});
    }

    const bool hasLabel = d.label && !d.label->isEmpty();
    if (d.mode != CalismaModu::rehberli) {
        // First match wins: loading hides the pool figures, these need a positive total and a
        // known accuracy, and the label comes last. With none of them the left side stays empty.
        if (d.isLoading) {
            v.leftItems.append({QString(), QStringLiteral("…"), v.muted});
        } else if (d.poolTotal.value_or(0) > 0 && d.poolAccuracy) {
            v.leftItems.append({QStringLiteral("inventory_2_outlined"),
                                QString::number(d.poolAnswered.value_or(0)) + QLatin1Char('/') + QString::number(*d.poolTotal),
                                onSurface});
            // An index into leftItems, here the percent item appended next. With 12 of 40 answered
            // at 0.6 the items read 12/40 and 60.
            v.dotBefore = 1;
            v.leftItems.append({QStringLiteral("percent_rounded"), QString::number(sessionStripRound(*d.poolAccuracy * 100)),
                                sessionStripAccuracyColor(*d.poolAccuracy, onDark)});
        } else if (hasLabel) {
            v.leftItems.append({QStringLiteral("analytics_outlined"), *d.label, onSurface});
        }
    } else if (!d.stageBlock && !d.stageNo && !d.shownPercent && !d.mastery && hasLabel) {
        // The label stands in only when there is no stage or progress value; stageCount or
        // threshold alone do not prevent it.
        v.leftItems.append({QStringLiteral("analytics_outlined"), *d.label, onSurface});
    } else {
        if (d.stageBlock) {
            v.chipText = *d.stageBlock;
            v.chipColor = s.primary;
            v.chipBackground = alpha(s.primary, onDark ? 0.25 : 0.12);
        }
        // Without both numbers no stage item is added, and dotBefore below becomes 0 instead of 1.
        if (d.stageNo && d.stageCount)
            v.leftItems.append({QStringLiteral("flag_outlined"),
                                QString::number(*d.stageNo) + QLatin1Char('/') + QString::number(*d.stageCount), onSurface});
        v.dotBefore = int(v.leftItems.size());
        const int threshold = d.threshold.value_or(80);
        // Once shownPercent is given, the goal is 100 and neither mastery nor threshold is used.
        if (d.shownPercent) {
            v.leftItems.append({QStringLiteral("trending_up_rounded"),
                                yuzde::metin(*d.shownPercent) + QStringLiteral(" → ") + yuzde::metin(100),
                                *d.shownPercent >= 100 ? success : onSurface});
        } else {
            // Mastery is on a 0..100 scale here, unlike poolAccuracy. The text is clamped and
            // rounded but the colour compares the raw value: 79.6 against 80 shows 80 without the
            // success colour.
            const double mastery = d.mastery.value_or(0);
            v.leftItems.append({QStringLiteral("trending_up_rounded"),
                                yuzde::metin(sessionStripRound(std::clamp(mastery, 0.0, 100.0))) + QStringLiteral(" → ")
                                    + yuzde::metin(threshold),
                                mastery >= threshold ? success : onSurface});
        }
    }
    // A chip alone is enough to count as left content.
    v.hasLeft = !v.leftItems.isEmpty() || !v.chipText.isEmpty();
    return v;
}

SessionStripModel::SessionStripModel(QObject *parent)
    : QObject(parent)
{
}

QVariantMap SessionStripModel::build(const QVariant &data, bool onDark, const AppTheme &theme)
{
    // The variant is expected to hold a SessionStripData, such as fromMap() returns.
    const SessionStripView v = sessionStripView(data.value<SessionStripData>(), onDark, theme);
    // What the strip's translucent box lies on: the page, or the quiz game's violet backdrop (taken at
    // the middle of its gradient, lighter than the top where the strip stands, so the ink reads there).
    const QColor ground = color_contrast::over(
        v.background, onDark ? LayoutThemeHelper::quizGameBackground(theme.dark).at(1) : theme.scaffoldBackground);
    // The chip lies on the strip's box, so the blending goes in that order: box over page, then
    // chip over the result. The chip's ink is chosen against this colour, the items' inks against
    // the box alone.
    const QColor chipGround = color_contrast::over(v.chipBackground, ground);
    return {{QStringLiteral("background"), v.background},
            {QStringLiteral("outline"), v.outline},
            {QStringLiteral("muted"), v.muted},
            {QStringLiteral("hasLeft"), v.hasLeft},
            {QStringLiteral("chipText"), v.chipText},
            {QStringLiteral("chipColor"), v.chipColor},
            {QStringLiteral("chipInk"), v.chipText.isEmpty() ? v.chipColor : color_contrast::readableTone(v.chipColor, chipGround)},
            {QStringLiteral("chipBackground"), v.chipBackground},
            {QStringLiteral("leftItems"), itemsToVariant(v.leftItems, ground)},
            {QStringLiteral("dotBefore"), v.dotBefore},
            {QStringLiteral("rightItems"), itemsToVariant(v.rightItems, ground)}};
}

QVariant SessionStripModel::fromMap(const QVariantMap &map)
{
    return QVariant::fromValue(SessionStripData::fromMap(map));
}
