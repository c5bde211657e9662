/*
 * Turns the statistics records into string-keyed maps for the views and ranks weak spots. Records
 * that hold lists pass them through kayitlarVariant(), which calls toVariant() on each element, so
 * one call on a module's card converts its levels and their word types too. The keys are plain
 * text, so a key renamed here has to be renamed wherever a view reads it.
 */
#include "shared/domain/istatistik_modelleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QVariantMap GunlukCalismaKaydi::toVariant() const
{
    return {{u"kelimeTur"_s, kelimeTur}, {u"calismaSayi"_s, calismaSayi}, {u"calismaOran"_s, calismaOran}};
}

QVariantMap ModulMetrik::toVariant() const
{
    return {{u"anahtar"_s, anahtar}, {u"deger"_s, deger}, {u"metin"_s, metin}};
}

QVariantMap TurIlerleme::toVariant() const
{
    return {{u"tur"_s, tur}, {u"metrikler"_s, kayitlarVariant(metrikler)}};
}

QVariantMap SeviyeIlerleme::toVariant() const
{
    return {{u"seviye"_s, seviye},
            {u"havuzToplam"_s, havuzToplam},
            {u"ogrenilen"_s, ogrenilen},
            {u"turKirilim"_s, kayitlarVariant(turKirilim)}};
}

QVariantMap ModulIstatistik::toVariant() const
{
    return {{u"modul"_s, modul},
            {u"metrikler"_s, kayitlarVariant(metrikler)},
            {u"seviyeler"_s, kayitlarVariant(seviyeler)}};
}

double ZayifNokta::skor() const
{
    // The evidence share stops growing at 5 answers. With a mean of 4, two answers give 0.4 * 0.7
    // + 0.4 * 0.3 = 0.40, and ten give 0.28 + 0.30 = 0.58.
    return ortalama / 10.0 * 0.7 + std::min(sayi / 5.0, 1.0) * 0.3;
}

QVariantMap ZayifNokta::toVariant() const
{
    return {{u"tip"_s, tip},           {u"etiket"_s, etiket}, {u"detay"_s, detay},
            {u"ortalama"_s, ortalama}, {u"sayi"_s, sayi},     {u"rota"_s, rota}};
}

QVariantMap TrendNoktasi::toVariant() const
{
    return {{u"haftaBaslangici"_s, haftaBaslangici},
            {u"soruSayisi"_s, soruSayisi},
            {u"aktifGun"_s, aktifGun},
            {u"yeniOgrenilen"_s, yeniOgrenilen}};
}

QVariantMap CefrKonum::toVariant() const
{
    return {{u"seviye"_s, seviye},
            {u"havuzToplam"_s, havuzToplam},
            {u"cevaplanan"_s, cevaplanan},
            {u"ogrenilen"_s, ogrenilen}};
}
