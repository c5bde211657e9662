/*
 * Answers every question about a lesson family from one constant table, indexed by the enum's
 * value. The accessors fetch their row through tanim and turn its UTF-16 literals into Qt values;
 * only cefrGrupla decides without the table. Adding or reordering families means changing the enum
 * and the rows together.
 */
#include "features/dersler/data/enums/ders_tipi.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

/** Everything the screens and the backend tell the lesson families apart by, one row a family. */
struct DersTipiTanimi
{
    const char16_t *rpcOnEki;
    const char16_t *ikon;
    // Written as 0xAARRGGBB; dersTipiRenk reads the alpha too, so a row needs the leading FF to be
    // opaque.
    QRgb renk;
    const char16_t *baslikAnahtari;
    const char16_t *baslikYedegi;
    const char16_t *rota;
};

// In the order of the enum: a family's row is its index.
constexpr std::array<DersTipiTanimi, 5> kTanimlar{{
    {u"gramer", u"menu_book_outlined", 0xFF2196F3u, u"dersTipiGramer", u"Gramer Dersleri", u"/gramer_dersleri"},
    {u"diyalog_dersleri", u"record_voice_over_outlined", 0xFF4CAF50u, u"dersTipiDiyalog", u"Diyalog Dersleri",
     u"/diyalog_dersleri"},
    {u"kelime_dersleri", u"spellcheck_outlined", 0xFFFF9800u, u"dersTipiKelime", u"Kelime Dersleri",
     u"/kelime_dersleri"},
    {u"sinav_dersleri", u"school_outlined", 0xFF9C27B0u, u"dersTipiSinav", u"Sınav Hazırlığı", u"/sinav_dersleri"},
    {u"entegrasyon", u"public_outlined", 0xFF009688u, u"dersTipiEntegrasyon", u"Almanya Rehberi",
     u"/almanya_rehberi"},
}};

const DersTipiTanimi &tanim(DersTipi tip)
{
    // The unsigned conversion turns a negative value into a huge one, so a single comparison
    // catches both ends and yields the grammar row.
    const auto index = std::size_t(tip);
    return index < kTanimlar.size() ? kTanimlar[index] : kTanimlar[0];
}

} // namespace

DersTipi dersTipiFromIndex(int index)
{
    // The upper bound names the last enumerator, so a family added after it must replace it here.
    // Both -1 and 5 give gramer.
    return index >= 0 && index <= int(DersTipi::entegrasyon) ? DersTipi(index) : DersTipi::gramer;
}

QString rpcOnEki(DersTipi tip)
{
    return QString::fromUtf16(tanim(tip).rpcOnEki);
}

QString dersTipiIkon(DersTipi tip)
{
    return QString::fromUtf16(tanim(tip).ikon);
}

QColor dersTipiRenk(DersTipi tip)
{
    return QColor::fromRgba(tanim(tip).renk);
}

bool cefrGrupla(DersTipi tip)
{
    return tip != DersTipi::entegrasyon;
}

QString dersTipiBaslikAnahtari(DersTipi tip)
{
    return QString::fromUtf16(tanim(tip).baslikAnahtari);
}

QString dersTipiBaslikYedegi(DersTipi tip)
{
    return QString::fromUtf16(tanim(tip).baslikYedegi);
}

QString dersTipiRotasi(DersTipi tip)
{
    return QString::fromUtf16(tanim(tip).rota);
}
