#pragma once

#include "core/theme/app_theme.h"
#include "shared/domain/calisma_modu.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

/** What the session strip above a question shows. */
struct SessionStripData
{
    CalismaModu mode = CalismaModu::serbest;
    /** Questions answered in this session. */
    int questionNo = 0;
    int correctCount = 0;
    int wrongCount = 0;
    /**
     * The session's accuracy in percent as the exercise states it elsewhere on its screen (the
     * grammar drills round their shares down); none: correctCount / questionNo, rounded.
     */
    std::optional<int> sessionPercent;
    // Free mode: the selected pool.
    std::optional<int> poolTotal;
    std::optional<int> poolAnswered;
    std::optional<double> poolAccuracy;
    /** A short status text for when there are no numbers to show. */
    std::optional<QString> label;
    // Guided mode: the active stage.
    std::optional<QString> stageBlock;
    std::optional<int> stageNo;
    std::optional<int> stageCount;
    /** Mastery of the active stage, 0..100. */
    std::optional<double> mastery;
    /** The mastery that passes the stage; 80 when none is given. */
    std::optional<int> threshold;
    /** Progress towards the threshold in percent, when the exercise computes one. */
    std::optional<int> shownPercent;
    bool isLoading = false;
    bool numberOnly = false;

    static SessionStripData fromMap(const QVariantMap &map);
};
Q_DECLARE_METATYPE(SessionStripData)

/** One item of the strip: an icon and a text in a colour. */
struct SessionStripItem
{
    QString icon;
    QString text;
    QColor color;
};

/** The strip as drawn: its colours, left part (optional chip, items, dot) and right part. */
struct SessionStripView
{
    QColor background;
    QColor outline;
    QColor muted;
    bool hasLeft = false;
    /** The guided chip with the stage block; empty when none. */
    QString chipText;
    QColor chipColor;
    QColor chipBackground;
    QList<SessionStripItem> leftItems;
    /** Index in leftItems before which a dot is drawn; −1: no dot. */
    int dotBefore = -1;
    QList<SessionStripItem> rightItems;
};

/** Success from 0.8, warning from 0.5, error below, in the strip's palette. */
QColor sessionStripAccuracyColor(double ratio, bool onDark);
/** Rounded to the nearest integer, halves away from zero. */
int sessionStripRound(double value);

SessionStripView sessionStripView(const SessionStripData &data, bool onDark, const AppTheme &theme);

/** The session strip's view for its QML. */
class SessionStripModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SessionStripModel(QObject *parent = nullptr);

    /** The view of \a data (a SessionStripData) as a map. */
    Q_INVOKABLE static QVariantMap build(const QVariant &data, bool onDark, const AppTheme &theme);
    Q_INVOKABLE static QVariant fromMap(const QVariantMap &map);
};
