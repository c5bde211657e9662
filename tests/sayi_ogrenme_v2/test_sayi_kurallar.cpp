// The number drill's pure rules: German spelling of cardinals, ordinals, clock times and prices
// against real spellings, the eight levels' ranges, and the answer normalisation that decides
// whether a written answer is right.

#include "features/sayi_ogrenme_v2/data/sayi_ureteci.h"
#include "features/sayi_ogrenme_v2/data/sayi_v2_servisi.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/** A random source that always answers the lowest (false) or the highest (true) value. */
RastgeleKaynak uc(bool enYuksek)
{
    // The argument n is an exclusive bound, so draws run from 0 to n - 1. For n = 12 the highest
    // source gives 11 and the lowest 0, which pins a generated question to one end of its range.
    return [enYuksek](int n) { return enYuksek ? n - 1 : 0; };
}

/** A random source that answers the given values in turn. */
RastgeleKaynak sirali(QList<int> degerler)
{
    // The remaining values sit behind a shared pointer because a lambda's captures are const when
    // it is called: a list captured by value could not be consumed. Copies of the source also
    // continue from the same place instead of replaying the list from its start.
    auto kalan = std::make_shared<QList<int>>(std::move(degerler));
    return [kalan](int n) {
        // An exhausted list answers 0, the lowest draw, so a test only has to name the draws it
        // cares about.
        const int v = kalan->isEmpty() ? 0 : kalan->takeFirst();
        // Clamping to n - 1 keeps an oversized scripted value legal. For example 99 drawn with a
        // bound of 30 becomes 29, which a day counted from 0 turns into the 30th.
        return std::min(v, n - 1);
    };
}

} // namespace

TEST(SayiYazimi, CardinalsAreSpelledAsGermanWritesThem)
{
    // The rows sit where the spelling changes: shortened stems (sechzehn, siebzig), units before
    // tens joined by "und", "eins" shrinking to "ein" inside a word, and hundred or thousand
    // without a leading "ein". The last rows fix the limits: one million is the largest number
    // with a spelling, 1000001 comes back as its digits, and a negative number gives an empty
    // string.
    const QList<std::pair<int, QString>> cases{
        {0, u"null"_s},
        {1, u"eins"_s},
        {2, u"zwei"_s},
        {6, u"sechs"_s},
        {7, u"sieben"_s},
        {11, u"elf"_s},
        {12, u"zwölf"_s},
        {16, u"sechzehn"_s},
        {17, u"siebzehn"_s},
        {19, u"neunzehn"_s},
        {20, u"zwanzig"_s},
        {21, u"einundzwanzig"_s},
        {30, u"dreißig"_s},
        {31, u"einunddreißig"_s},
        {57, u"siebenundfünfzig"_s},
        {60, u"sechzig"_s},
        {70, u"siebzig"_s},
        {99, u"neunundneunzig"_s},
        {100, u"hundert"_s},
        {101, u"hunderteins"_s},
        {111, u"hundertelf"_s},
        {121, u"hunderteinundzwanzig"_s},
        {200, u"zweihundert"_s},
        {212, u"zweihundertzwölf"_s},
        {701, u"siebenhunderteins"_s},
        {999, u"neunhundertneunundneunzig"_s},
        {1000, u"tausend"_s},
        {1001, u"tausendeins"_s},
        {1021, u"tausendeinundzwanzig"_s},
        {2000, u"zweitausend"_s},
        {12300, u"zwölftausenddreihundert"_s},
        {21000, u"einundzwanzigtausend"_s},
        {31415, u"einunddreißigtausendvierhundertfünfzehn"_s},
        {99999, u"neunundneunzigtausendneunhundertneunundneunzig"_s},
        {100000, u"hunderttausend"_s},
        {101000, u"hunderteintausend"_s},
        {201001, u"zweihunderteintausendeins"_s},
        {345678, u"dreihundertfünfundvierzigtausendsechshundertachtundsiebzig"_s},
        {999999, u"neunhundertneunundneunzigtausendneunhundertneunundneunzig"_s},
        {1000000, u"eine Million"_s},
        {1000001, u"1000001"_s},
        {-1, QString()},
    };
    for (const auto &[n, yazim] : cases)
        EXPECT_EQ(SayiUreteci::_numberToGerman(n), yazim) << n;
}

// Every number the levels can ask has its own spelling, and no "eins" stands inside a word.
TEST(SayiYazimi, EveryNumberUpToAMillionHasADistinctWellFormedSpelling)
{
    QSet<QString> gorulen;
    // Zero to one million inclusive is 1000001 spellings, so room for all of them is reserved once
    // and the set need not rehash while it grows.
    gorulen.reserve(1000001);
    for (int n = 0; n <= 1000000; ++n) {
        const QString yazim = SayiUreteci::_numberToGerman(n);
        // The checks in this loop are fatal ones, so the first wrong spelling ends the test
        // instead of printing up to a million failures.
        ASSERT_FALSE(yazim.isEmpty()) << n;
        // "eins" only ends a word: never "einsund", "einshundert", "einstausend".
        const qsizetype eins = yazim.indexOf(u"eins"_s);
        // indexOf finds the first "eins", or -1 when there is none. If the first one already
        // touches the end, none can stand earlier: "hunderteins" has it at 7, and 7 + 4 equals its
        // length of 11.
        ASSERT_TRUE(eins < 0 || eins + 4 == yazim.size()) << n << " " << yazim.toStdString();
        // 1000..1999 start with "tausend", 100..199 with "hundert" (no leading "ein").
        if (n >= 100 && n <= 199) {
            ASSERT_TRUE(yazim.startsWith(u"hundert")) << n;
        }
        if (n >= 1000 && n <= 1999) {
            ASSERT_TRUE(yazim.startsWith(u"tausend")) << n;
        }
        // The lookup comes before the insert, so a failure means that n shares its spelling with a
        // smaller number.
        ASSERT_FALSE(gorulen.contains(yazim)) << n << " " << yazim.toStdString();
        gorulen.insert(yazim);
    }
}

TEST(SayiYazimi, OrdinalsClockTimesAndPrices)
{
    // Ordinals up to 19 end in "te" and those from 20 on in "ste", hence "neunzehnte" but
    // "zwanzigste". The irregular stems erste, dritte, siebte and achte have rows of their own.
    const QList<std::pair<int, QString>> siralar{
        {1, u"erste"_s},      {2, u"zweite"_s},           {3, u"dritte"_s},     {4, u"vierte"_s},
        {6, u"sechste"_s},    {7, u"siebte"_s},           {8, u"achte"_s},      {12, u"zwölfte"_s},
        {19, u"neunzehnte"_s}, {20, u"zwanzigste"_s},     {21, u"einundzwanzigste"_s},
        {31, u"einunddreißigste"_s}, {99, u"neunundneunzigste"_s}, {100, u"hundertste"_s},
    };
    for (const auto &[n, yazim] : siralar)
        EXPECT_EQ(SayiUreteci::_ordinalToGerman(n), yazim) << n;

    // Minute 0 is not spoken, so a full hour ends in "Uhr". The hour 1 is "ein" before "Uhr",
    // while the minute 1 after it keeps its "eins".
    EXPECT_EQ(SayiUreteci::_saatToGerman(0, 0), u"null Uhr"_s);
    EXPECT_EQ(SayiUreteci::_saatToGerman(1, 0), u"ein Uhr"_s);
    EXPECT_EQ(SayiUreteci::_saatToGerman(1, 5), u"ein Uhr fünf"_s);
    EXPECT_EQ(SayiUreteci::_saatToGerman(10, 1), u"zehn Uhr eins"_s);
    EXPECT_EQ(SayiUreteci::_saatToGerman(13, 1), u"dreizehn Uhr eins"_s);
    EXPECT_EQ(SayiUreteci::_saatToGerman(21, 30), u"einundzwanzig Uhr dreißig"_s);
    EXPECT_EQ(SayiUreteci::_saatToGerman(23, 59), u"dreiundzwanzig Uhr neunundfünfzig"_s);

    // Prices follow the clock's pattern: zero cents are left out, and what follows the unit is
    // spelled as a plain cardinal. The first letter is a capital because the price is the whole
    // question text.
    EXPECT_EQ(SayiUreteci::_fiyatToGerman(1, 0), u"Ein Euro"_s);
    EXPECT_EQ(SayiUreteci::_fiyatToGerman(1, 1), u"Ein Euro eins"_s);
    EXPECT_EQ(SayiUreteci::_fiyatToGerman(12, 50), u"Zwölf Euro fünfzig"_s);
    EXPECT_EQ(SayiUreteci::_fiyatToGerman(21, 21), u"Einundzwanzig Euro einundzwanzig"_s);
    // Before "Euro" a final "eins" is "ein"; the cents after it are counted, so they keep it.
    const struct
    {
        int euros;
        int cents;
        QString metin;
    } fiyatlar[] = {
        {101, 0, u"Hundertein Euro"_s},          {201, 1, u"Zweihundertein Euro eins"_s},
        {901, 99, u"Neunhundertein Euro neunundneunzig"_s}, {11, 0, u"Elf Euro"_s},
        {111, 0, u"Hundertelf Euro"_s},          {100, 1, u"Hundert Euro eins"_s},
    };
    for (const auto &f : fiyatlar)
        EXPECT_EQ(SayiUreteci::_fiyatToGerman(f.euros, f.cents), f.metin) << f.euros;
    // The sweep covers each euro amount from 1 to 999, the span of the price level. Zero cents
    // make "Euro" the last word, so looking at the end of the text is enough to find an
    // unshortened "eins".
    for (int euros = 1; euros <= 999; ++euros)
        EXPECT_FALSE(SayiUreteci::_fiyatToGerman(euros, 0).endsWith(u"eins Euro"_s)) << euros;
    // An empty text has no first letter to raise and must come back empty.
    EXPECT_EQ(SayiUreteci::_capitalize(QString()), QString());
}

TEST(SayiUretimi, LevelsAskTheirRangesAndTheirEdges)
{
    struct Durum
    {
        int seviye;
        bool enYuksek;
        SayiSorusuV2 soru;
    };
    // Each row names the question expected at one end of a level: text, answer in digits, category
    // and level. Level 9 lies outside the eight levels; it draws from level 1's range, whose top
    // is 20, but the question keeps the 9 it was asked with.
    const QList<Durum> cases{
        {1, false, {u"null"_s, u"0"_s, u"cardinal"_s, 1}},
        {1, true, {u"zwanzig"_s, u"20"_s, u"cardinal"_s, 1}},
        {2, false, {u"einundzwanzig"_s, u"21"_s, u"cardinal"_s, 2}},
        {2, true, {u"hundert"_s, u"100"_s, u"cardinal"_s, 2}},
        {3, false, {u"hunderteins"_s, u"101"_s, u"cardinal"_s, 3}},
        {3, true, {u"tausend"_s, u"1000"_s, u"cardinal"_s, 3}},
        {4, false, {u"tausendeins"_s, u"1001"_s, u"cardinal"_s, 4}},
        {4, true, {u"eine Million"_s, u"1000000"_s, u"cardinal"_s, 4}},
        {5, false, {u"Der erste"_s, u"1."_s, u"ordinal"_s, 5}},
        {5, true, {u"Der hundertste"_s, u"100."_s, u"ordinal"_s, 5}},
        {6, false, {u"Es ist null Uhr"_s, u"00:00"_s, u"saat"_s, 6}},
        {6, true, {u"Es ist dreiundzwanzig Uhr neunundfünfzig"_s, u"23:59"_s, u"saat"_s, 6}},
        {7, false, {u"Der erste Januar"_s, u"01.01"_s, u"tarih"_s, 7}},
        {7, true, {u"Der einunddreißigste Dezember"_s, u"31.12"_s, u"tarih"_s, 7}},
        {8, false, {u"Ein Euro"_s, u"1.00"_s, u"fiyat"_s, 8}},
        {8, true, {u"Neunhundertneunundneunzig Euro neunundneunzig"_s, u"999.99"_s, u"fiyat"_s, 8}},
        {9, true, {u"zwanzig"_s, u"20"_s, u"cardinal"_s, 9}},
    };
    for (const Durum &c : cases)
        EXPECT_EQ(SayiUreteci(uc(c.enYuksek)).generateForLevel(c.seviye), c.soru) << c.seviye << " " << c.enYuksek;

    // Draws in the stated order: February's last day is the 29th, April has no 31st.
    EXPECT_EQ(SayiUreteci(sirali({1, 28})).generateForLevel(7).metin, u"Der neunundzwanzigste Februar"_s);
    // The month is drawn first and then the day, both counted from 0: the draws 1 and 28 mean
    // month 2 and day 29. Swapping the two draws in the generator would break these rows.
    EXPECT_EQ(SayiUreteci(sirali({1, 28})).generateForLevel(7).cevap, u"29.02"_s);
    // The 99 is cut to the bound given for the day. Draw 3 is April, so the answer 30.04 shows
    // that the day's bound depends on the month drawn before it.
    EXPECT_EQ(SayiUreteci(sirali({3, 99})).generateForLevel(7).cevap, u"30.04"_s);
    EXPECT_EQ(SayiUreteci(sirali({2, 3})).generateForLevel(7).metin, u"Der vierte März"_s);
    // Hour and minute are used as drawn, with no offset, and both are padded to two digits.
    EXPECT_EQ(SayiUreteci(sirali({7, 5})).generateForLevel(6).cevap, u"07:05"_s);
    // Euros start at 1, so draw 6 gives 7 euros, while the cents are used as drawn. Only the cents
    // are padded, which gives 7.05.
    EXPECT_EQ(SayiUreteci(sirali({6, 5})).generateForLevel(8).cevap, u"7.05"_s);
    EXPECT_EQ(SayiUreteci(sirali({20, 50})).generateForLevel(8).metin, u"Einundzwanzig Euro fünfzig"_s);
}

TEST(SayiNormalizasyonu, AnswersMatchInAnySeparatorFormAndWordsNever)
{
    struct Durum
    {
        QString kategori;
        QString cevap;
        QString beklenen;
        bool dogru;
    };
    // Both texts go through the normaliser and dogru says whether the results must be equal. Times
    // need a separator, dates may also be written as 308 or 0308, and day and month may not be
    // swapped. In prices the part after the comma is a number of cents, so "21,5" equals 21.05 and
    // not 21.50. Cardinals lose their grouping marks but keep a leading zero, so "021" is wrong
    // for 21.
    const QList<Durum> cases{
        {u"saat"_s, u"7:05"_s, u"07:05"_s, true},
        {u"saat"_s, u"7.5"_s, u"07:05"_s, true},
        {u"saat"_s, u" 07 05 "_s, u"07:05"_s, true},
        {u"saat"_s, u"0705"_s, u"07:05"_s, false},
        {u"saat"_s, u"7"_s, u"07:00"_s, true},
        {u"saat"_s, u"0930"_s, u"09:30"_s, false},
        {u"saat"_s, u"sieben Uhr"_s, u"07:00"_s, false},
        {u"fiyat"_s, u"21"_s, u"21.00"_s, true},
        {u"fiyat"_s, u"21 €"_s, u"21.00"_s, true},
        {u"fiyat"_s, u"21,50"_s, u"21.50"_s, true},
        {u"fiyat"_s, u"21,5"_s, u"21.50"_s, false},
        {u"fiyat"_s, u"21,5"_s, u"21.05"_s, true},
        {u"fiyat"_s, u"1,00"_s, u"1.00"_s, true},
        {u"tarih"_s, u"3.8."_s, u"03.08"_s, true},
        {u"tarih"_s, u"3/8"_s, u"03.08"_s, true},
        {u"tarih"_s, u"308"_s, u"03.08"_s, true},
        {u"tarih"_s, u"0308"_s, u"03.08"_s, true},
        {u"tarih"_s, u"30812"_s, u"03.08"_s, false},
        {u"tarih"_s, u"8.3"_s, u"03.08"_s, false},
        {u"ordinal"_s, u"21"_s, u"21."_s, true},
        {u"ordinal"_s, u"21."_s, u"21."_s, true},
        {u"ordinal"_s, u"21te"_s, u"21."_s, true},
        {u"ordinal"_s, u"12"_s, u"21."_s, false},
        {u"cardinal"_s, u"1.000.000"_s, u"1000000"_s, true},
        {u"cardinal"_s, u"1 000 000"_s, u"1000000"_s, true},
        {u"cardinal"_s, u"021"_s, u"21"_s, false},
        {u"cardinal"_s, u"einundzwanzig"_s, u"21"_s, false},
        {u"cardinal"_s, u"0"_s, u"0"_s, true},
    };
    for (const Durum &c : cases) {
        EXPECT_EQ(sayiV2NormalizeCevap(c.cevap, c.kategori) == sayiV2NormalizeCevap(c.beklenen, c.kategori), c.dogru)
            << c.kategori.toStdString() << " " << c.cevap.toStdString() << " vs " << c.beklenen.toStdString() << ": "
            << sayiV2NormalizeCevap(c.cevap, c.kategori).toStdString();
    }
    EXPECT_EQ(sayiV2NormalizeCevap(u"07:05"_s, u"saat"_s), u"7:5"_s);
    // Without a separator the whole run of digits is the hour and the missing minutes count as 0.
    // So "0930" becomes hour 930 and cannot match 09:30.
    EXPECT_EQ(sayiV2NormalizeCevap(u"0930"_s, u"saat"_s), u"930:0"_s);
    // A run of separators splits once, and separators at the end add no empty part.
    EXPECT_EQ(_splitAyraclar(u"a.-b  c::"_s), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

// Every question any level asks is answered right by its own digits and by no other level's form.
TEST(SayiNormalizasyonu, EveryGeneratedAnswerMatchesItself)
{
    // No scripted source is passed here, so the 300 questions a level come from the generator's
    // default source and sample the range between the edges tested above.
    SayiUreteci uretici;
    for (int seviye = 1; seviye <= 8; ++seviye) {
        for (int i = 0; i < 300; ++i) {
            const SayiSorusuV2 soru = uretici.generateForLevel(seviye);
            // Blanks around the answer must not change its normalised form.
            ASSERT_EQ(sayiV2NormalizeCevap(soru.cevap, soru.kategori), sayiV2NormalizeCevap(u" "_s + soru.cevap + u" "_s, soru.kategori));
            // If the German words normalised to the same text as the digits, copying the question
            // into the answer field would count as right.
            ASSERT_NE(sayiV2NormalizeCevap(soru.metin, soru.kategori), sayiV2NormalizeCevap(soru.cevap, soru.kategori))
                << soru.metin.toStdString();
        }
    }
}
