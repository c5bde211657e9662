#pragma once

#include <QList>
#include <QString>

/** One run of a translation: plain, bold or italic text, or a line break. */
struct TooltipRun
{
    enum class Style { Plain, Bold, Italic, LineBreak };
    QString text;
    Style style = Style::Plain;

    bool operator==(const TooltipRun &other) const = default;
};

/**
 * The small markdown of the dictionary's translations: "**bold**", "*italic*" and
 * "_italic_" on one line at a time, first alternative first, shortest match; markers
 * do not nest, and a marker without its partner stays plain text.
 */
namespace markdown_tooltip {

/** The runs of \a text; lines are separated by LineBreak runs. */
QList<TooltipRun> parseMarkdownTooltip(const QString &text);
/** The runs of one line (an empty line gives one empty plain run). */
QList<TooltipRun> _parseInline(const QString &line);
/** The runs as rich text for a Text item (escaped; <b>, <i>, <br>). */
QString toHtml(const QList<TooltipRun> &runs);
/** parseMarkdownTooltip followed by toHtml. */
QString markdownToHtml(const QString &text);

} // namespace markdown_tooltip
