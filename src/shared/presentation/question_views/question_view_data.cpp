/*
 * Decides which state the question card shows and builds its sentence as rich text. Tokens outrank
 * the loading flag, so a sentence already present stays visible while the next one loads, only
 * without its speech button.
 */
#include "shared/presentation/question_views/question_view_data.h"

#include "core/utils/cumle_yapi.h"

#include <QJsonArray>
#include <QJsonValue>

QuestionCardModel::QuestionCardModel(QObject *parent) : QObject(parent) {}

QString QuestionCardModel::content(const QVariantList &tokens, bool isLoading)
{
    if (!tokens.isEmpty())
        return QStringLiteral("sentence");
    return isLoading ? QStringLiteral("loading") : QStringLiteral("empty");
}

bool QuestionCardModel::showsSpeech(const QVariantList &tokens, bool isLoading)
{
    return !tokens.isEmpty() && !isLoading;
}

QString QuestionCardModel::sentenceHtml(const QVariantList &tokens, const QList<int> &targetIndexes,
                                        bool grammarColoring, const GrammarThemeColors &colors)
{
    const QSet<QString> &punctuation = cumle_yapi::vocabularyPunctuation();
    QString html;
    bool first = true;
    for (int i = 0; i < tokens.size(); ++i) {
        // A token that can't be parsed is skipped but still uses up its index, so targetIndexes
        // keep counting positions in the original list.
        const auto token = cumle_yapi::parseToken(QJsonValue::fromVariant(tokens.at(i)));
        if (!token)
            continue;
        // Punctuation attaches to the word before it: "Haus", "." gives "Haus.", while "Das",
        // "Haus" gives "Das Haus".
        if (!first && !punctuation.contains(token->surface))
            html += QLatin1Char(' ');
        first = false;
        const bool target = targetIndexes.contains(i);
        // The surface is escaped because the result is read as rich text; a raw "<" would be taken
        // for markup.
        const QString shown = target ? QStringLiteral("_____") : token->surface.toHtmlEscaped();
        if (grammarColoring && token->hasFunction() && !punctuation.contains(token->surface)) {
            const QColor color = colors.colorForCode(token->function);
            html += QStringLiteral("<font color=\"%1\">%2</font>").arg(color.name(), shown);
        } else {
            html += shown;
        }
    }
    return html;
}
