/*
 * Converts the lesson categories, topics and contents between backend rows and structs. Reading
 * goes through the ders_okuma helpers, so a missing number or text gets a default, while a wrongly
 * typed flag throws. Writing uses the same column names, which must match in both directions for a
 * row to survive the round trip.
 */
#include "features/dersler/data/models/ders_icerigi.h"
#include "features/dersler/data/models/ders_kategorisi.h"
#include "features/dersler/data/models/ders_konusu.h"
#include "features/dersler/data/models/ders_okuma.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;
using namespace ders_okuma;

namespace {
// An absent text is written as an explicit null, so the key stays in the object; istegeBagliMetin
// reads that null back as absent.
QJsonValue opt(const std::optional<QString> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}
} // namespace

DersKategorisi DersKategorisi::fromJson(const QJsonObject &row)
{
    DersKategorisi k;
    k.id = tamsayi(row, u"id"_s);
    k.dil = metin(row, u"dil"_s);
    k.baslik = metin(row, u"baslik"_s);
    k.cefrSeviye = istegeBagliMetin(row, u"cefr_seviye"_s);
    k.icon = istegeBagliMetin(row, u"icon"_s);
    k.resimYolu = istegeBagliMetin(row, u"resim_yolu"_s);
    k.sira = tamsayi(row, u"sira"_s);
    return k;
}

QJsonObject DersKategorisi::toJson() const
{
    return {{u"id"_s, id},          {u"dil"_s, dil},
            {u"baslik"_s, baslik},  {u"cefr_seviye"_s, opt(cefrSeviye)},
            {u"icon"_s, opt(icon)}, {u"resim_yolu"_s, opt(resimYolu)},
            {u"sira"_s, sira}};
}

DersKonusu DersKonusu::fromJson(const QJsonObject &row)
{
    DersKonusu k;
    k.id = tamsayi(row, u"id"_s);
    k.kategoriId = tamsayi(row, u"kategori_id"_s);
    k.dil = metin(row, u"dil"_s);
    k.baslik = metin(row, u"baslik"_s);
    k.aciklama = istegeBagliMetin(row, u"aciklama"_s);
    k.cefrSeviye = istegeBagliMetin(row, u"cefr_seviye"_s);
    k.sira = tamsayi(row, u"sira"_s);
    // The three flags are the only columns here that can throw. A bad one abandons the whole
    // topic, so no half-read one is returned.
    k.icerikVar = mantiksal(row, u"icerik_var"_s);
    k.tamamlandi = mantiksal(row, u"tamamlandi"_s);
    k.favori = mantiksal(row, u"favori"_s);
    return k;
}

QJsonObject DersKonusu::toJson() const
{
    return {{u"id"_s, id},
            {u"kategori_id"_s, kategoriId},
            {u"dil"_s, dil},
            {u"baslik"_s, baslik},
            {u"aciklama"_s, opt(aciklama)},
            {u"cefr_seviye"_s, opt(cefrSeviye)},
            {u"sira"_s, sira},
            {u"icerik_var"_s, icerikVar},
            {u"tamamlandi"_s, tamamlandi},
            {u"favori"_s, favori}};
}

// Both parameters have the same type, so swapped arguments would still compile: the favourite
// comes first. copyWithFlags(std::nullopt, true) marks the topic completed and leaves the
// favourite as it was.
DersKonusu DersKonusu::copyWithFlags(std::optional<bool> yeniFavori, std::optional<bool> yeniTamamlandi) const
{
    DersKonusu k = *this;
    // Tests whether a value was given, not what it is, so a given false does clear the flag.
    if (yeniFavori)
        k.favori = *yeniFavori;
    if (yeniTamamlandi)
        k.tamamlandi = *yeniTamamlandi;
    return k;
}

DersIcerigi DersIcerigi::fromJson(const QJsonObject &row)
{
    DersIcerigi i;
    i.id = tamsayi(row, u"id"_s);
    i.konuId = tamsayi(row, u"konu_id"_s);
    i.dil = metin(row, u"dil"_s);
    i.baslik = metin(row, u"baslik"_s);
    // Stays absent rather than becoming empty when the column is null; doluMu treats both as no
    // content.
    i.icerikMetni = istegeBagliMetin(row, u"icerik_metni"_s);
    i.model = istegeBagliMetin(row, u"model"_s);
    return i;
}

QJsonObject DersIcerigi::toJson() const
{
    return {{u"id"_s, id},         {u"konu_id"_s, konuId},
            {u"dil"_s, dil},       {u"baslik"_s, baslik},
            {u"icerik_metni"_s, opt(icerikMetni)}, {u"model"_s, opt(model)}};
}
