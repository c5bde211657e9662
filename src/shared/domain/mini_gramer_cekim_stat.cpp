/*
 * Computes with the answer counters of a drill cell and maps them to and from a table row. The
 * reader and the writer use the same four column names, so a rename has to reach both.
 */
#include "shared/domain/mini_gramer_cekim_stat.h"

#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <stdexcept>

std::optional<int> MiniGramerCekimStat::dogrulukYuzde() const
{
    if (soruToplam == 0)
        return std::nullopt;
    // The sum is taken in double, which avoids integer division: 2 right of 3 without bonus gives
    // 66. Bonus can lift the sum above the questions asked (3 right + 1 bonus of 3 is 133), hence
    // the clamp.
    const double percent = std::floor((double(soruDogru) + bonusToplam) * 100.0 / soruToplam);
    return int(std::clamp(percent, 0.0, 100.0));
}

// Works on a copy; this cell stays as it was. The bonus is added for a wrong answer too, so the
// caller decides when it is 0.
MiniGramerCekimStat MiniGramerCekimStat::kayit(bool dogru, int bonus) const
{
    MiniGramerCekimStat next = *this;
    ++next.soruToplam;
    if (dogru)
        ++next.soruDogru;
    else
        ++next.soruYanlis;
    next.bonusToplam += bonus;
    return next;
}

MiniGramerCekimStat &MiniGramerCekimStat::operator+=(const MiniGramerCekimStat &other)
{
    soruToplam += other.soruToplam;
    soruDogru += other.soruDogru;
    soruYanlis += other.soruYanlis;
    bonusToplam += other.bonusToplam;
    return *this;
}

namespace {
int counter(const QJsonObject &row, const char *column)
{
    const QJsonValue value = row.value(QLatin1String(column));
    if (value.isUndefined() || value.isNull())
        return 0;
    if (!value.isDouble())
        throw std::runtime_error(std::string("column ") + column + " is not a number");
    return int(std::trunc(value.toDouble()));
}
} // namespace

MiniGramerCekimStat MiniGramerCekimStat::fromJson(const QJsonObject &row)
{
    return {counter(row, "soru_toplam"), counter(row, "soru_dogru"), counter(row, "soru_yanlis"),
            counter(row, "bonus_toplam")};
}

QJsonObject MiniGramerCekimStat::toJson() const
{
    return {{QStringLiteral("soru_toplam"), soruToplam},
            {QStringLiteral("soru_dogru"), soruDogru},
            {QStringLiteral("soru_yanlis"), soruYanlis},
            {QStringLiteral("bonus_toplam"), bonusToplam}};
}
