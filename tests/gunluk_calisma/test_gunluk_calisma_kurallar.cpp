// The daily tour's and the daily goal's rules that need no backend: reading stored steps and goals,
// the stored form of the tour, the tour bar's share, the recommended weak spot and module names.

#include "shared/domain/gc_kayit.h"
#include "shared/domain/gc_adim.h"
#include "shared/domain/gunluk_calisma_args.h"
#include "shared/providers/gunluk_hedef_provider.h"
#include "features/gunluk_calisma/presentation/gunluk_calisma_acici.h"
#include "features/gunluk_calisma/presentation/widgets/gunluk_hedef_bandi.h"
#include "l10n/app_localizations_lookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Text that does not parse gives an empty object and no error, so a slip in a literal shows up as
// missing fields.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A stored step and what reading it must give. The route is the same throughout the table and is
// checked in the test itself.
struct AdimCase
{
    const char *stored;
    int hedef;
    int cozulen;
    bool tamam;
};

class GcAdimFromJson : public ::testing::TestWithParam<AdimCase>
{
};

TEST_P(GcAdimFromJson, ClampsTheTargetAndKeepsTheCount)
{
    const AdimCase c = GetParam();
    const GcAdim step = GcAdim::fromJson(json(c.stored));
    EXPECT_EQ(step.rota, u"/artikel_calisma"_s);
    EXPECT_EQ(step.hedefSoru, c.hedef) << c.stored;
    EXPECT_EQ(step.cozulen, c.cozulen) << c.stored;
    EXPECT_EQ(step.tamam, c.tamam) << c.stored;
}

// The target is held between 1 and 1000, while the count is kept as stored, even -2 or 45 of 30.
// Fractions are cut off, 30.9 to 30; a missing or null number reads as 0, which makes the target
// 1. The done flag needs exactly "tamam". A count above its target does not set it here; that
// happens in gcKayitUygula().
INSTANTIATE_TEST_SUITE_P(
    Table, GcAdimFromJson,
    ::testing::Values(AdimCase{R"({"rota":"/artikel_calisma","hedefSoru":5000,"cozulen":7})", 1000, 7, false},
                      AdimCase{R"({"rota":"/artikel_calisma","hedefSoru":0})", 1, 0, false},
                      AdimCase{R"({"rota":"/artikel_calisma"})", 1, 0, false},
                      AdimCase{R"({"rota":"/artikel_calisma","hedefSoru":-4,"cozulen":-2})", 1, -2, false},
                      AdimCase{R"({"rota":"/artikel_calisma","hedefSoru":30.9,"cozulen":12.7})", 30, 12, false},
                      AdimCase{R"({"rota":"/artikel_calisma","hedefSoru":30,"cozulen":45,"durum":"acik"})", 30, 45,
                               false},
                      AdimCase{R"({"rota":"/artikel_calisma","hedefSoru":30,"cozulen":3,"durum":"tamam"})", 30, 3, true},
                      AdimCase{R"({"rota":"/artikel_calisma","hedefSoru":null,"cozulen":null,"durum":"TAMAM"})", 1, 0,
                               false}));

// A missing number is allowed, a number of the wrong type is not: "30" as text and true both
// throw. The parameterised cases above run as Table/GcAdimFromJson, so this plain test of the same
// name forms a suite of its own.
TEST(GcAdimFromJson, RefusesARouteThatIsNotTextAndCountsThatAreNotNumbers)
{
    for (const char *stored : {R"({"hedefSoru":30})", R"({"rota":7,"hedefSoru":30})",
                               R"({"rota":"/artikel_calisma","hedefSoru":"30"})",
                               R"({"rota":"/artikel_calisma","cozulen":true})"}) {
        EXPECT_THROW(GcAdim::fromJson(json(stored)), GcBicimHatasi) << stored;
    }
}

// The done flag is a bool in memory and a word under "durum" in storage; reading back has to
// restore all four fields.
TEST(GcAdimFromJson, WritesWhatItReads)
{
    const GcAdim step{u"/lesen_calisma"_s, 50, 12, true};
    EXPECT_EQ(GcAdim::fromJson(step.toJson()), step);
    EXPECT_EQ(step.toJson().value(u"durum"_s).toString(), u"tamam"_s);
}

TEST(GcKayit, AppliesTheStoredTourAndMarksStepsCountedUpAsDone)
{
    GcKayit kayit;
    // The module list holds a 3 that is not an object; it is passed over and one module remains.
    // Of the two open steps, 30 of 30 becomes done and 4 of 30 stays open.
    gcKayitUygula(json(R"({"aktifPreset":"hafif",
        "serbest":{"moduller":[{"rota":"/lesen_calisma","hedefSoru":50}, 3]},
        "tur":{"tarih":"2025-03-01","adimlar":[
            {"rota":"/cumlede_kelime_calisma","hedefSoru":30,"cozulen":30,"durum":"acik"},
            {"rota":"/anlamdan_kelimeye_calisma","hedefSoru":30,"cozulen":4,"durum":"acik"}]}})"),
                  kayit);
    EXPECT_EQ(kayit.aktifPreset, GcPreset::hafif);
    ASSERT_EQ(kayit.moduller.size(), 1);
    EXPECT_EQ(kayit.moduller[0].hedefSoru, 50);
    EXPECT_EQ(kayit.tarih, u"2025-03-01"_s);
    ASSERT_EQ(kayit.adimlar.size(), 2);
    EXPECT_TRUE(kayit.adimlar[0].tamam);
    EXPECT_FALSE(kayit.adimlar[1].tamam);
}

// The entry is applied in place, in the order preset, modules, tour. The route 5 throws in the
// last part, when the first two are already set. A caller that catches the error therefore goes on
// with a partly filled record: preset and modules, but no steps.
TEST(GcKayit, AFailureKeepsWhatWasAppliedBeforeIt)
{
    GcKayit kayit;
    kayit.adimlar = {GcAdim{u"/x"_s, 5, 0, false}};
    EXPECT_THROW(gcKayitUygula(json(R"({"aktifPreset":"rutin",
        "serbest":{"moduller":[{"rota":"/lesen_calisma","hedefSoru":50}]},
        "tur":{"tarih":"2025-03-01","adimlar":[{"rota":5}]}})"),
                               kayit),
                 GcBicimHatasi);
    EXPECT_EQ(kayit.aktifPreset, GcPreset::rutin);
    EXPECT_EQ(kayit.moduller.size(), 1);
    EXPECT_TRUE(kayit.adimlar.isEmpty()) << "the old steps were reset before the stored ones failed";
}

// Neither an unknown preset name nor a null entry is a format error: both read as nothing chosen,
// without an exception.
TEST(GcKayit, AnUnknownPresetOrAMissingEntryReadsAsNone)
{
    GcKayit kayit;
    gcKayitUygula(json(R"({"aktifPreset":"extrem"})"), kayit);
    EXPECT_FALSE(kayit.aktifPreset);
    gcKayitUygula(QJsonValue(), kayit);
    EXPECT_FALSE(kayit.aktifPreset);
    EXPECT_TRUE(kayit.adimlar.isEmpty());
}

TEST(GcKayit, TheStoredFormWritesTourAndModulesOnlyWhenThereAreAny)
{
    GcKayit empty;
    // The second argument is today's date, needed just for a tour that has none of its own. The
    // preset key is written as null when nothing is chosen, while tour and modules are left out.
    const QJsonObject bare = gcKayitYaz(empty, u"2025-03-02"_s);
    EXPECT_TRUE(bare.contains(u"aktifPreset"_s));
    EXPECT_TRUE(bare.value(u"aktifPreset"_s).isNull());
    EXPECT_FALSE(bare.contains(u"tur"_s));
    EXPECT_FALSE(bare.contains(u"serbest"_s));

    GcKayit tour;
    tour.aktifPreset = GcPreset::serbest;
    tour.moduller = {GcAdim{u"/lesen_calisma"_s, 50, 0, false}};
    tour.adimlar = {GcAdim{u"/lesen_calisma"_s, 50, 7, false}};
    const QJsonObject written = gcKayitYaz(tour, u"2025-03-02"_s);
    EXPECT_EQ(written.value(u"aktifPreset"_s).toString(), u"serbest"_s);
    EXPECT_EQ(written.value(u"tur"_s).toObject().value(u"tarih"_s).toString(), u"2025-03-02"_s)
        << "a tour without a date is written with today's";
    // Reading the written form into an empty record must give the same steps and modules, count of
    // 7 included.
    GcKayit back;
    gcKayitUygula(written, back);
    EXPECT_EQ(back.adimlar, tour.adimlar);
    EXPECT_EQ(back.moduller, tour.moduller);
}

// A stored goal entry and the goal it reads as, where no value means that no goal is set.
struct HedefCase
{
    const char *stored;
    std::optional<int> hedef;
};

class GunlukHedefKaydi : public ::testing::TestWithParam<HedefCase>
{
};

TEST_P(GunlukHedefKaydi, ReadsTheGoalClampedToFiveToTwoHundred)
{
    const HedefCase c = GetParam();
    // A QJsonDocument holds an object or an array at its top, so a bare null is wrapped in
    // brackets and taken out again as the first element.
    const QJsonValue stored = QJsonDocument::fromJson(QByteArray("[") + c.stored + "]").array().first();
    EXPECT_EQ(GunlukHedefProvider::kayitliHedef(stored), c.hedef) << c.stored;
}

// The goal counts when "aktif" is the boolean true; the text "true" or a missing flag gives none.
// The number is cut to a whole one and held between 5 and 200, so 12.7 reads as 12, and a missing
// number as 5.
INSTANTIATE_TEST_SUITE_P(Table, GunlukHedefKaydi,
                         ::testing::Values(HedefCase{R"({"aktif":true,"soru":30})", 30},
                                           HedefCase{R"({"aktif":true,"soru":3})", 5},
                                           HedefCase{R"({"aktif":true,"soru":500})", 200},
                                           HedefCase{R"({"aktif":true})", 5},
                                           HedefCase{R"({"aktif":true,"soru":12.7})", 12},
                                           HedefCase{R"({"aktif":true,"soru":-40})", 5},
                                           HedefCase{R"({"aktif":false,"soru":30})", std::nullopt},
                                           HedefCase{R"({"aktif":"true","soru":30})", std::nullopt},
                                           HedefCase{R"({"soru":30})", std::nullopt},
                                           HedefCase{"null", std::nullopt}));

// Null means no entry and is accepted above; another value that is not an object throws, and so
// does a count given as text.
TEST(GunlukHedefKaydi, RefusesAnEntryThatIsNotAnObjectOrACountThatIsNotANumber)
{
    EXPECT_ANY_THROW(GunlukHedefProvider::kayitliHedef(QJsonValue(7)));
    EXPECT_ANY_THROW(GunlukHedefProvider::kayitliHedef(json(R"({"aktif":true,"soru":"30"})")));
}

// The same range as for reading, applied to a number about to be saved, so a saved goal reads back
// unchanged.
TEST(GunlukHedef, SavingClampsToFiveToTwoHundred)
{
    EXPECT_EQ(GunlukHedefProvider::sinirla(1), 5);
    EXPECT_EQ(GunlukHedefProvider::sinirla(250), 200);
    EXPECT_EQ(GunlukHedefProvider::sinirla(25), 25);
}

// The rest is target minus count: 30 - 12 = 18. It does not fall below 1, so a step already at 30
// of 30 still opens with one question, and a count of -5 is taken as 0. A variant that holds
// another type gives no arguments.
TEST(GunlukCalismaArgs, AnOpeningAsksForTheRestOfTheTarget)
{
    EXPECT_EQ((GunlukCalismaArgs{30, 12}.kalanHedef()), 18);
    EXPECT_EQ((GunlukCalismaArgs{30, 30}.kalanHedef()), 1);
    EXPECT_EQ((GunlukCalismaArgs{30, 0}.kalanHedef()), 30);
    EXPECT_EQ((GunlukCalismaArgs{30, -5}.kalanHedef()), 30);
    EXPECT_EQ(GunlukCalismaArgs::from(QVariant::fromValue(GunlukCalismaArgs{30, 12})), (GunlukCalismaArgs{30, 12}));
    EXPECT_FALSE(GunlukCalismaArgs::from(QVariant(u"odev"_s)));
}

// A target of zero or less gives 0 without dividing. Otherwise the share is count by target, held
// between 0 and 1: 12 of 30 is 0.4, 12 of 10 is 1.
TEST(GcTurGostergesi, TheShareIsClampedAndEmptyWithoutATarget)
{
    EXPECT_DOUBLE_EQ(gcOran(7, 0), 0.0);
    EXPECT_DOUBLE_EQ(gcOran(7, -3), 0.0);
    EXPECT_DOUBLE_EQ(gcOran(12, 10), 1.0);
    EXPECT_DOUBLE_EQ(gcOran(-2, 10), 0.0);
    EXPECT_DOUBLE_EQ(gcOran(12, 30), 0.4);
}

// Builds a weak spot as the recommendation reads it: "sayi" decides which one is picked, while
// label, detail and route make up the text. The fixed "3/10" is what the expected sentences below
// contain.
QVariantMap spot(const QString &etiket, int sayi, const QString &rota = u"/cumlede_kelime_calisma"_s)
{
    return {{u"etiket"_s, etiket}, {u"detay"_s, u"3/10"_s}, {u"sayi"_s, sayi}, {u"rota"_s, rota}};
}

// Both b and c were asked 30 times, and the earlier one wins: a later spot has to be strictly
// larger to replace it. An empty list gives no recommendation.
TEST(GunlukHedefOnerisi, PicksTheSpotAskedMostAndTheFirstOfEquals)
{
    const QVariantList spots{spot(u"a"_s, 12), spot(u"b"_s, 30), spot(u"c"_s, 30)};
    EXPECT_EQ(gunlukHedefOnerisi(spots)->value(u"etiket"_s).toString(), u"b"_s);
    EXPECT_FALSE(gunlukHedefOnerisi({}));
}

// The expected word is fetched through a member function pointer from the same localization
// object, so the test holds no translations and still notices a tag mapped to the wrong word type.
TEST(GunlukHedefOnerisi, TheBodyNamesAWordTypeSpotByItsLabelInTheInterfaceLanguage)
{
    const struct
    {
        const char *dil;
        const char *tip;
        const char *etiket;
        QString (AppLocalizations::*beklenen)() const;
    } durumlar[] = {
        {"en", "kelime_tur", "NOUN", &AppLocalizations::noun},
        {"uk", "kelime_tur", "VERB", &AppLocalizations::verb},
        {"ar", "kelime_tur", "ADJ", &AppLocalizations::adjective},
        {"tr", "kelime_tur", "ADP", &AppLocalizations::preposition},
    };
    for (const auto &d : durumlar) {
        const auto t = lookupAppLocalizations(QString::fromLatin1(d.dil));
        QVariantMap oneri = spot(QString::fromLatin1(d.etiket), 9);
        oneri[u"tip"_s] = QString::fromLatin1(d.tip);
        const QString metin = gunlukHedefOneriMetni(t.get(), oneri);
        EXPECT_EQ(metin, t->tzRecBody((t.get()->*d.beklenen)(), u"3/10"_s, t->tzModKelime())) << d.dil;
        // The stored tag, such as NOUN, must not show through in the text.
        EXPECT_FALSE(metin.contains(QString::fromLatin1(d.etiket))) << d.dil << ": " << metin.toStdString();
    }
    // A tense keeps its German name in every language.
    const auto uk = lookupAppLocalizations(u"uk"_s);
    // With the type "tempus" the label goes into the sentence as stored, and the route selects the
    // module name for tenses.
    QVariantMap tempus = spot(u"Perfekt"_s, 4, u"/tempus_belirleme_calisma"_s);
    tempus[u"tip"_s] = u"tempus"_s;
    EXPECT_EQ(gunlukHedefOneriMetni(uk.get(), tempus), uk->tzRecBody(u"Perfekt"_s, u"3/10"_s, uk->tzModTempus()));
}

// Two lookups by route: modulAdi() gives the name of the exercise, _modulEtiketi() the module
// label used in recommendations. A route for which modulAdi() has no name comes back as it is, as
// with /hoeren_calisma.
TEST(ModulAdlari, NameModulesAndWeakSpotsByTheirExercise)
{
    const auto en = lookupAppLocalizations(u"en");
    EXPECT_EQ(modulAdi(en.get(), u"/cumle_siralama_calisma"_s), u"Sentence Building"_s);
    EXPECT_EQ(modulAdi(en.get(), u"/lesen_calisma"_s), u"Reading (Lesen)"_s);
    EXPECT_EQ(modulAdi(en.get(), u"/cumlede_kelime_calisma"_s), en->modKelimeOgrenme());
    EXPECT_EQ(modulAdi(en.get(), u"/hoeren_calisma"_s), u"/hoeren_calisma"_s);

    EXPECT_EQ(_modulEtiketi(en.get(), u"/sayilarla_pratik"_s), en->tzModKelime());
    EXPECT_EQ(_modulEtiketi(en.get(), u"/tempus_belirleme_calisma"_s), en->tzModTempus());
    EXPECT_EQ(_modulEtiketi(en.get(), u"/cumle_siralama_calisma"_s), en->tzModSaetze());
}

} // namespace
