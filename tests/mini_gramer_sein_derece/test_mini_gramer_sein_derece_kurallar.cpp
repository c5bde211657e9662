// The drills "sein with an adjective" and "comparison" without a backend: the subject table and
// its forms, the cells of a tense, the items and options, the typed-answer normalisers, and the
// pool rows the drills keep or drop.

#include "features/mini_gramer_5/data/sein_sifat_havuz_repo.h"
#include "features/mini_gramer_5/domain/providers/cumle_sein_provider.h"
#include "features/mini_gramer_5/domain/sein_yuzey.h"
#include "features/mini_gramer_6/data/derece_havuz_repo.h"
#include "features/mini_gramer_6/domain/derece_sifat.h"
#include "features/mini_gramer_6/domain/providers/derece_provider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A top-level array becomes an array value, and everything else goes through doc.object(). Text
// that does not parse therefore arrives as an empty map, not as an error.
QJsonValue json(const char *text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text));
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// Lets two option lists be compared by membership alone; order is lost and duplicates collapse.
QSet<QString> dereceKumesi(const QStringList &liste)
{
    return QSet<QString>(liste.begin(), liste.end());
}

} // namespace

// The tense name is matched exactly: whatever is not "prateritum" falls back to the present form.
TEST(SeinYuzey, TheSubjectsTakeTheirFormsOfSeinAndOnlyTheExactPastNameSelectsThePast)
{
    const QList<SeinYuzey> &tablo = seinYuzeyleri();
    // Fatal on purpose: the checks below index the table by position up to 13, and at() on a
    // shorter list would abort the whole run.
    ASSERT_EQ(tablo.size(), 14);
    QSet<QString> anahtarlar;
    int war = 0;
    int waren = 0;
    for (const SeinYuzey &y : tablo) {
        anahtarlar.insert(y.anahtar);
        // Seven "war" and five "waren" leave two of the fourteen subjects for other past forms;
        // one of them is the "wart" at index 6.
        war += y.form(u"prateritum"_s) == u"war"_s ? 1 : 0;
        waren += y.form(u"prateritum"_s) == u"waren"_s ? 1 : 0;
        // The empty name, an unknown one and the capitalised "Prateritum" each have to give the
        // present form, so the comparison is case-sensitive.
        for (const QString &zaman : {u"prasent"_s, QString(), u"karisik"_s, u"Prateritum"_s})
            EXPECT_EQ(y.form(zaman), y.prasensFormu) << y.anahtar.toStdString() << zaman.toStdString();
    }
    // Keys have to stay distinct even where the displayed text repeats, as it does at positions 3
    // and 7; counting them in a set shows any clash.
    EXPECT_EQ(anahtarlar.size(), 14);
    EXPECT_EQ(war, 7);
    EXPECT_EQ(waren, 5);

    // The two "sie" differ in key, hint and form; "Sie" has its own hint.
    EXPECT_EQ(tablo.at(3).metin, tablo.at(7).metin);
    // The positions are part of what is tested, so reordering the table breaks these checks. The
    // hint is dereferenced directly, which needs it to be present in both rows.
    EXPECT_EQ((QStringList{tablo.at(3).anahtar, *tablo.at(3).ipucu, tablo.at(3).prasensFormu, tablo.at(3).prateritumFormu}),
              (QStringList{u"sie"_s, u"sg."_s, u"ist"_s, u"war"_s}));
    EXPECT_EQ((QStringList{tablo.at(7).anahtar, *tablo.at(7).ipucu, tablo.at(7).prasensFormu, tablo.at(7).prateritumFormu}),
              (QStringList{u"siepl"_s, u"pl."_s, u"sind"_s, u"waren"_s}));
    EXPECT_EQ(tablo.at(8).ipucu, std::optional<QString>(u"Sie"_s));
    EXPECT_EQ(tablo.at(6).prateritumFormu, u"wart"_s);
    EXPECT_FALSE(tablo.at(13).ipucu.has_value());

    // Capitalised for the sentence: only the first letter.
    const struct
    {
        QString metin;
        QString beklenen;
    } buyuk[] = {{u"ich"_s, u"Ich"_s}, {u"Sie"_s, u"Sie"_s}, {u"Du und ich"_s, u"Du und ich"_s}, {QString(), QString()}};
    // An empty text has no first letter to raise and has to come back empty; in "Du und ich" the
    // later "ich" stays small.
    for (const auto &c : buyuk)
        EXPECT_EQ((SeinYuzey{c.metin, u"x"_s, std::nullopt, {}, {}}.kapitalize()), c.beklenen);
}

TEST(SeinYuzey, CellsOfATenseAndTheFormsOptionsAreDrawnFrom)
{
    // The two functions take different names for a tense, "prateritum" here and the code "Pt"
    // below, and order the past differently: here "wart" comes before "waren", there after it. The
    // list comparison is sensitive to order, so neither can stand in for the other.
    EXPECT_EQ(formHucresi(u"prateritum"_s), (QStringList{u"war"_s, u"warst"_s, u"wart"_s, u"waren"_s}));
    EXPECT_EQ(formHucresi(u"prasent"_s), (QStringList{u"bin"_s, u"bist"_s, u"ist"_s, u"sind"_s, u"seid"_s}));
    // "tumu" has no cells of its own and falls back to the present, just as the unknown code "x"
    // does below.
    EXPECT_EQ(formHucresi(u"tumu"_s), formHucresi(u"prasent"_s));
    EXPECT_EQ(seinUniqueFormlar(u"Pt"_s), (QStringList{u"war"_s, u"warst"_s, u"waren"_s, u"wart"_s}));
    EXPECT_EQ(seinUniqueFormlar(u"Pr"_s), (QStringList{u"bin"_s, u"bist"_s, u"ist"_s, u"sind"_s, u"seid"_s}));
    EXPECT_EQ(seinUniqueFormlar(u"x"_s), seinUniqueFormlar(u"Pr"_s));
}

TEST(SeinYuzey, ThreeAdjectivesGiveFortyTwoItemsGroupedByAdjective)
{
    // The third adjective has an empty text and no meaning, yet it still gets its fourteen items:
    // building the combinations filters nothing.
    const QList<SeinSifat> sifatlar{{3, u"müde"_s, u"yorgun"_s}, {5, u"krank"_s, std::nullopt}, {9, QString(), std::nullopt}};
    const QList<SeinKombinasyon> havuz = seinKombinasyonlari(sifatlar, u"Pt"_s);
    ASSERT_EQ(havuz.size(), 42);
    for (int i = 0; i < 42; ++i) {
        // The outer step is the adjective and the inner one the subject. Item 26 gives 26 / 14 =
        // 1, "krank", and 26 % 14 = 12, the subject with key "annalisa", hence the key
        // "Pt:annalisa:5" checked below.
        EXPECT_EQ(havuz.at(i).sifat, sifatlar.at(i / 14)) << i;
        EXPECT_EQ(havuz.at(i).yuzey, seinYuzeyleri().at(i % 14)) << i;
        EXPECT_EQ(havuz.at(i).tempus, u"Pt"_s);
    }
    // A key is the tense code, the subject key and the adjective's id, not its position in the
    // list: "krank" is second but contributes 5.
    EXPECT_EQ(havuz.at(12 + 14).anahtar(), u"Pt:annalisa:5"_s);
    EXPECT_EQ(havuz.at(7).anahtar(), u"Pt:siepl:3"_s);
    // Keys are unique; the picker's id follows subject and adjective only.
    QSet<QString> anahtarlar;
    for (const SeinKombinasyon &k : havuz)
        anahtarlar.insert(k.anahtar());
    EXPECT_EQ(anahtarlar.size(), 42);
    // The same subject and adjective in the other tense share one id, while their keys differ by
    // the tense prefix.
    EXPECT_EQ(havuz.at(0).id(), (SeinKombinasyon{havuz.at(0).yuzey, havuz.at(0).sifat, u"Pr"_s}.id()));
    EXPECT_NE(havuz.at(0).id(), havuz.at(1).id());
}

TEST(SeinYuzey, OptionsAreTheRightFormAndTheFirstThreeOthersPastAlwaysAllFour)
{
    // The right form comes first, then the others in the order of seinUniqueFormlar until there
    // are four. For "seid" these are bin, bist and ist, so "sind" is left out; for "bin" the right
    // form is skipped and "sind" moves in. The past has just four forms, so only their order
    // changes.
    const struct
    {
        QString dogru;
        QString tempus;
        QStringList beklenen;
    } durumlar[] = {
        {u"seid"_s, u"Pr"_s, {u"seid"_s, u"bin"_s, u"bist"_s, u"ist"_s}},
        {u"bin"_s, u"Pr"_s, {u"bin"_s, u"bist"_s, u"ist"_s, u"sind"_s}},
        {u"sind"_s, u"Pr"_s, {u"sind"_s, u"bin"_s, u"bist"_s, u"ist"_s}},
        {u"war"_s, u"Pt"_s, {u"war"_s, u"warst"_s, u"waren"_s, u"wart"_s}},
        {u"wart"_s, u"Pt"_s, {u"wart"_s, u"war"_s, u"warst"_s, u"waren"_s}},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(seinSecenekleri(d.dogru, d.tempus), d.beklenen) << d.dogru.toStdString();
    // Every subject in the past is asked with the four past forms.
    for (const SeinYuzey &y : seinYuzeyleri())
        EXPECT_EQ(dereceKumesi(seinSecenekleri(y.prateritumFormu, u"Pt"_s)),
                  dereceKumesi({u"war"_s, u"warst"_s, u"waren"_s, u"wart"_s}));
}

TEST(CumleSeinNormalize, TypedFormsMatchAfterTrimmingPunctuationCaseAndFolding)
{
    // Folding turns "ä" into "ae", not into "a": "waeren" equals "wären", while "waren" remains a
    // different word and a wrong answer.
    const struct
    {
        QString yazilan;
        QString dogru;
        bool esit;
    } durumlar[] = {
        {u"Bin."_s, u"bin"_s, true},
        {u"  bin  "_s, u"bin"_s, true},
        {u"BIST!?"_s, u"bist"_s, true},
        {u"bist"_s, u"bin"_s, false},
        {u"bin ."_s, u"bin"_s, false}, // the space before the removed mark stays
        {u"waren"_s, u"wären"_s, false},
        {u"waeren"_s, u"wären"_s, true},
        {QString(), u"bin"_s, false},
    };
    // Both sides go through the normaliser, so the table fixes which texts count as equal and not
    // what the normalised text looks like.
    for (const auto &d : durumlar)
        EXPECT_EQ(CumleSeinProvider::_normalize(d.yazilan) == CumleSeinProvider::_normalize(d.dogru), d.esit)
            << d.yazilan.toStdString();
}

TEST(SeinSifatHavuzRepo, RowsBecomeAdjectivesAndMalformedResultsFail)
{
    // Only the past name gives "Pt"; "tumu" shows the fallback to "Pr".
    EXPECT_EQ(SeinSifatHavuzRepo::tempusKodu(u"prateritum"_s), u"Pt"_s);
    EXPECT_EQ(SeinSifatHavuzRepo::tempusKodu(u"tumu"_s), u"Pr"_s);

    // A whole number written as 12.0 is accepted as an id. The two null fields part ways: a null
    // adjective becomes an empty text, a null meaning becomes an absent value.
    const QList<SeinSifat> liste = SeinSifatHavuzRepo::satirlardan(
        json(R"([{"id": 12.0, "sifat": "müde", "anlam": "yorgun"}, {"id": 4, "sifat": null, "anlam": null}])"));
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste.at(0), (SeinSifat{12, u"müde"_s, u"yorgun"_s}));
    EXPECT_EQ(liste.at(1), (SeinSifat{4, QString(), std::nullopt}));
    // A map or null instead of a list: an empty pool, no failure.
    EXPECT_TRUE(SeinSifatHavuzRepo::satirlardan(json(R"({"id": 1})")).isEmpty());
    EXPECT_TRUE(SeinSifatHavuzRepo::satirlardan(QJsonValue()).isEmpty());
    // A row that is not a map, an id that is not a number, a text that is not text: the whole pool fails.
    for (const char *bozuk : {R"([{"id": 1, "sifat": "a"}, 5])", R"([{"id": "7", "sifat": "a"}])",
                              R"([{"id": 1, "sifat": 3}])", R"([{"id": 1, "sifat": "a", "anlam": true}])"})
        EXPECT_THROW(SeinSifatHavuzRepo::satirlardan(json(bozuk)), std::exception) << bozuk;
}

TEST(DereceSifat, RowsWithAMissingIdOrAnEmptyFormAreDropped)
{
    // The id decides in two steps. A missing or null id drops the row, but one that is present is
    // kept: "12" is read as 12 and the unreadable "x" becomes -1. Each of the three forms must be
    // non-empty, while the meaning may be absent. The superlative is stored as given, with or
    // without "am".
    const struct
    {
        const char *satir;
        std::optional<DereceSifat> beklenen;
    } durumlar[] = {
        {R"({"id": 12, "pozitiv": "gut", "komparativ": "besser", "superlativ": "am besten", "anlam": "iyi"})",
         DereceSifat{12, u"gut"_s, u"besser"_s, u"am besten"_s, u"iyi"_s}},
        {R"({"id": "12", "pozitiv": "gut", "komparativ": "besser", "superlativ": "besten"})",
         DereceSifat{12, u"gut"_s, u"besser"_s, u"besten"_s, std::nullopt}},
        {R"({"id": "x", "pozitiv": "gut", "komparativ": "besser", "superlativ": "besten"})",
         DereceSifat{-1, u"gut"_s, u"besser"_s, u"besten"_s, std::nullopt}},
        {R"({"pozitiv": "gut", "komparativ": "besser", "superlativ": "am besten"})", std::nullopt},
        {R"({"id": null, "pozitiv": "gut", "komparativ": "besser", "superlativ": "am besten"})", std::nullopt},
        {R"({"id": 3, "pozitiv": "", "komparativ": "besser", "superlativ": "am besten"})", std::nullopt},
        {R"({"id": 3, "pozitiv": "gut", "komparativ": "", "superlativ": "am besten"})", std::nullopt},
        {R"({"id": 3, "pozitiv": "gut", "komparativ": "besser", "superlativ": ""})", std::nullopt},
        {R"({"id": 3, "pozitiv": "gut", "komparativ": "besser"})", std::nullopt},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(DereceSifat::fromRpcRow(json(d.satir).toObject()), d.beklenen) << d.satir;

    // The key joins a letter for the asked form with the row's id, so one adjective has separate
    // keys as comparative and as superlative.
    const DereceSifat x{-1, u"gut"_s, u"besser"_s, u"besten"_s, std::nullopt};
    EXPECT_EQ(x.anahtar(DereceFormu::komparativ), u"K:-1"_s);
    EXPECT_EQ(x.anahtar(DereceFormu::superlativ), u"S:-1"_s);
    // Only the exact lower-case name selects the superlative; any other spelling falls back to the
    // comparative.
    EXPECT_EQ(dereceFormuCoz(u"superlativ"_s), DereceFormu::superlativ);
    EXPECT_EQ(dereceFormuCoz(u"Superlativ"_s), DereceFormu::komparativ);

    // In a pool the dropped rows are skipped; anything but a list of maps fails.
    const QList<DereceSifat> havuz = DereceHavuzRepo::satirlardan(json(
        R"([{"id": 1, "pozitiv": "alt", "komparativ": "älter", "superlativ": "am ältesten"},
            {"id": 2, "pozitiv": "neu", "komparativ": "neuer", "superlativ": ""},
            {"id": 3, "pozitiv": "jung", "komparativ": "jünger", "superlativ": "am jüngsten"}])"));
    // Row 2 is dropped for its empty superlative without failing the pool, and the rows around it
    // keep their order.
    ASSERT_EQ(havuz.size(), 2);
    EXPECT_EQ(havuz.at(0).pozitiv, u"alt"_s);
    EXPECT_EQ(havuz.at(1).pozitiv, u"jung"_s);
    // Stricter than the sein pool, where a map in place of the list gives an empty pool.
    EXPECT_THROW(DereceHavuzRepo::satirlardan(json(R"({"id": 1})")), std::exception);
    EXPECT_THROW(DereceHavuzRepo::satirlardan(json(R"([1])")), std::exception);
}

TEST(DereceNormalize, TheSuperlativeMatchesWithOrWithoutAmAndFoldedLetters)
{
    // "am schoensten!" loses the mark and the leading "am ", leaving "schoensten", which is also
    // what "am schönsten" folds to. Only a leading "am " goes, so "schönsten am" stays different.
    // As the expected text loses its "am" too, an answer with "am" also matches an expected form
    // without it.
    const struct
    {
        QString yazilan;
        QString beklenen;
        bool esit;
    } durumlar[] = {
        {u"am schoensten!"_s, u"am schönsten"_s, true},
        {u"schönsten"_s, u"am schönsten"_s, true},
        {u"Am Schönsten"_s, u"am schönsten"_s, true},
        {u"am schönsten!"_s, u"am schönsten"_s, true},
        {u"schönsten am"_s, u"am schönsten"_s, false},
        {u"am schoensten!"_s, u"schönsten"_s, true},
        {u"besser"_s, u"besser"_s, true},
        {u"BESSER"_s, u"besser"_s, true},
        {u"teurer"_s, u"teurer"_s, true},
        {u"schoner"_s, u"schöner"_s, false},
        {u"  am  höchsten "_s, u"am höchsten"_s, true}, // "am " goes, the extra space is trimmed
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(DereceProvider::_normalize(d.yazilan) == DereceProvider::_normalize(d.beklenen), d.esit)
            << d.yazilan.toStdString() << " / " << d.beklenen.toStdString();
}
