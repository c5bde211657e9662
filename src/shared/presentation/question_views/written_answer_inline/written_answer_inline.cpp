/*
 * Scores how close the typed text is to the expected answer and turns the score into a percentage
 * and a bar colour. The text and answer setters lead to _updateSimilarity, the one place that
 * changes the score and emits changed. The colour setters leave the score alone and only cause the
 * bar to be redrawn.
 */
#include "shared/presentation/question_views/written_answer_inline/written_answer_inline.h"

#include "core/utils/jaro_winkler.h"

#include <algorithm>
#include <cmath>

WrittenAnswerInlineState::WrittenAnswerInlineState(QObject *parent)
    : QObject(parent)
{
    // The bar colour depends on both the score and the two end colours, so either signal is
    // forwarded as barColorChanged.
    connect(this, &WrittenAnswerInlineState::changed, this, &WrittenAnswerInlineState::barColorChanged);
    connect(this, &WrittenAnswerInlineState::colorsChanged, this, &WrittenAnswerInlineState::barColorChanged);
}

void WrittenAnswerInlineState::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Sent before the score is updated: a slot connected directly to textChanged still reads the
    // previous similarity and should listen to changed for the new one.
    Q_EMIT textChanged();
    _updateSimilarity();
}

void WrittenAnswerInlineState::setExpectedAnswer(const QString &expected)
{
    if (expected == m_expected)
        return;
    m_expected = expected;
    Q_EMIT expectedAnswerChanged();
    _updateSimilarity();
}

void WrittenAnswerInlineState::setErrorColor(const QColor &color)
{
    if (color == m_errorColor)
        return;
    m_errorColor = color;
    Q_EMIT colorsChanged();
}

void WrittenAnswerInlineState::setSuccessColor(const QColor &color)
{
    if (color == m_successColor)
        return;
    m_successColor = color;
    Q_EMIT colorsChanged();
}

int WrittenAnswerInlineState::percent() const
{
    // Rounds to the nearest whole number, so 0.876 gives 88, where a plain cast would cut it to
    // 87.
    return static_cast<int>(std::lround(m_similarity * 100.0));
}

QColor WrittenAnswerInlineState::barColor() const
{
    const double t = std::clamp(m_similarity, 0.0, 1.0);
    const QColor from = m_errorColor.toRgb();
    const QColor to = m_successColor.toRgb();
    // Linear blend per channel: with t = 0.25, a red of 1.0 moving towards 0.2 becomes 1.0 - 0.8 *
    // 0.25 = 0.8.
    auto mix = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

void WrittenAnswerInlineState::_updateSimilarity()
{
    const QString input = m_text.trimmed();
    if (!input.isEmpty() && !m_expected.isEmpty()) {
        const double next = jaroWinklerSimilarity(input.toLower(), m_expected.toLower());
        // The difference is taken from the last published score, so small steps add up until they
        // exceed kRedrawStep. The first input skips this test and is published even when its score
        // is 0.
        if (m_hasInput && std::abs(next - m_similarity) <= kRedrawStep)
            return;
        m_similarity = next;
        m_hasInput = true;
        Q_EMIT changed();
        return;
    }
    // Blank input or a missing answer resets at once, whatever the step size. The check keeps
    // changed from being sent again when the state is already empty.
    if (m_similarity != 0.0 || m_hasInput) {
        m_similarity = 0.0;
        m_hasInput = false;
        Q_EMIT changed();
    }
}
