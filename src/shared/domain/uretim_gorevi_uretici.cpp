/*
 * Builds one typed-form question from a word row. The word's kind decides which inflected form is
 * looked up in the parsed paradigm, and formGorevi then supplies the sample and the accepted
 * answers. A word without a usable form gives none, so a caller must be ready to go on without a
 * question. The random choices come from the passed source.
 */
#include "shared/domain/uretim_gorevi_uretici.h"

#include "core/utils/hal_kat_kompakt.h"
#include "shared/domain/yazili_form_cevabi.h"

using namespace Qt::StringLiterals;

namespace {

struct Sahis
{
    int kisi;
    int sayi;
    QString zamir;
};

const QList<Sahis> &sahislar()
{
    static const QList<Sahis> liste{{1, 0, u"ich"_s}, {2, 0, u"du"_s},  {3, 0, u"er/sie/es"_s},
                                    {1, 1, u"wir"_s}, {2, 1, u"ihr"_s}, {3, 1, u"sie/Sie"_s}};
    return liste;
}

// A missing or non-numeric feature counts as no match.
bool ozellik(const HalKatKompakt::FeatureMap &map, const QString &anahtar, int deger)
{
    const auto it = map.constFind(anahtar);
    return it != map.constEnd() && it->isNumber() && it->toInteger() == deger;
}

// Both features must sit in the same map of a form; the first such form in the paradigm's order
// wins.
std::optional<QString> yuklemKomparativ(const HalKatKompakt &paradigma)
{
    for (const HalKatKompakt::Form &form : paradigma.forms()) {
        for (const HalKatKompakt::FeatureMap &map : form.second) {
            if (ozellik(map, u"d"_s, 1) && ozellik(map, u"P"_s, 1))
                return form.first;
        }
    }
    return std::nullopt;
}

} // namespace

// Ranks start at 1 and ignore case: "a2" gives 2, and an unknown text gives 0 because indexOf
// returns -1. seviyeSirasi counts from 0 instead.
int seviyeRutbe(const QString &seviye)
{
    static const QStringList sira{u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"C1"_s, u"C2"_s};
    return int(sira.indexOf(seviye.toUpper())) + 1;
}

std::optional<OdevUretimSoru> uretimGoreviUret(const QJsonObject &kelime, const RastgeleKaynak &rastgele,
                                               const QString &seviye, const QList<int> &tempuslar)
{
    const QString lemma = kelime.value(u"AlmancaKelime").toString();
    const QString tur = kelime.value(u"KelimeTuru").toString();
    const HalKatKompakt paradigma = HalKatKompakt::parse(kelime.value(u"HalKat_v3_Kompakt").toString());

    std::optional<QString> form;
    QString etiket;
    std::optional<QString> ipucu;
    if (tur == u"VERB") {
        QList<int> uygun;
        // Only tenses 0 to 2 have a form to ask for here: {0, 2, 4} leaves {0, 2}, while {3, 4}
        // leaves nothing and falls back to 0.
        for (int t : tempuslar) {
            if (t >= 0 && t <= 2)
                uygun << t;
        }
        // The source must return an index from 0 up to one less than the size passed, since at()
        // uses it directly.
        const int tempus = uygun.isEmpty() ? 0 : uygun.at(rastgele(int(uygun.size())));
        // The participle has no person, so no pronoun is drawn and the hint stays empty.
        if (tempus == 2) {
            form = paradigma.surfaceWithWanted({{u"v"_s, 1}});
            etiket = u"Partizip II (Perfekt)"_s;
        } else {
            const Sahis &s = sahislar().at(rastgele(int(sahislar().size())));
            form = paradigma.surfaceWithWanted({{u"M"_s, 0}, {u"t"_s, tempus}, {u"p"_s, s.kisi}, {u"n"_s, s.sayi}});
            etiket = (tempus == 0 ? u"Präsens · "_s : u"Präteritum · "_s) + s.zamir;
            ipucu = s.zamir;
        }
    } else if (tur == u"NOUN") {
        form = paradigma.surfaceWithWanted({{u"n"_s, 1}, {u"c"_s, 0}});
        // When no plural matches with c at 0, any plural form will do.
        if (!form)
            form = paradigma.surfaceWithWanted({{u"n"_s, 1}});
        etiket = u"Plural"_s;
        ipucu = u"die"_s;
    } else if (tur == u"ADJ") {
        // A1 and unknown levels rank below 2 and get no adjective question.
        if (seviyeRutbe(seviye) < 2)
            return std::nullopt;
        form = yuklemKomparativ(paradigma);
        etiket = u"Komparativ"_s;
    } else {
        return std::nullopt;
    }

    // A form that was not found becomes empty and is refused here. So is one equal to the lemma
    // apart from case, such as the plural "Fenster" of "Fenster", because the prompt would already
    // show the answer.
    const QString cevap = form.value_or(QString()).trimmed();
    if (cevap.isEmpty() || cevap.compare(lemma, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    QString istem = lemma;
    const QString artikel = kelime.value(u"KelimeArtikel").toString().trimmed();
    // Only a noun shows its article, as in "das Haus"; without one the bare lemma is asked.
    if (tur == u"NOUN" && !artikel.isEmpty())
        istem = artikel + u' ' + lemma;
    const yazili_form_cevabi::Kabul kabul = yazili_form_cevabi::formGorevi(kelime, cevap);
    return OdevUretimSoru{etiket, istem, ipucu, kabul.ornek, kelime, kelime, kabul.kabulEdilenler};
}
