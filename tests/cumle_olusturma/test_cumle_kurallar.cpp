// Sentence building without a backend: the token list, the sentence text, the shuffle, the
// scoring of an order and the difficulty of a word range, checked by tables.

#include "features/cumle_olusturma/data/services/cumle_service.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "shared/domain/rpc_row.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// QJsonDocument::fromJson reports bad JSON by returning a null document, whose array() is empty. A
// typing slip in a table row therefore shows up as an empty token list, not as a parse error.
QList<KelimeToken> tokenlar(const char *json)
{
    return CumleService::_tokenlariOlustur(QJsonDocument::fromJson(json).array());
}

// Reduces tokens to their surfaces. Tokens with equal text stay distinct from one another, so
// comparing how two orders read has to go through the text.
QStringList metinler(const QList<KelimeToken> &list)
{
    QStringList out;
    for (const KelimeToken &t : list)
        out << t.metin;
    return out;
}

} // namespace

TEST(CumleTokenlari, PositionsPunctuationAndText)
{
    // siralar holds each token's index in the raw array, not its place in the resulting list. In
    // the first row the empty element at index 2 yields no token, so "gern" keeps 3 and the full
    // stop 4.
    const struct
    {
        const char *ad;
        const char *yapi;
        QList<int> siralar;
        QList<bool> noktalama;
        QString cumle;
    } durumlar[] = {
        {"an empty array keeps its index", R"j([["Ich",1],["lese",2],[],["gern",3],[".",0]])j", {0, 1, 3, 4},
         {false, false, false, true}, u"Ich lese gern."_s},
        {"a full stop with a leading blank is still punctuation, written untrimmed", R"j([["Ja",1],["gut",2],[" .",0]])j",
         {0, 1, 2}, {false, false, true}, u"Ja gut ."_s},
        {"parentheses attach to the word before them", R"j([["Er",1],["(",0],["Tom",2],[")",0],["kommt",3],["!",0]])j",
         {0, 1, 2, 3, 4, 5}, {false, true, false, true, false, true}, u"Er( Tom) kommt!"_s},
        {"a comma and a question mark", R"j([["Ja",1],[",",0],["bitte",2],["?",0]])j", {0, 1, 2, 3},
         {false, true, false, true}, u"Ja, bitte?"_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QList<KelimeToken> t = tokenlar(d.yapi);
        // The two columns are gathered separately and compared as whole lists, so a failure prints
        // the full sequence and a wrong token count fails as well.
        QList<int> siralar;
        QList<bool> noktalama;
        for (const KelimeToken &k : t) {
            siralar << k.sira;
            noktalama << k.noktalama;
        }
        EXPECT_EQ(siralar, d.siralar);
        EXPECT_EQ(noktalama, d.noktalama);
        CumleSorusu soru;
        soru.tokenlar = t;
        // The static join and the question's own accessor must agree, so both are held against the
        // same text.
        EXPECT_EQ(CumleSorusu::_birlestir(t), d.cumle);
        EXPECT_EQ(soru.correctSentence(), d.cumle);
    }
    EXPECT_THROW(tokenlar(R"j([["Ich",1],[7,2]])j"), rpc_row::RowError) << "a surface that is no text";
}

TEST(CumleTokenlari, TokensOfTheSameTextAreDistinct)
{
    // "die" stands at index 0 and again at index 3. Equal text must not make them the same token,
    // while a copy of one token still counts as that token.
    const QList<KelimeToken> t = tokenlar(R"j([["die",1],["Frau",2],["sieht",3],["die",4],["Katze",5]])j");
    EXPECT_FALSE(t.at(0).ayni(t.at(3)));
    const KelimeToken kopya = t.at(3);
    EXPECT_TRUE(kopya.ayni(t.at(3)));
}

TEST(CumleCevirisi, ScoreAndQualityMustBeNumbers)
{
    EXPECT_EQ(CumleCevirisi::fromMap(QJsonObject{{u"translate"_s, u"Okurum."_s}, {u"skor"_s, 0.5}}).translate,
              u"Okurum."_s);
    // JSON null is accepted in both fields: a null translation reads as an empty string and a null
    // kalite does not throw. Only a value of the wrong type, such as the text "iyi" below, is an
    // error.
    EXPECT_EQ(CumleCevirisi::fromMap(QJsonObject{{u"translate"_s, QJsonValue::Null}, {u"kalite"_s, QJsonValue::Null}})
                  .translate,
              QString());
    EXPECT_THROW(CumleCevirisi::fromMap(QJsonObject{{u"translate"_s, u"x"_s}, {u"kalite"_s, u"iyi"_s}}),
                 rpc_row::RowError);
}

// The shuffle keeps only the movable words and never hands out the solved order while another
// order exists; words that all read the same have no other order.
TEST(CumleKaristir, NeverTheSolvedOrderWhenAnotherExists)
{
    const struct
    {
        const char *ad;
        const char *yapi;
    } durumlar[] = {
        {"two words", R"j([["Komm",1],["her",2],["!",0]])j"},
        {"a repeated word", R"j([["die",1],["Frau",2],["sieht",3],["die",4],["Katze",5],[".",0]])j"},
        {"three words", R"j([["Ich",1],["lese",2],["gern",3],[".",0]])j"},
    };
    CumleService service(nullptr, 7);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QList<KelimeToken> t = tokenlar(d.yapi);
        CumleSorusu soru;
        soru.tokenlar = t;
        // The reference is the movable words in solved order, as text. For "Komm her !" that is
        // two entries, because the punctuation mark is left out.
        const QStringList cozum = metinler(soru.karistirilabilirKelimeler());
        QSet<QString> gorulen;
        // Two words have only one other order, and a plain shuffle would hit the solved one about
        // every second time. Over 300 draws such a shuffle has practically no chance of passing.
        for (int i = 0; i < 300; ++i) {
            const QList<KelimeToken> banka = service.karistir(t);
            ASSERT_EQ(banka.size(), cozum.size());
            QStringList sirali = metinler(banka);
            // The comparison is by text, so exchanging the two "die" tokens still counts as the
            // solved order. It has to run before the sort below, which destroys the drawn order.
            ASSERT_NE(sirali, cozum);
            gorulen.insert(sirali.join(u' '));
            sirali.sort();
            QStringList beklenen = cozum;
            beklenen.sort();
            ASSERT_EQ(sirali, beklenen) << "the same words, punctuation left out";
        }
        // With two words the single other order is the only permitted result, so variety can be
        // asked for only from three words on.
        if (cozum.size() > 2) {
            EXPECT_GT(gorulen.size(), 1) << "the other orders are drawn";
        }
    }
    // Both words read "ja", so each arrangement equals the solved text. The shuffle must still
    // return here instead of drawing on for a different order.
    const QList<KelimeToken> ayni = tokenlar(R"j([["ja",1],["ja",2],["!",0]])j");
    EXPECT_EQ(metinler(service.karistir(ayni)), (QStringList{u"ja"_s, u"ja"_s}));
}

TEST(CumleOlusturma, ScoreByPositionalMatches)
{
    const QStringList dogru{u"Ich"_s, u"lese"_s, u"heute"_s};
    // Three scores occur: 10 for a complete match, 5 from half the positions upwards, 0 below
    // that. Two of three gives 5 and one of three gives 0. "reversed" is also one of three, since
    // "lese" stays in the middle.
    const struct
    {
        const char *ad;
        QStringList dogru;
        QStringList verilen;
        int puan;
    } durumlar[] = {
        {"perfect", dogru, dogru, 10},
        {"two of three", dogru, {u"Ich"_s, u"lese"_s, u"gern"_s}, 5},
        {"one of three", dogru, {u"Ich"_s, u"heute"_s, u"lese"_s}, 0},
        {"half", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}, {u"a"_s, u"b"_s, u"d"_s, u"c"_s}, 5},
        {"reversed", dogru, {u"heute"_s, u"lese"_s, u"Ich"_s}, 0},
        // Eight of ten in place: only a whole order scores full.
        {"two neighbours exchanged in ten words",
         {u"Wir"_s, u"fahren"_s, u"morgen"_s, u"mit"_s, u"dem"_s, u"Zug"_s, u"nach"_s, u"Berlin"_s, u"zu"_s, u"Oma"_s},
         {u"Wir"_s, u"fahren"_s, u"morgen"_s, u"mit"_s, u"dem"_s, u"Zug"_s, u"nach"_s, u"Berlin"_s, u"Oma"_s, u"zu"_s}, 5},
        {"equal words are interchangeable", {u"die"_s, u"Frau"_s, u"die"_s}, {u"die"_s, u"Frau"_s, u"die"_s}, 10},
        {"nothing placed", dogru, {}, 0},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(CumleOlusturmaProvider::siralamaPuani(d.dogru, d.verilen), d.puan);
    }
}

TEST(CumleOlusturma, DifficultyOfAWordRange)
{
    // The rows sit around the limits. 10 to 15 is "zor" but 9 to 20 is "orta", so a high maximum
    // alone does not make a range hard. 10 to 6 is still "zor", which shows that an inverted range
    // is classified by its minimum.
    const struct
    {
        int min;
        int max;
        const char *zorluk;
    } durumlar[] = {{3, 5, "kolay"}, {4, 8, "orta"}, {10, 15, "zor"}, {9, 20, "orta"}, {1, 5, "kolay"}, {10, 6, "zor"}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.min << "-" << d.max);
        EXPECT_EQ(CumleOlusturmaProvider::_kelimeAraligindanZorluk(d.min, d.max), QString::fromLatin1(d.zorluk));
    }
}

// The member pool's arguments: null bounds are sent, an empty exclusion list is a list, the optional
// filters only when they hold something.
TEST(CumleService, MemberPoolArguments)
{
    const QJsonObject bos = CumleService::havuzParametreleri({u"A1"_s}, {}, {});
    EXPECT_EQ(bos.value(u"p_exclude_ids"_s), QJsonArray());
    // QJsonObject::value gives Undefined for a missing key, and isNull is false for Undefined.
    // This therefore checks that the key is present with an explicit null, not merely that no
    // bound was set.
    EXPECT_TRUE(bos.value(u"p_kelime_min"_s).isNull());
    EXPECT_TRUE(bos.value(u"p_kelime_max"_s).isNull());
    EXPECT_EQ(bos.value(u"p_adet"_s), QJsonValue(5));
    for (const char *key : {"p_strukturler", "p_tempuslar", "p_extras_blacklist", "p_yapilar_blacklist"})
        EXPECT_FALSE(bos.contains(QLatin1String(key))) << key;

    // Only the lower bound and three of the lists are filled; the yapilar blacklist stays empty to
    // show that a partly filled filter still omits its empty parts.
    CumleFiltresi f;
    f.kelimeMin = 4;
    f.strukturler = {u"AS"_s};
    f.tempuslar = {u"Pr"_s, u"Pe"_s};
    f.extrasBlacklist = {u"X"_s, u"P"_s};
    const QJsonObject dolu = CumleService::havuzParametreleri({u"A2"_s, u"A1"_s}, {3, 9}, f);
    EXPECT_EQ(dolu.value(u"p_duzeyler"_s), (QJsonArray{u"A2"_s, u"A1"_s}));
    EXPECT_EQ(dolu.value(u"p_exclude_ids"_s), (QJsonArray{3, 9}));
    EXPECT_EQ(dolu.value(u"p_kelime_min"_s), QJsonValue(4));
    EXPECT_EQ(dolu.value(u"p_tempuslar"_s), (QJsonArray{u"Pr"_s, u"Pe"_s}));
    // The blacklist goes in as X, P and is expected as P, X, so it is sent in sorted order. The
    // levels and p_tempuslar keep the order in which the caller gave them.
    EXPECT_EQ(dolu.value(u"p_extras_blacklist"_s), (QJsonArray{u"P"_s, u"X"_s}));
    EXPECT_FALSE(dolu.contains(u"p_yapilar_blacklist"_s));
}
