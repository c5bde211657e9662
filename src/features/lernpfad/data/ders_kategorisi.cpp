#include "features/lernpfad/data/ders_kategorisi.h"

#include <QJsonValue>
#include <cmath>

using namespace Qt::StringLiterals;

DersTipi dersTipiCoz(const QString &ad)
{
    if (ad == u"sinav"_s)
        return DersTipi::sinav;
    if (ad == u"diyalog"_s)
        return DersTipi::diyalog;
    if (ad == u"kelime"_s)
        return DersTipi::kelime;
    return DersTipi::gramer;
}

QString dersTipiOnEki(DersTipi tip)
{
    switch (tip) {
    case DersTipi::gramer:
        return u"gramer"_s;
    case DersTipi::diyalog:
        return u"diyalog_dersleri"_s;
    case DersTipi::kelime:
        return u"kelime_dersleri"_s;
    case DersTipi::sinav:
        return u"sinav_dersleri"_s;
    case DersTipi::entegrasyon:
        return u"entegrasyon"_s;
    }
    return u"gramer"_s;
}

DersKategorisi DersKategorisi::fromJson(const QJsonObject &row)
{
    auto text = [&row](const char *key) {
        const QJsonValue v = row.value(QLatin1String(key));
        return v.isString() ? v.toString() : v.isDouble() ? QString::number(qint64(v.toDouble())) : QString();
    };
    DersKategorisi k;
    k.id = text("id");
    k.dil = text("dil");
    k.baslik = text("baslik");
    k.cefrSeviye = text("cefr_seviye");
    k.icon = text("icon");
    k.resimYolu = text("resim_yolu");
    k.sira = int(std::trunc(row.value(u"sira"_s).toDouble()));
    return k;
}
