// Small rules of the app shell without a backend: how far a sheet can be dragged and where it
// rests, how a percentage is written in each language, how many words a selection of word
// groups shows, and the reading and listening category titles of each language.

#include "features/cumle_ogesi_belirleme/presentation/satzglied_gorunum.h"
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/presentation/widgets/sheet_surukleme.h"
#include "shared/presentation/yuzde_metni.h"

#include <QVariantList>
#include <gtest/gtest.h>

namespace {

// The window height in pixels handed to the drag rules. With 1000, a fraction reads straight off
// as pixels: an opening height of 0.7 is 700 px and a top of 0.95 is 950 px.
constexpr qreal kPencere = 1000;

// One sheet's drag settings. The three heights are fractions of the window height, and a 0 means
// that this height is not given: the result sheets have no lowest height, and a sheet with an
// opening height of 0 takes its height from its content.
struct Kural
{
    qreal acilis, enAz, enCok;
    bool yapisir;
};

// Sets all four properties, so that no row of the tables below depends on a default value of
// SheetSurukleme.
void kur(SheetSurukleme &s, const Kural &k)
{
    s.setAcilis(k.acilis);
    s.setEnAz(k.enAz);
    s.setEnCok(k.enCok);
    s.setYapisir(k.yapisir);
}

const Kural kSonuc{0.7, 0, 0.9, true};     // result sheets
const Kural kCevaplar{0.9, 0.5, 0.95, false}; // answer lists

} // namespace

TEST(SheetSurukleme, ASheetIsDraggableOnlyWithRoomAboveOrBelowItsOpeningHeight)
{
    const struct
    {
        const char *ad;
        Kural kural;
        bool etkin;
    } rows[] = {
        {"result sheet", kSonuc, true},
        {"answer list", kCevaplar, true},
        {"fixed height only", {0.7, 0, 0, true}, false},
        {"top below the opening", {0.7, 0, 0.6, true}, false},
        {"content height", {0, 0.3, 0.9, true}, false},
        {"room below only", {0.6, 0.3, 0, false}, true},
    };
    for (const auto &row : rows) {
        SheetSurukleme s;
        kur(s, row.kural);
        EXPECT_EQ(s.etkin(), row.etkin) << row.ad;
    }
}

// Result sheets snap: the middle between opening and top is (700 + 900) / 2 = 800, so 810 goes up
// to 900 and 790 goes back to the opening. Answer lists do not snap and keep 700 as released.
// Below the lowest resting height there is some tolerance before the sheet closes: the result
// sheet returns at 640 and closes at 610, the answer list rests on 500 when released at 450 and
// closes at 410.
TEST(SheetSurukleme, ReleasedSheetsRestWithinTheirHeightsOrClose)
{
    // Heights in pixels of a 1000 px window; 0 is the opening height.
    const struct
    {
        const char *ad;
        Kural kural;
        qreal birakilan;
        // 0 stands both for the opening height and for a sheet that closes, so a row is complete
        // only together with kapanir.
        qreal dinlenir;
        bool kapanir;
    } rows[] = {
        {"result: pulled to the top stays there", kSonuc, 900, 900, false},
        {"result: past the middle snaps up", kSonuc, 810, 900, false},
        {"result: below the middle snaps back", kSonuc, 790, 0, false},
        {"result: a little below the opening snaps back", kSonuc, 640, 0, false},
        {"result: well below the opening closes", kSonuc, 610, 0, true},
        {"answers: let go halfway down it stays", kCevaplar, 700, 700, false},
        {"answers: pulled up it stays at the top", kCevaplar, 950, 950, false},
        {"answers: just above the lowest height stays", kCevaplar, 500, 500, false},
        {"answers: a little below the lowest height rests on it", kCevaplar, 450, 500, false},
        {"answers: well below the lowest height closes", kCevaplar, 410, 0, true},
        {"answers: untouched stays at the opening", kCevaplar, 0, 0, false},
    };
    for (const auto &row : rows) {
        SheetSurukleme s;
        kur(s, row.kural);
        const QVariantMap dinlenme = s.birak(row.birakilan, kPencere);
        // The result is read by key, and a missing key would read as 0 and false. The rows that
        // expect 900 or a closed sheet are therefore needed to prove that both keys are filled.
        EXPECT_NEAR(dinlenme.value(QStringLiteral("yukseklik")).toDouble(), row.dinlenir, 0.5) << row.ad;
        EXPECT_EQ(dinlenme.value(QStringLiteral("kapat")).toBool(), row.kapanir) << row.ad;
    }
}

// The arguments are the height at the start of the drag, the distance upwards and the window
// height. 700 + 100 gives 800, while 700 + 500 = 1200 is cut to the top at 900.
TEST(SheetSurukleme, WhileDraggedTheHeightStaysBetweenHalfTheLowestAndTheTop)
{
    SheetSurukleme sonuc;
    kur(sonuc, kSonuc);
    EXPECT_DOUBLE_EQ(sonuc.surukle(700, 500, kPencere), 900) << "no higher than 90 %";
    EXPECT_DOUBLE_EQ(sonuc.surukle(700, 100, kPencere), 800);
    // 700 - 600 would be 100. Without a lowest height the floor is half the opening height, 700 /
    // 2 = 350.
    EXPECT_DOUBLE_EQ(sonuc.surukle(700, -600, kPencere), 350) << "half the opening height";

    SheetSurukleme cevaplar;
    kur(cevaplar, kCevaplar);
    EXPECT_DOUBLE_EQ(cevaplar.surukle(900, 200, kPencere), 950) << "no higher than 95 %";
    EXPECT_DOUBLE_EQ(cevaplar.surukle(900, -300, kPencere), 600);
    // 900 - 800 would be 100 as well, but here a lowest height is set and the floor is half of it,
    // 500 / 2 = 250. The sheet can thus be pulled below its resting height, which leaves birak
    // room to decide on closing.
    EXPECT_DOUBLE_EQ(cevaplar.surukle(900, -800, kPencere), 250) << "half the lowest height";
}

TEST(YuzdeMetni, EachLanguageWritesItsOwnPercentageForm)
{
    const struct
    {
        const char *dil;
        const char *metin;
    } rows[] = {
        {"tr", "%82"}, {"de", "82 %"}, {"en", "82%"}, {"ar", "82%"},
        {"pl", "82%"}, {"ro", "82%"}, {"ru", "82%"}, {"uk", "82%"},
    };
    for (const auto &row : rows) {
        const auto texts = lookupAppLocalizations(QString::fromLatin1(row.dil));
        // Must come before the comparison: yuzde::metin accepts a null catalogue and then writes
        // the Turkish form, so a missing Turkish catalogue would otherwise pass unnoticed.
        ASSERT_TRUE(texts) << row.dil;
        EXPECT_EQ(yuzde::metin(82, texts.get()), QString::fromUtf8(row.metin)) << row.dil;
    }
    EXPECT_EQ(yuzde::metin(0, nullptr), QStringLiteral("%0")) << "without a catalogue: the Turkish form";
    // A ratio becomes a whole percentage with halves rounded up: 12.5 gives 13 and 73.5 gives 74,
    // where cutting off the decimals would give 12 and 73.
    EXPECT_EQ(yuzde::oranYuzde(0.125), 13);
    EXPECT_EQ(yuzde::oranYuzde(0.735), 74);
}

// Group 3 holds the tokens "das", "Buch" and ".", yet counts 2 because the full stop is marked as
// punctuation. Groups 1 and 2 together give 2 + 1 = 3, and group 9, which no token carries, adds
// nothing.
TEST(SatzgliedKelimeSayisi, AGroupCountsEachOfItsWordsAndNoPunctuation)
{
    auto token = [](const char *metin, qint64 grup, bool noktalama = false) {
        return QVariantMap{{QStringLiteral("metin"), QString::fromUtf8(metin)},
                           {QStringLiteral("grup"), grup},
                           {QStringLiteral("noktalama"), noktalama}};
    };
    // "Der Mann liest das Buch ." with the groups subject (1), verb (2), object (3).
    const QVariantMap soru{{QStringLiteral("tokenlar"),
                            QVariantList{token("Der", 1), token("Mann", 1), token("liest", 2), token("das", 3),
                                         token("Buch", 3), token(".", 3, true)}}};
    const struct
    {
        const char *ad;
        QVariantList gruplar;
        int kelime;
    } rows[] = {
        {"nothing", {}, 0},
        {"article and noun", {qint64(1)}, 2},
        {"the verb", {qint64(2)}, 1},
        {"a group with the full stop", {qint64(3)}, 2},
        {"two groups", {qint64(1), qint64(2)}, 3},
        {"an unknown group", {qint64(9)}, 0},
    };
    for (const auto &row : rows)
        EXPECT_EQ(SatzgliedKurallari::kelimeSayisi(soru, row.gruplar), row.kelime) << row.ad;
}

TEST(KategoriBasliklari, ReadingAndListeningKeepTheGermanWordWhereTheLanguageDoes)
{
    const struct
    {
        const char *dil;
        const char *horen;
    } rows[] = {
        {"de", "Hören"}, {"en", "Hören"}, {"tr", "Hören"}, {"uk", "Hören"},
        {"ar", "الاستماع"}, {"pl", "Słuchanie"}, {"ro", "Ascultare"}, {"ru", "Аудирование"},
    };
    for (const auto &row : rows) {
        const auto texts = lookupAppLocalizations(QString::fromLatin1(row.dil));
        ASSERT_TRUE(texts) << row.dil;
        // The titles hold letters outside Latin-1 and are decoded as UTF-8; the language codes are
        // plain ASCII, so fromLatin1 is enough for them.
        EXPECT_EQ(texts->katHoren(), QString::fromUtf8(row.horen)) << row.dil;
    }
    for (const char *dil : {"de", "en", "tr", "uk"})
        EXPECT_EQ(lookupAppLocalizations(QString::fromLatin1(dil))->katLesen(), QStringLiteral("Lesen")) << dil;
}
