/*
 * Cuts a text with light markdown into styled runs and renders the runs as HTML.
 * parseMarkdownTooltip splits at line feeds and passes each line to _parseInline, so a marker pair
 * cannot span two lines; toHtml joins the runs again. Only the compiled pattern is kept between
 * calls.
 */
#include "shared/data/services/markdown_tooltip_parser.h"

#include <QRegularExpression>

namespace markdown_tooltip {

namespace {

const QRegularExpression &markerRegex()
{
    // The double asterisk must come first: with the single one ahead, "**a**" would match as
    // "**a*" and give an italic "*a".
    static const QRegularExpression re(QStringLiteral(R"(\*\*(.+?)\*\*|\*(.+?)\*|_(.+?)_)"));
    return re;
}

} // namespace

QList<TooltipRun> _parseInline(const QString &line)
{
    QList<TooltipRun> runs;
    qsizetype last = 0;
    auto it = markerRegex().globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > last)
            runs.append({line.mid(last, m.capturedStart() - last), TooltipRun::Style::Plain});
        // A group that took no part in the match starts at -1, which tells the alternatives apart.
        // "a **b** c" gives plain "a ", bold "b" and plain " c".
        if (m.capturedStart(1) >= 0)
            runs.append({m.captured(1), TooltipRun::Style::Bold});
        else
            runs.append({m.capturedStart(2) >= 0 ? m.captured(2) : m.captured(3), TooltipRun::Style::Italic});
        last = m.capturedEnd();
    }
    if (last < line.size())
        runs.append({line.mid(last), TooltipRun::Style::Plain});
    if (runs.isEmpty())
        runs.append({QString(), TooltipRun::Style::Plain});
    return runs;
}

QList<TooltipRun> parseMarkdownTooltip(const QString &text)
{
    if (text.isEmpty())
        return {{QString(), TooltipRun::Style::Plain}};
    // Without a line feed or marker character the full path would give this same single run, so
    // the pattern is not run.
    if (!text.contains(u'\n') && !text.contains(u'*') && !text.contains(u'_'))
        return {{text, TooltipRun::Style::Plain}};
    QList<TooltipRun> runs;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            runs.append({QStringLiteral("\n"), TooltipRun::Style::LineBreak});
        runs.append(_parseInline(lines.at(i)));
    }
    return runs;
}

QString toHtml(const QList<TooltipRun> &runs)
{
    QString html;
    for (const TooltipRun &run : runs) {
        switch (run.style) {
        case TooltipRun::Style::Plain:
            // Escaping happens only here, on output, so the runs hold the raw text and a "<" in it
            // is shown rather than read as a tag.
            html += run.text.toHtmlEscaped();
            break;
        case TooltipRun::Style::Bold:
            html += QStringLiteral("<b>") + run.text.toHtmlEscaped() + QStringLiteral("</b>");
            break;
        case TooltipRun::Style::Italic:
            html += QStringLiteral("<i>") + run.text.toHtmlEscaped() + QStringLiteral("</i>");
            break;
        case TooltipRun::Style::LineBreak:
            html += QStringLiteral("<br>");
            break;
        }
    }
    return html;
}

QString markdownToHtml(const QString &text)
{
    return toHtml(parseMarkdownTooltip(text));
}

} // namespace markdown_tooltip
