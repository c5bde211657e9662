#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The derived values of the small shared views, for their QML and their tests. */
class SharedViewRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SharedViewRules(QObject *parent = nullptr);

    /** Width from which the tablet and the desktop builders are used. */
    static constexpr double kTabletWidth = 600;
    static constexpr double kDesktopWidth = 1024;

    /** Wizard step bar: (step + 1) / total clamped to 0..1; full for a total of 0 or less. */
    Q_INVOKABLE static double stepProgress(int step, int total);
    /** Quiz game bar: current / total clamped to 0..1 when total ≥ 1, else 0. */
    Q_INVOKABLE static double gameBarProgress(int current, int total);
    /** "desktop" from 1024 wide, "tablet" from 600, "mobile" below. */
    Q_INVOKABLE static QString layoutKind(double width);
    /** Stroke of the loading spinner: 3 from size 24 up, 2 below. */
    Q_INVOKABLE static double spinnerStroke(double size);
    /** \a text isolated as left-to-right inside a line of either direction (a German sentence in Arabic). */
    Q_INVOKABLE static QString leftToRight(const QString &text);
    /**
     * A line that may mix both directions ("Präsens وPräteritum …", a German lesson title) as the
     * interface reads it: from the right when \a rightToLeft, with only its Latin runs isolated as
     * left-to-right; unchanged in a left-to-right interface.
     */
    Q_INVOKABLE static QString mixedLine(const QString &text, bool rightToLeft);
    /**
     * The letter spacing for a spaced-out label of \a text: \a spacing, but none for a text in a
     * joined script (Arabic), whose letters spacing would pull apart.
     */
    Q_INVOKABLE static double letterSpacing(const QString &text, double spacing);
};
