/*
 * Holds the grammar behind the accusative, dative and genitive drills: what each drill is called
 * and loads, how a noun is read from a pool row, and which article and noun form are right.
 * HalNomen derives the forms from the article and the halkat paradigm, falling back to the stored
 * word. The hal_kurallari functions choose among those forms by case and layer, and HalSoru
 * applies them to its own noun for the prompt, the spoken text and the answer.
 */
#include "features/mini_gramer_hal/domain/hal_nomen.h"

#include "core/utils/hal_kat_kompakt.h"

#include <QJsonObject>
#include <exception>

using namespace Qt::StringLiterals;

QString halKatmanAdi(HalKatman katman)
{
    switch (katman) {
    case HalKatman::belirli: return u"belirli"_s;
    case HalKatman::belirsiz: return u"belirsiz"_s;
    case HalKatman::cogul: return u"cogul"_s;
    }
    return {};
}

// The definitions are function-local statics, built on the first call, so callers may keep the
// reference.
const HalTanimi &HalTanimi::of(HalTuru hal)
{
    static const HalTanimi akkusativ{HalTuru::akkusativ, u"akkus"_s, u"mg_akkusativ_havuzu_getir"_s, u"A1"_s,
                                     u"cardMg7"_s, u"Mini Gramer: Akkusativ"_s, u"NOM → AKK"_s,
                                     u"[MiniGramer7] "_s, u"akkusativ"_s};
    static const HalTanimi dativ{HalTuru::dativ, u"dativ"_s, u"mg_dativ_havuzu_getir"_s, u"A2"_s,
                                 u"cardMg12"_s, u"Mini Gramer: Dativ"_s, u"NOM → DAT"_s,
                                 u"[MiniGramer12] "_s, u"dativ"_s};
    static const HalTanimi genitiv{HalTuru::genitiv, u"genitiv"_s, u"mg_genitiv_havuzu_getir"_s, u"B1"_s,
                                   u"cardMg13"_s, u"Mini Gramer: Genitiv"_s, u"NOM → GEN"_s,
                                   u"[MiniGramer13] "_s, u"genitiv"_s};
    switch (hal) {
    case HalTuru::akkusativ: return akkusativ;
    case HalTuru::dativ: return dativ;
    case HalTuru::genitiv: return genitiv;
    }
    return akkusativ;
}

// Nouns ------------------------------------------------------------------------------------------

namespace {

// Turns a JSON scalar into text. A missing or null value, an array or an object gives yoksa, but
// an empty string stays empty. Numbers use Qt's default six significant digits, so 12 becomes
// "12".
QString halSatirMetni(const QJsonObject &row, const QString &key, const QString &yoksa = {})
{
    const QJsonValue v = row.value(key);
    if (v.isUndefined() || v.isNull())
        return yoksa;
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    if (v.isBool())
        return v.toBool() ? u"true"_s : u"false"_s;
    return yoksa;
}

} // namespace

std::optional<HalNomen> HalNomen::fromRpcRow(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject row = value.toObject();
    HalNomen n;
    const QJsonValue id = row.value(u"id"_s);
    if (!id.isUndefined() && !id.isNull()) {
        // Only a present id that is not a number rejects the row; a missing or null one leaves the
        // default. The text fields never reject it.
        if (!id.isDouble())
            return std::nullopt;
        n.id = int(id.toDouble());
    }
    n.kelime = halSatirMetni(row, u"kelime"_s);
    n.artikel = halSatirMetni(row, u"artikel"_s, u"Der"_s);
    n.halkat = halSatirMetni(row, u"halkat"_s);
    n.anlam = halSatirMetni(row, u"anlam"_s).trimmed();
    n.plural = halSatirMetni(row, u"plural"_s).trimmed();
    return n;
}

QString HalNomen::artikelNormal() const
{
    // Spaces and case are evened out, so " DER " becomes "Der". Any other article is only trimmed.
    const QString a = artikel.trimmed();
    const QString kucuk = a.toLower();
    if (kucuk == u"der"_s)
        return u"Der"_s;
    if (kucuk == u"die"_s)
        return u"Die"_s;
    if (kucuk == u"das"_s)
        return u"Das"_s;
    return a;
}

QString HalNomen::anahtar() const
{
    // The article is part of the key because it can separate two nouns of one spelling: der See
    // and die See give "der see" and "die see".
    return artikelNormal().toLower() + u' ' + kelime.toLower();
}

QString HalNomen::nomBelirsiz() const
{
    return disil() ? u"eine"_s : u"ein"_s;
}

bool HalNomen::yuzeyAyniMi() const
{
    // True for nouns such as Lehrer, whose plural looks like the singular; nomTaraf then has to
    // mark the plural.
    return plural.toLower() == kelime.toLower();
}

std::optional<QString> HalNomen::paradigmaFormu(int n, int c) const
{
    // As the callers use it, n is 0 for singular and 1 for plural, and c is 1 for genitive, 2 for
    // dative and 3 for accusative. An empty or unparsable paradigm gives no form, and each caller
    // then falls back to the stored word.
    if (halkat.isEmpty())
        return std::nullopt;
    try {
        const HalKatKompakt paradigma = HalKatKompakt::parse(halkat);
        return paradigma.surfaceWithWanted({{u"n"_s, n}, {u"c"_s, c}});
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString HalNomen::akkBelirli() const
{
    // In the accusative only the masculine article changes: der Tisch becomes den Tisch, while die
    // and das stay.
    return eril() ? u"den"_s : artikelNormal().toLower();
}

QString HalNomen::akkBelirsiz() const
{
    return eril() ? u"einen"_s : disil() ? u"eine"_s : u"ein"_s;
}

QString HalNomen::datBelirli() const
{
    // Masculine and neuter share their dative articles, so asking for the feminine is enough; the
    // genitive pairs below work the same way.
    return disil() ? u"der"_s : u"dem"_s;
}

QString HalNomen::datBelirsiz() const
{
    return disil() ? u"einer"_s : u"einem"_s;
}

QString HalNomen::genBelirli() const
{
    return disil() ? u"der"_s : u"des"_s;
}

QString HalNomen::genBelirsiz() const
{
    return disil() ? u"einer"_s : u"eines"_s;
}

QString HalNomen::akkYuzey() const
{
    return paradigmaFormu(0, 3).value_or(kelime);
}

QString HalNomen::datYuzeyTekil() const
{
    return paradigmaFormu(0, 2).value_or(kelime);
}

QString HalNomen::datYuzeyCogul() const
{
    // Falls back to the stored plural, not to the singular as the other forms do.
    return paradigmaFormu(1, 2).value_or(plural);
}

QString HalNomen::genYuzeyTekil() const
{
    return paradigmaFormu(0, 1).value_or(kelime);
}

// Rules ------------------------------------------------------------------------------------------

namespace hal_kurallari {

QString dogruCevap(HalTuru hal, const HalNomen &nomen, HalKatman katman)
{
    // The plural article does not depend on the noun's gender, so the third layer is a constant in
    // each case: die, den or der.
    switch (hal) {
    case HalTuru::akkusativ:
        return katman == HalKatman::belirli    ? nomen.akkBelirli()
               : katman == HalKatman::belirsiz ? nomen.akkBelirsiz()
                                               : u"die"_s;
    case HalTuru::dativ:
        return katman == HalKatman::belirli    ? nomen.datBelirli()
               : katman == HalKatman::belirsiz ? nomen.datBelirsiz()
                                               : u"den"_s;
    case HalTuru::genitiv:
        return katman == HalKatman::belirli    ? nomen.genBelirli()
               : katman == HalKatman::belirsiz ? nomen.genBelirsiz()
                                               : u"der"_s;
    }
    return {};
}

QStringList tabanFormlar(HalTuru hal, HalKatman katman)
{
    // The plural shares the definite set, which is why the dative one holds den beside dem and
    // der. For nouns with der, die or das the right answer is in the set.
    const bool belirsiz = katman == HalKatman::belirsiz;
    switch (hal) {
    case HalTuru::akkusativ:
        return belirsiz ? QStringList{u"einen"_s, u"eine"_s, u"ein"_s} : QStringList{u"den"_s, u"die"_s, u"das"_s};
    case HalTuru::dativ:
        return belirsiz ? QStringList{u"einem"_s, u"einer"_s} : QStringList{u"dem"_s, u"der"_s, u"den"_s};
    case HalTuru::genitiv:
        return belirsiz ? QStringList{u"eines"_s, u"einer"_s} : QStringList{u"des"_s, u"der"_s};
    }
    return {};
}

QString hedefYuzey(HalTuru hal, const HalNomen &nomen, HalKatman katman)
{
    // Only the dative plural asks the paradigm, since German often adds an n there: die Kinder,
    // den Kindern. Accusative and genitive plurals look like the nominative, so the stored plural
    // serves.
    QString yuzey;
    switch (hal) {
    case HalTuru::akkusativ: yuzey = katman == HalKatman::cogul ? nomen.plural : nomen.akkYuzey(); break;
    case HalTuru::dativ: yuzey = katman == HalKatman::cogul ? nomen.datYuzeyCogul() : nomen.datYuzeyTekil(); break;
    case HalTuru::genitiv: yuzey = katman == HalKatman::cogul ? nomen.plural : nomen.genYuzeyTekil(); break;
    }
    return isimYazimi(yuzey);
}

QString isimYazimi(const QString &isim)
{
    // A noun starts with a capital in German, whatever the pool or the paradigm wrote.
    const QString yalin = isim.trimmed();
    if (yalin.isEmpty())
        return yalin;
    // Only the first letter is raised and the rest is kept: "tisch" becomes "Tisch".
    return yalin.left(1).toUpper() + yalin.mid(1);
}

} // namespace hal_kurallari

// Questions --------------------------------------------------------------------------------------

QString HalSoru::dogruCevap() const
{
    return hal_kurallari::dogruCevap(hal, nomen, katman);
}

QString HalSoru::nomTaraf() const
{
    switch (katman) {
    case HalKatman::belirli: return nomen.artikelNormal().toLower() + u' ' + hal_kurallari::isimYazimi(nomen.kelime);
    case HalKatman::belirsiz: return nomen.nomBelirsiz() + u' ' + hal_kurallari::isimYazimi(nomen.kelime);
    case HalKatman::cogul:
        // For a noun like Lehrer this gives "die Lehrer (pl)", as the word alone would not show
        // the number.
        return u"die "_s + hal_kurallari::isimYazimi(nomen.plural) + (nomen.yuzeyAyniMi() ? u" (pl)"_s : QString());
    }
    return {};
}

QString HalSoru::ttsMetni() const
{
    // The plural is built again here so that the "(pl)" mark is not read aloud; the singular
    // layers can use the prompt as it is.
    if (katman == HalKatman::cogul)
        return u"die "_s + hal_kurallari::isimYazimi(nomen.plural);
    return nomTaraf();
}

QString HalSoru::hedefYuzey() const
{
    return hal_kurallari::hedefYuzey(hal, nomen, katman);
}
