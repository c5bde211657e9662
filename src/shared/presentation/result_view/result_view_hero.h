#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/** How an answer went, by its score: 10 correct, 7 to 9 partly correct, below 7 incorrect. */
class AnswerStatusNs
{
    Q_GADGET
public:
    enum class AnswerStatus { correct, partiallyCorrect, incorrect };
    Q_ENUM(AnswerStatus)
};
using AnswerStatus = AnswerStatusNs::AnswerStatus;

/** The status of a score. */
AnswerStatus answerStatusOf(int score);
/** "AnswerStatus." followed by the value's name. */
QString answerStatusText(AnswerStatus status);

/** The values the result panel derives once from its inputs. */
struct ResultViewDerived
{
    AnswerStatus status = AnswerStatus::incorrect;
    int stars = 0;
    /** The item's average after this answer, not clamped. */
    double newAverage = 0;
    double ringFraction = 0;
    int ringPercent = 0;
    /** "avg" (the item had answers before) or "this" (first answer). */
    QString ringLabelKey;
    /** +1 improved, 0 stable, −1 decreased; 0 for a first answer. */
    int trend = 0;
};

/** The derived values for \a score, the earlier answers and the score that enters the average. */
ResultViewDerived resultViewDerived(int score, int previousCount, double previousAverage, int averagedScore);

/**
 * The state of one result panel: its inputs (set once, when the panel is made) and the
 * values derived from them.
 */
class ResultViewHeroState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int score READ score WRITE setScore NOTIFY changed)
    Q_PROPERTY(int previousCount READ previousCount WRITE setPreviousCount NOTIFY changed)
    Q_PROPERTY(double previousAverage READ previousAverage WRITE setPreviousAverage NOTIFY changed)
    Q_PROPERTY(int averagedScore READ averagedScore WRITE setAveragedScore NOTIFY changed)
    /** 0 correct, 1 partly correct, 2 incorrect. */
    Q_PROPERTY(int status READ status NOTIFY changed)
    Q_PROPERTY(int stars READ stars NOTIFY changed)
    Q_PROPERTY(double newAverage READ newAverage NOTIFY changed)
    Q_PROPERTY(double ringFraction READ ringFraction NOTIFY changed)
    Q_PROPERTY(int ringPercent READ ringPercent NOTIFY changed)
    Q_PROPERTY(QString ringLabelKey READ ringLabelKey NOTIFY changed)
    Q_PROPERTY(int trend READ trend NOTIFY changed)
    /** The earlier average with exactly one decimal. */
    Q_PROPERTY(QString previousAverageText READ previousAverageText NOTIFY changed)
    /** The new average with exactly one decimal. */
    Q_PROPERTY(QString newAverageText READ newAverageText NOTIFY changed)
    /** The interface language writes the percent sign before the number ("%82"). */
    Q_PROPERTY(bool percentSignFirst READ percentSignFirst NOTIFY changed)

public:
    explicit ResultViewHeroState(QObject *parent = nullptr);

    int score() const { return m_score; }
    void setScore(int v);
    int previousCount() const { return m_previousCount; }
    void setPreviousCount(int v);
    double previousAverage() const { return m_previousAverage; }
    void setPreviousAverage(double v);
    int averagedScore() const { return m_averagedScore; }
    void setAveragedScore(int v);

    int status() const { return int(m_derived.status); }
    int stars() const { return m_derived.stars; }
    double newAverage() const { return m_derived.newAverage; }
    double ringFraction() const { return m_derived.ringFraction; }
    int ringPercent() const { return m_derived.ringPercent; }
    QString ringLabelKey() const { return m_derived.ringLabelKey; }
    int trend() const { return m_derived.trend; }
    QString previousAverageText() const;
    QString newAverageText() const;
    bool percentSignFirst() const;

    /** The articles joined for the article dialog: "der / das". */
    Q_INVOKABLE static QString articleList(const QStringList &artikeller);

Q_SIGNALS:
    void changed();

private:
    void update();

    int m_score = 0;
    int m_previousCount = 0;
    double m_previousAverage = 0;
    int m_averagedScore = 0;
    ResultViewDerived m_derived;
};

/**
 * The master timeline of the result panel as pure functions of the master value m (0..1
 * over 1600 ms); the panel's pieces compute their frame from them.
 */
class ResultTimeline : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ResultTimeline(QObject *parent = nullptr);

    /** The linear progress of m over [begin, end], end first clamped to [begin + 0.001, 1]. */
    Q_INVOKABLE static double interval(double m, double begin, double end);
    Q_INVOKABLE static double easeOut(double t);
    Q_INVOKABLE static double easeIn(double t);
    Q_INVOKABLE static double easeOutCubic(double t);
    /** 0 at t ≤ 0, 1 at t ≥ 1, else 1 + 2.70158 (t − 1)³ + 1.70158 (t − 1)²: overshoots to 1.1. */
    Q_INVOKABLE static double easeOutBack(double t);
    /** Horizontal offset of an incorrect answer's panel: 5 sin(5πu) sin(πu), u over 0.1–0.45. */
    Q_INVOKABLE static double shakeOffset(double m);
    /** The score shown while counting up over 0.1–0.4. */
    Q_INVOKABLE static int shownScore(double m, int score);
    /** The punch of the score over 0.4–0.55: 1 + 0.16 sin(π (m − 0.4) / 0.15). */
    Q_INVOKABLE static double punchScale(double m);
    /** The ring's arc over 0.4–0.85 on the ease-out-cubic curve. */
    Q_INVOKABLE static double ringValue(double m, double fraction);
    /** The percentage written in the ring over 0.4–0.85. */
    Q_INVOKABLE static int shownPercent(double m, int percent);
    /** The strength s of the score's glow for the glow value g: (sin(πg) + 1) / 2. */
    Q_INVOKABLE static double glowStrength(double g);

    /** Drag per frame and gravity (pixels per frame²) of the confetti. */
    static constexpr double kConfettiDrag = 0.05;
    static constexpr double kConfettiGravity = 0.35;
    /**
     * Where a confetti particle blown with velocity (\a vx, \a vy) pixels per frame is after
     * \a frames frames (60 per second), slowed by drag and pulled down by gravity.
     */
    Q_INVOKABLE static QPointF confettiPosition(double vx, double vy, double frames);
};
