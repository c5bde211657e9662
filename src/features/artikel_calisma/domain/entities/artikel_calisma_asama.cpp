/*
 * Holds the fixed stage list and the noun-ending table of article practice, both built on first
 * use and then shared by reference. The look-ups return copies of single rows, or nothing when no
 * row fits.
 */
#include "features/artikel_calisma/domain/entities/artikel_calisma_asama.h"

using namespace Qt::StringLiterals;

namespace artikel_calisma {

const QList<ArtikelAsama> &artikelAsamalari()
{
    static const QList<ArtikelAsama> asamalar{
        {0, u"Başlangıç"_s, u"A1 · İsimler"_s, {u"A1"_s}},
        {1, u"Temel"_s, u"A1-A2 · İsimler"_s, {u"A1"_s, u"A2"_s}},
        {2, u"Orta 1"_s, u"A1-B1 · İsimler"_s, {u"A1"_s, u"A2"_s, u"B1"_s}},
        {3, u"Orta 2"_s, u"A1-B2 · İsimler"_s, {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s}},
        {4, u"İleri 1"_s, u"A1-C1 · İsimler"_s, {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s}},
        {5, u"İleri 2"_s, u"A1-C2 · Tam havuz"_s, {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s}},
    };
    return asamalar;
}

std::optional<ArtikelAsama> artikelAsamasi(int indeks)
{
    if (indeks < 0 || indeks >= artikelAsamalari().size())
        return std::nullopt;
    return artikelAsamalari().at(indeks);
}

const QList<SonEkIpucu> &sonEkTablosu()
{
    static const QList<SonEkIpucu> tablo = [] {
        QList<SonEkIpucu> out;
        const auto ekle = [&out](std::initializer_list<const char16_t *> ekler, const QString &artikel) {
            for (const char16_t *ek : ekler)
                out.append({QString::fromUtf16(ek), artikel});
        };
        ekle({u"schaft", u"heit", u"keit", u"tät", u"ung", u"ion", u"ie", u"ik", u"ur", u"e"}, u"Die"_s);
        ekle({u"ismus", u"ling", u"ant", u"ich", u"er"}, u"Der"_s);
        ekle({u"chen"}, u"Das"_s);
        // This row must stay behind "chen": "Mädchen" ends in both, and the first match wins, so
        // the other order would give "Der" instead of "Das".
        ekle({u"en"}, u"Der"_s);
        ekle({u"lein", u"ment", u"tum", u"nis", u"um"}, u"Das"_s);
        return out;
    }();
    return tablo;
}

std::optional<SonEkIpucu> sonEkBul(const QString &kelime)
{
    const QString kucuk = kelime.toLower();
    for (const SonEkIpucu &satir : sonEkTablosu()) {
        // A noun that consists of the ending alone gives no hint; "Zeitung" is longer than "ung"
        // and gives "Die".
        if (satir.ek.size() < kucuk.size() && kucuk.endsWith(satir.ek))
            return satir;
    }
    return std::nullopt;
}

bool istisnaMi(const QString &kelime, const QString &artikelMetni)
{
    const std::optional<SonEkIpucu> ipucu = sonEkBul(kelime);
    // "Junge" ends in "e", which hints at "Die", so with "Der" it is an exception. A text of two
    // articles such as "Der Die" differs from either one too.
    return ipucu && ipucu->artikel != artikelMetni;
}

} // namespace artikel_calisma
