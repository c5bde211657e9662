#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

/** The case a case drill trains: the accusative (drill 7), the dative (12), the genitive (13). */
enum class HalTuru { akkusativ, dativ, genitiv };

/** The article a question asks for: definite, indefinite, or the plural's. */
enum class HalKatman { belirli, belirsiz, cogul };

/** "belirli", "belirsiz", "cogul": the layer's cell name in the statistics. */
QString halKatmanAdi(HalKatman katman);
/** The three layers in their order. */
inline constexpr HalKatman kHalKatmanlari[] = {HalKatman::belirli, HalKatman::belirsiz, HalKatman::cogul};

/** What a case drill is: its case, statistics module, pool procedure, level, title and tags. */
struct HalTanimi
{
    HalTuru hal;
    /** The statistics module ("akkus", "dativ", "genitiv"); the daily activity is "mg_" and it. */
    QString modul;
    QString prosedur;
    /** The level of free practice and of a record without one. */
    QString varsayilanDuzey;
    /** The title's catalogue key and its fallback. */
    QString baslikAnahtari;
    QString baslikYedek;
    /** The card's caption, the same in every language ("NOM → AKK"). */
    QString altBaslik;
    /** The start of every log line ("[MiniGramer7] ") and the pool's name in its failure line. */
    QString etiket;
    QString havuzAdi;

    static const HalTanimi &of(HalTuru hal);
};

/**
 * One noun of a case drill's pool, as the pool procedure delivers it: the word in the nominative
 * singular, its article ("Der", "Die" or "Das", any spelling), its paradigm, meaning and plural.
 */
struct HalNomen
{
    int id = 0;
    QString kelime;
    QString artikel = QStringLiteral("Der");
    /** The compact paradigm; empty when the pool has none. */
    QString halkat;
    QString anlam;
    QString plural;

    /**
     * The noun of a pool row, or none when the row is not a map or its id is not a number (the row
     * is skipped, the rest of the pool stays). Missing values take their defaults.
     */
    static std::optional<HalNomen> fromRpcRow(const QJsonValue &row);

    /** The article however it was written: "Der", "Die", "Das"; another text trimmed as it came. */
    QString artikelNormal() const;
    bool disil() const { return artikelNormal() == QLatin1String("Die"); }
    bool eril() const { return artikelNormal() == QLatin1String("Der"); }
    /**
     * The noun's cell key: its article and word in lower case ("der see"), so that a word with two
     * genders (der See, die See) is two nouns and a word written twice is one.
     */
    QString anahtar() const;
    /** "eine" for a feminine noun, else "ein" (the prompt's indefinite article). */
    QString nomBelirsiz() const;
    /** The plural looks like the singular (der Lehrer, die Lehrer). */
    bool yuzeyAyniMi() const;

    /** The paradigm's form of number \a n and case \a c (c: 1 genitive, 2 dative, 3 accusative), if any. */
    std::optional<QString> paradigmaFormu(int n, int c) const;

    // The articles and forms each drill asks for.
    QString akkBelirli() const;
    QString akkBelirsiz() const;
    QString datBelirli() const;
    QString datBelirsiz() const;
    QString genBelirli() const;
    QString genBelirsiz() const;
    /** The singular accusative (der Student → den Studenten), else the word. */
    QString akkYuzey() const;
    QString datYuzeyTekil() const;
    /** The dative plural (Kinder → Kindern), else the plural. */
    QString datYuzeyCogul() const;
    QString genYuzeyTekil() const;
};

/** One question of a case drill: a noun, a layer and the options, one of them right. */
struct HalSoru
{
    HalTuru hal = HalTuru::akkusativ;
    HalNomen nomen;
    HalKatman katman = HalKatman::belirli;
    QStringList secenekler;
    int dogruIndex = 0;

    QString dogruCevap() const;
    /** The nominative side of the prompt: the article in lower case, the noun as German writes it ("der Hund", "die Lehrer (pl)"). */
    QString nomTaraf() const;
    /** The text read aloud: the nominative side without the plural mark. */
    QString ttsMetni() const;
    /** The noun after the blank in the drill's case, capitalised ("Kind", "Kindern"). */
    QString hedefYuzey() const;
    /** The question's identity in a session: its noun and layer. */
    QString kimlik() const { return halKatmanAdi(katman) + u':' + nomen.anahtar(); }
};

namespace hal_kurallari {

/** The right article of \a nomen in \a hal for \a katman. */
QString dogruCevap(HalTuru hal, const HalNomen &nomen, HalKatman katman);
/** The base forms the options are drawn from. */
QStringList tabanFormlar(HalTuru hal, HalKatman katman);
/** The noun after the blank, capitalised. */
QString hedefYuzey(HalTuru hal, const HalNomen &nomen, HalKatman katman);
/** \a isim trimmed, its first letter a capital, the rest as written. */
QString isimYazimi(const QString &isim);

} // namespace hal_kurallari
