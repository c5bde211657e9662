/*
 * Turns word-type codes into labels through one fixed table of code, catalogue key and English
 * fallback. The static methods of KelimeTuruEtiketi unwrap the QML catalogue, which may be null,
 * and go through kelimeTuruEtiketi(); liste() hands the labels from etiketler() to metinListesi().
 */
#include "shared/presentation/widgets/kelime_turu_etiketi.h"

#include "l10n/app_localizations.h"
#include "l10n/qml_app_localizations.h"
#include "shared/presentation/katalog_metni.h"

using namespace Qt::StringLiterals;

QString kelimeTuruEtiketi(const AppLocalizations *katalog, const QString &kod)
{
    struct Etiket
    {
        QString kod, anahtar, yedek;
    };
    static const Etiket etiketler[]{
        {u"NOUN"_s, u"noun"_s, u"Noun"_s},           {u"VERB"_s, u"verb"_s, u"Verb"_s},
        {u"ADJ"_s, u"adjective"_s, u"Adjective"_s},  {u"ADV"_s, u"adverb"_s, u"Adverb"_s},
        {u"ADP"_s, u"preposition"_s, u"Preposition"_s}, {u"CCONJ"_s, u"conjunction"_s, u"Conjunction"_s},
    };
    for (const Etiket &e : etiketler) {
        if (e.kod != kod)
            continue;
        if (katalog) {
            // A missing text and an empty one are treated alike: "NOUN" then gives "Noun", so a
            // known code does not end in a blank label.
            if (const std::optional<QString> metin = katalog->text(e.anahtar); metin && !metin->isEmpty())
                return *metin;
        }
        return e.yedek;
    }
    // The match is case-sensitive, so "noun" comes back as it is.
    return kod;
}

QString zayifNoktaEtiketi(const AppLocalizations *katalog, const QString &tip, const QString &etiket)
{
    return tip == u"kelime_tur"_s ? kelimeTuruEtiketi(katalog, etiket) : etiket;
}

QString KelimeTuruEtiketi::etiket(QmlAppLocalizations *catalogue, const QString &kod)
{
    return kelimeTuruEtiketi(catalogue ? &catalogue->catalogue() : nullptr, kod);
}

QStringList KelimeTuruEtiketi::etiketler(QmlAppLocalizations *catalogue, const QStringList &kodlar)
{
    QStringList out;
    out.reserve(kodlar.size());
    // Unknown codes and duplicates stay in, so out matches kodlar place by place.
    for (const QString &kod : kodlar)
        out << etiket(catalogue, kod);
    return out;
}

QString KelimeTuruEtiketi::liste(QmlAppLocalizations *catalogue, const QStringList &kodlar)
{
    return metinListesi(etiketler(catalogue, kodlar), catalogue ? &catalogue->catalogue() : nullptr);
}
