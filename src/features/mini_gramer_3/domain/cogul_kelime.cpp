/*
 * Builds one drill noun from a backend row, taking the plural from the compact paradigm where it
 * offers one and from the row's own column otherwise. Text columns pass through kelimeAlani, which
 * reads a missing or unsuitable value as empty text.
 */
#include "features/mini_gramer_3/domain/cogul_kelime.h"

#include "core/utils/hal_kat_kompakt.h"

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

const QStringList &cogul_duzen::hepsi()
{
    static const QStringList liste{regelmaessig, unregelmaessig};
    return liste;
}

namespace {

QString kelimeAlani(const QJsonObject &row, const QString &alan)
{
    const QJsonValue v = row.value(alan);
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    return QString();
}

} // namespace

CogulKelime CogulKelime::fromRpcRow(const QJsonObject &row)
{
    CogulKelime k;
    const QString halkat = kelimeAlani(row, u"halkat"_s);
    const HalKatKompakt paradigma = HalKatKompakt::parse(halkat);
    std::optional<QString> plural = paradigma.surfaceWithWanted({{u"n"_s, 1}, {u"c"_s, 0}});
    // Tried only when no form is both plural (n = 1) and nominative (c = 0); any plural form then
    // serves.
    if (!plural)
        plural = paradigma.surfaceWithWanted({{u"n"_s, 1}});
    k.plural = (plural ? *plural : kelimeAlani(row, u"plural"_s)).trimmed();

    const QJsonValue id = row.value(u"id"_s);
    if (!id.isUndefined() && !id.isNull()) {
        if (!id.isDouble())
            throw std::runtime_error("a pool row's id is not a number");
        // The fraction is cut, not rounded: 7.9 becomes 7.
        k.id = int(std::trunc(id.toDouble()));
    }
    k.artikel = kelimeAlani(row, u"artikel"_s);
    k.kelime = kelimeAlani(row, u"kelime"_s);
    const QString duzen = kelimeAlani(row, u"duzen"_s);
    // A missing or unknown class counts as regular, so duzen holds one of the two known names.
    k.duzen = duzen == cogul_duzen::unregelmaessig ? cogul_duzen::unregelmaessig : cogul_duzen::regelmaessig;
    k.anlam = kelimeAlani(row, u"anlam"_s).trimmed();
    return k;
}
