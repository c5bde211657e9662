#include "features/dersler/data/enums/ders_tipi.h"

using namespace Qt::StringLiterals;

DersTipi dersTipiFromIndex(int index)
{
    return index >= 0 && index <= int(DersTipi::entegrasyon) ? DersTipi(index) : DersTipi::gramer;
}

QString rpcOnEki(DersTipi tip)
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

QString dersTipiIkon(DersTipi tip)
{
    switch (tip) {
    case DersTipi::gramer:
        return u"menu_book_outlined"_s;
    case DersTipi::diyalog:
        return u"record_voice_over_outlined"_s;
    case DersTipi::kelime:
        return u"spellcheck_outlined"_s;
    case DersTipi::sinav:
        return u"school_outlined"_s;
    case DersTipi::entegrasyon:
        return u"public_outlined"_s;
    }
    return u"menu_book_outlined"_s;
}

QColor dersTipiRenk(DersTipi tip)
{
    switch (tip) {
    case DersTipi::gramer:
        return QColor(0xFF2196F3u);
    case DersTipi::diyalog:
        return QColor(0xFF4CAF50u);
    case DersTipi::kelime:
        return QColor(0xFFFF9800u);
    case DersTipi::sinav:
        return QColor(0xFF9C27B0u);
    case DersTipi::entegrasyon:
        return QColor(0xFF009688u);
    }
    return QColor(0xFF2196F3u);
}

bool cefrGrupla(DersTipi tip)
{
    return tip != DersTipi::entegrasyon;
}

QString dersTipiBaslikAnahtari(DersTipi tip)
{
    switch (tip) {
    case DersTipi::gramer:
        return u"dersTipiGramer"_s;
    case DersTipi::diyalog:
        return u"dersTipiDiyalog"_s;
    case DersTipi::kelime:
        return u"dersTipiKelime"_s;
    case DersTipi::sinav:
        return u"dersTipiSinav"_s;
    case DersTipi::entegrasyon:
        return u"dersTipiEntegrasyon"_s;
    }
    return u"dersTipiGramer"_s;
}

QString dersTipiBaslikYedegi(DersTipi tip)
{
    switch (tip) {
    case DersTipi::gramer:
        return u"Gramer Dersleri"_s;
    case DersTipi::diyalog:
        return u"Diyalog Dersleri"_s;
    case DersTipi::kelime:
        return u"Kelime Dersleri"_s;
    case DersTipi::sinav:
        return u"Sınav Hazırlığı"_s;
    case DersTipi::entegrasyon:
        return u"Almanya Rehberi"_s;
    }
    return u"Gramer Dersleri"_s;
}

QString dersTipiRotasi(DersTipi tip)
{
    switch (tip) {
    case DersTipi::gramer:
        return u"/gramer_dersleri"_s;
    case DersTipi::diyalog:
        return u"/diyalog_dersleri"_s;
    case DersTipi::kelime:
        return u"/kelime_dersleri"_s;
    case DersTipi::sinav:
        return u"/sinav_dersleri"_s;
    case DersTipi::entegrasyon:
        return u"/almanya_rehberi"_s;
    }
    return u"/gramer_dersleri"_s;
}
