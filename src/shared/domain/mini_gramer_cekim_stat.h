#pragma once

#include <QJsonObject>
#include <optional>

/**
 * The answer counters of one grammar-drill cell (a person of a verb, a case of a
 * declension, a word of a pool). The all-zero value is a cell never asked.
 */
struct MiniGramerCekimStat
{
    int soruToplam = 0;
    int soruDogru = 0;
    int soruYanlis = 0;
    /** Make-up points earned by correct answers while the cell was below 100 %. */
    int bonusToplam = 0;

    /** Absent when nothing was asked; else floor((correct + bonus) × 100 / asked) in 0..100. */
    std::optional<int> dogrulukYuzde() const;
    /** The cell after one more answer. */
    MiniGramerCekimStat kayit(bool dogru, int bonus) const;
    /** Adds the counters of \a other (a sum of cells, whose accuracy is then the group's). */
    MiniGramerCekimStat &operator+=(const MiniGramerCekimStat &other);

    /** From a table row: each counter truncated to an integer, missing or null as 0. Throws on a non-number. */
    static MiniGramerCekimStat fromJson(const QJsonObject &row);
    QJsonObject toJson() const;

    bool operator==(const MiniGramerCekimStat &) const = default;
};
