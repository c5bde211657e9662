/*
 * Builds the history's gap sentence by walking the tokens in order, replacing the target positions
 * and taking element 0 of the others; an index outside the sentence has no effect.
 */
#include "features/kelime_ogrenme_v2/domain/v2_answer_history_item.h"

#include "core/utils/cumle_yapi.h"

#include <QStringList>

QString V2AnswerHistoryItem::maskele(const QJsonArray &tokens, const QList<int> &targetIndexes)
{
    QStringList parts;
    for (int i = 0; i < tokens.size(); ++i) {
        if (targetIndexes.contains(i)) {
            parts << QStringLiteral("_______");
            continue;
        }
        const QJsonArray token = tokens.at(i).toArray();
        parts << cumle_yapi::jsonText(token.isEmpty() ? QJsonValue() : token.at(0));
    }
    return parts.join(QLatin1Char(' '));
}
