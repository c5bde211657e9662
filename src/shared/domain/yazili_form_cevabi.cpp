/*
 * Decides which spellings of a typed German form count as right and scores an answer against them.
 * A Kabul comes from formGorevi, which searches the word's paradigm for a separated spelling, or
 * from cumleGorevi, which keeps the text of the sentence; puanla then takes the best score over
 * its list. Nothing is kept between calls.
 */
#include "shared/domain/yazili_form_cevabi.h"

#include "core/utils/answer_evaluator.h"
#include "core/utils/hal_kat_kompakt.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace yazili_form_cevabi {

namespace {

/** A feature map of a finite indicative or subjunctive form: tense, person and number given. */
bool finitMi(const HalKatKompakt::FeatureMap &map)
{
    // Missing and non-numeric features both give none, so a stored 0 stays distinct from an absent
    // feature.
    const auto sayi = [&](const char *anahtar) -> std::optional<double> {
        const auto it = map.constFind(QString::fromLatin1(anahtar));
        if (it == map.constEnd() || !it->isNumber())
            return std::nullopt;
        return it->toReal();
    };
    const std::optional<double> mod = sayi("M");
    // Tense, person and number need only be present, so a value of 0 passes; the mood may be
    // absent, 0 or 1.
    return sayi("t") && sayi("p") && sayi("n") && (!mod || *mod == 0 || *mod == 1);
}

// Compares the four features pairwise. A feature absent on both sides matches, but one given on a
// single side does not: no "M" differs from "M" 0.
bool ayniOzellikler(const HalKatKompakt::FeatureMap &a, const HalKatKompakt::FeatureMap &b)
{
    for (const char *anahtar : {"M", "t", "p", "n"}) {
        const QString k = QString::fromLatin1(anahtar);
        const auto ia = a.constFind(k);
        const auto ib = b.constFind(k);
        const bool va = ia != a.constEnd() && ia->isNumber();
        const bool vb = ib != b.constEnd() && ib->isNumber();
        if (va != vb || (va && ia->toReal() != ib->toReal()))
            return false;
    }
    return true;
}

} // namespace

QString bosluklariSadelestir(const QString &metin)
{
    static const QRegularExpression bosluk(u"\\s+"_s);
    return metin.trimmed().replace(bosluk, u" "_s);
}

std::optional<QString> ayrikBicim(const QJsonObject &kelime, const QString &bitisik)
{
    const QString aranan = bosluklariSadelestir(bitisik);
    // A form that holds a blank is not a joined one, so it has no separated partner to look for.
    if (aranan.isEmpty() || aranan.contains(u' '))
        return std::nullopt;
    const HalKatKompakt paradigma = HalKatKompakt::parse(kelime.value(u"HalKat_v3_Kompakt").toString());
    const auto bulunan = std::find_if(paradigma.forms().cbegin(), paradigma.forms().cend(),
                                      [&](const HalKatKompakt::Form &f) { return f.first == aranan; });
    if (bulunan == paradigma.forms().cend())
        return std::nullopt;
    for (const HalKatKompakt::FeatureMap &map : bulunan->second) {
        if (!finitMi(map))
            continue;
        for (const HalKatKompakt::Form &aday : paradigma.forms()) {
            const QStringList parcalar = aday.first.split(u' ');
            // Verb then particle, the two making the joined form: "stehe auf" for "aufstehe".
            if (parcalar.size() != 2 || parcalar.at(1) + parcalar.at(0) != aranan)
                continue;
            for (const HalKatKompakt::FeatureMap &adayMap : aday.second) {
                // Equal features keep a spelling of another tense or person from being shown; the
                // first match in paradigm order wins.
                if (finitMi(adayMap) && ayniOzellikler(map, adayMap))
                    return aday.first;
            }
        }
    }
    return std::nullopt;
}

Kabul formGorevi(const QJsonObject &kelime, const QString &beklenen)
{
    const QString sade = bosluklariSadelestir(beklenen);
    // The separated spelling goes first because the list starts with the model answer.
    if (const std::optional<QString> ayrik = ayrikBicim(kelime, sade))
        return Kabul{*ayrik, {*ayrik, sade}};
    return Kabul{sade, {sade}};
}

Kabul cumleGorevi(const QString &cumledeki)
{
    const QString sade = bosluklariSadelestir(cumledeki);
    return Kabul{sade, {sade}};
}

int puanla(const QString &yazilan, const Kabul &kabul)
{
    const QString sade = bosluklariSadelestir(yazilan);
    // Stays 0 when no spelling is accepted.
    int enIyi = 0;
    for (const QString &dogru : kabul.kabulEdilenler)
        enIyi = std::max(enIyi, AnswerEvaluator::evaluateWrittenAnswer(sade, dogru));
    return enIyi;
}

} // namespace yazili_form_cevabi
