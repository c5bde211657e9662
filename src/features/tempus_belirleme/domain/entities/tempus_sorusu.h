#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

/** A sentence whose tense the learner names among the options. */
struct TempusSorusu
{
    qint64 id = 0;
    QString almancaCumle;
    /** The decoded token structure; none when absent or unreadable. */
    std::optional<QJsonArray> cumleYapi;
    /** The correct tense code: Pr, Pt, Pe, Pq or F1. */
    QString tempus;
    /** The options: display names in shuffled order. */
    QStringList secenekler;
    /** The position of the correct display name in secenekler. */
    int dogruIndex = 0;
    /** The seven grammar keys, in the row order of the tense exercise. */
    QList<std::pair<QString, QString>> ekstralar;
    qint64 soruToplam = 0;
    double soruOrt = 0;
    QString uygulananKriter;

    bool operator==(const TempusSorusu &) const = default;
};
