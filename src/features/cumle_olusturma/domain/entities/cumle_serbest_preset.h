#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

/** A free-mode preset of sentence building: one level and difficulty ("kolay", "orta", "zor"). */
struct CumleSerbestPreset
{
    QStringList strukturler;
    QStringList tempuslar;
    /** The fewest words a sentence has. */
    int kelimeMin = 0;
    /** The most words a sentence has; none: no upper bound. */
    std::optional<int> kelimeMax;
    QSet<QString> extrasBlacklist;
    QSet<QString> yapilarBlacklist;

    bool operator==(const CumleSerbestPreset &) const = default;
};

/** The preset of the level and difficulty; none without a difficulty or for a pair the table lacks. */
std::optional<CumleSerbestPreset> cumleSerbestPresetGetir(const QString &seviye, const std::optional<QString> &zorluk);
