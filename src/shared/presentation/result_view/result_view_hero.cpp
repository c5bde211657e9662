/*
 * Derives what a result panel shows from a score and the item's earlier average, and computes the
 * panel's animation frames. The state object keeps the four inputs and passes them through one
 * pure function after each change, so its getters only read the stored result. The timeline
 * functions hold no state: a frame depends on the arguments alone, so frames may be asked for in
 * any order.
 */
#include "shared/presentation/result_view/result_view_hero.h"

#include "shared/domain/enum_names.h"
#include "shared/presentation/sayi_metni.h"
#include "shared/presentation/yuzde_metni.h"

#include <algorithm>
#include <cmath>

namespace {
// Averages come from divisions; a difference that is 0.01 on paper must stay "stable".
constexpr double kTrendEpsilon = 1e-9;
constexpr double kPi = 3.14159265358979323846;
} // namespace

AnswerStatus answerStatusOf(int score)
{
    if (score >= 10)
        return AnswerStatus::correct;
    if (score >= 7)
        return AnswerStatus::partiallyCorrect;
    return AnswerStatus::incorrect;
}

QString answerStatusText(AnswerStatus status)
{
    return QStringLiteral("AnswerStatus.") + enumName(status);
}

// Status and stars follow the score, while the running average takes the averaged score. With 3
// earlier answers averaging 8.0 and a new 10, the average is 34 / 4 = 8.5, the ring 85 percent and
// the trend +1. Without earlier answers the score itself is the average and the averaged score is
// not used.
ResultViewDerived resultViewDerived(int score, int previousCount, double previousAverage, int averagedScore)
{
    ResultViewDerived d;
    d.status = answerStatusOf(score);
    d.stars = d.status == AnswerStatus::correct ? 3 : d.status == AnswerStatus::partiallyCorrect ? 2 : 0;
    double ring = 0;
    if (previousCount != 0) {
        d.newAverage = (previousAverage * previousCount + averagedScore) / double(previousCount + 1);
        d.ringLabelKey = QStringLiteral("avg");
        ring = d.newAverage / 10.0;
        const double diff = d.newAverage - previousAverage;
        d.trend = diff > 0.01 + kTrendEpsilon ? 1 : diff < -0.01 - kTrendEpsilon ? -1 : 0;
    } else {
        d.newAverage = score;
        d.ringLabelKey = QStringLiteral("this");
        ring = score / 10.0;
    }
    // Only the ring is limited; an average above 10 stays as it is in newAverage and just fills
    // the ring.
    d.ringFraction = std::clamp(ring, 0.0, 1.0);
    d.ringPercent = int(std::lround(d.ringFraction * 100.0));
    return d;
}

ResultViewHeroState::ResultViewHeroState(QObject *parent)
    : QObject(parent)
{
    // Fills the derived values at once, so that they match the default inputs before any setter
    // runs.
    update();
}

void ResultViewHeroState::setScore(int v)
{
    m_score = v;
    update();
}

void ResultViewHeroState::setPreviousCount(int v)
{
    m_previousCount = v;
    update();
}

void ResultViewHeroState::setPreviousAverage(double v)
{
    m_previousAverage = v;
    update();
}

void ResultViewHeroState::setAveragedScore(int v)
{
    m_averagedScore = v;
    update();
}

// Every setter ends here, even when its value is unchanged, which keeps the derived values in step
// with the inputs.
void ResultViewHeroState::update()
{
    m_derived = resultViewDerived(m_score, m_previousCount, m_previousAverage, m_averagedScore);
    Q_EMIT changed();
}

QString ResultViewHeroState::previousAverageText() const
{
    return sayi::ondalik(m_previousAverage, 1);
}

QString ResultViewHeroState::newAverageText() const
{
    return sayi::ondalik(m_derived.newAverage, 1);
}

bool ResultViewHeroState::percentSignFirst() const
{
    return yuzde::isaretOnde();
}

QString ResultViewHeroState::articleList(const QStringList &artikeller)
{
    return artikeller.join(QStringLiteral(" / "));
}

ResultTimeline::ResultTimeline(QObject *parent)
    : QObject(parent)
{
}

double ResultTimeline::interval(double m, double begin, double end)
{
    // The minimum width of 0.001 keeps the division below from dividing by zero; begin must not
    // exceed 0.999, or the clamp's bounds would cross.
    end = std::clamp(end, begin + 0.001, 1.0);
    return std::clamp((m - begin) / (end - begin), 0.0, 1.0);
}

double ResultTimeline::easeOut(double t)
{
    // The toolkit's standard ease-out: a cubic Bézier (0, 0, 0.58, 1) approximated by a quadratic.
    t = std::clamp(t, 0.0, 1.0);
    return 1.0 - (1.0 - t) * (1.0 - t);
}

double ResultTimeline::easeIn(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t;
}

double ResultTimeline::easeOutCubic(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const double u = 1.0 - t;
    return 1.0 - u * u * u;
}

double ResultTimeline::easeOutBack(double t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // The polynomial gives 0 at t = 0 and 1 at t = 1, so the early returns cause no jump.
    const double u = t - 1.0;
    return 1.0 + 2.70158 * u * u * u + 1.70158 * u * u;
}

double ResultTimeline::shakeOffset(double m)
{
    const double u = std::clamp((m - 0.1) / 0.35, 0.0, 1.0);
    if (u <= 0 || u >= 1)
        return 0;
    // The fast sine swings the panel two and a half times and the slow one fades the swing in and
    // out; at m = 0.275, u is 0.5 and the offset reaches 5.
    return 5.0 * std::sin(5.0 * kPi * u) * std::sin(kPi * u);
}

int ResultTimeline::shownScore(double m, int score)
{
    if (m < 0.1)
        return 0;
    if (m >= 0.4)
        return score;
    // At m = 0.25 the progress is 0.5 and the eased value 0.875, so a score of 10 shows as 9.
    return int(std::lround(score * easeOutCubic(interval(m, 0.1, 0.4))));
}

double ResultTimeline::punchScale(double m)
{
    if (m < 0.4 || m > 0.55)
        return 1.0;
    return 1.0 + 0.16 * std::sin(kPi * (m - 0.4) / 0.15);
}

double ResultTimeline::ringValue(double m, double fraction)
{
    return fraction * easeOutCubic(interval(m, 0.4, 0.85));
}

int ResultTimeline::shownPercent(double m, int percent)
{
    if (m < 0.4)
        return 0;
    if (m >= 0.85)
        return percent;
    // Same window and curve as ringValue, so number and arc grow together.
    return int(std::lround(percent * easeOutCubic(interval(m, 0.4, 0.85))));
}

double ResultTimeline::glowStrength(double g)
{
    return (std::sin(kPi * g) + 1.0) / 2.0;
}

QPointF ResultTimeline::confettiPosition(double vx, double vy, double frames)
{
    // dv/dt = −drag·v + gravity, integrated over t frames.
    const double d = kConfettiDrag;
    const double g = kConfettiGravity;
    // The distance covered per unit of starting velocity; it is 0 at frame 0 and approaches 1 / d
    // = 20. Vertically, g / d = 7 is the final falling speed in pixels per frame.
    const double spread = (1.0 - std::exp(-d * frames)) / d;
    return {vx * spread, (vy - g / d) * spread + g * frames / d};
}
