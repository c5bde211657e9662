/*
 * Builds the question sentence: gap positions become underscores and a token given as an array
 * shows its first entry, joined by single spaces.
 */
#include "features/lernpfad/domain/odev_soru.h"

QString OdevSoru::soruCumlesi() const
{
    QStringList parcalar;
    for (int i = 0; i < tokenler.size(); ++i) {
        if (bosluklar.contains(i)) {
            parcalar << QStringLiteral("_______");
            continue;
        }
        const QJsonValue token = tokenler.at(i);
        parcalar << (token.isArray() ? token.toArray().at(0).toString() : token.toString());
    }
    return parcalar.join(QLatin1Char(' '));
}
