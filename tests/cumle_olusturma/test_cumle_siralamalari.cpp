// Sentence building accepts every order German allows for a sentence: the orders of the content
// (real sentences with their accepted orders) score as the stored one, the learner sees the order
// closest to what he built, and an order that breaks German word order does not score full.

#include "features/cumle_olusturma/data/services/cumle_service.h"
#include "features/cumle_olusturma/domain/entities/cumle_sorusu.h"
#include "shared/domain/rpc_row.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how a built sentence is scored when its tokens have several accepted orders. Sample
// sentences, held as tokens plus rows of token positions, become a question in soru(); a learner's
// answer is split by kelimeler() and handed to degerlendir(), which returns the points, the index
// of the order it was measured against and the sentence to show. The last test leaves scoring
// aside and feeds rows to CumleSiralamasi::fromMap(), which takes a full rearrangement of the
// positions and throws on the broken ones tried here.
struct Cumle
{
    QStringList tokenlar;
    // First the token positions in reading order, then the finished sentence. The text is held
    // apart from the positions because capitals change with the order: token 0 is "Ich", yet the
    // row that begins with "Jeden" needs "ich".
    QList<QPair<QList<int>, QString>> siralar;
};

// As the content holds them: the tokens of "CumleYapi" and the rows of the accepted orders.
const Cumle &aufstehen()
{
    // In the first row position 2 gives "jeden", 3 "Tag", 1 "stehe", 0 "Ich", and 4 to 8 stay
    // where they were. Being static, the object lives until the program ends, so the tables below
    // can hold its address.
    static const Cumle c{{u"Ich"_s, u"stehe"_s, u"jeden"_s, u"Tag"_s, u"um"_s, u"sieben"_s, u"Uhr"_s, u"auf"_s, u"."_s},
                         {{{2, 3, 1, 0, 4, 5, 6, 7, 8}, u"Jeden Tag stehe ich um sieben Uhr auf."_s},
                          {{4, 5, 6, 1, 0, 2, 3, 7, 8}, u"Um sieben Uhr stehe ich jeden Tag auf."_s}}};
    return c;
}

const Cumle &deutschLernen()
{
    // The tests expect these rows by index: the fronted object is row 1, the exchanged middle
    // field row 2. Reordering them changes the expected siraIndex values.
    static const Cumle c{{u"Ich"_s, u"lerne"_s, u"seit"_s, u"einem"_s, u"Jahr"_s, u"Deutsch"_s, u"."_s},
                         {{{2, 3, 4, 1, 0, 5, 6}, u"Seit einem Jahr lerne ich Deutsch."_s},
                          {{5, 1, 0, 2, 3, 4, 6}, u"Deutsch lerne ich seit einem Jahr."_s},
                          {{0, 1, 5, 2, 3, 4, 6}, u"Ich lerne Deutsch seit einem Jahr."_s}}};
    return c;
}

const Cumle &winter()
{
    static const Cumle c{{u"Im"_s, u"Winter"_s, u"ist"_s, u"es"_s, u"sehr"_s, u"kalt"_s, u"."_s},
                         {{{3, 2, 0, 1, 4, 5, 6}, u"Es ist im Winter sehr kalt."_s}}};
    return c;
}

const Cumle &kuchen()
{
    static const Cumle c{{u"Ich"_s, u"habe"_s, u"gestern"_s, u"einen"_s, u"Kuchen"_s, u"gemacht"_s, u"."_s},
                         {{{2, 1, 0, 3, 4, 5, 6}, u"Gestern habe ich einen Kuchen gemacht."_s}}};
    return c;
}

const Cumle &bahnhof()
{
    static const Cumle c{{u"Wir"_s, u"treffen"_s, u"uns"_s, u"am"_s, u"Bahnhof"_s, u"."_s},
                         {{{3, 4, 1, 0, 2, 5}, u"Am Bahnhof treffen wir uns."_s}}};
    return c;
}

const Cumle &spaziergang()
{
    // The row swaps tokens 0 and 2 around the verb; the other eleven tokens, full stop included,
    // keep their places.
    static const Cumle c{{u"Ich"_s, u"habe"_s, u"gestern"_s, u"mit"_s, u"meiner"_s, u"Schwester"_s, u"einen"_s, u"langen"_s,
                          u"Spaziergang"_s, u"im"_s, u"Park"_s, u"gemacht"_s, u"."_s},
                         {{{2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                           u"Gestern habe ich mit meiner Schwester einen langen Spaziergang im Park gemacht."_s}}};
    return c;
}

CumleSorusu soru(const Cumle &c, bool siralarla = true)
{
    CumleSorusu s;
    // The token's place in the list is passed on as its number, the same number the rows use, so
    // the loop has to follow the order of c.tokenlar.
    for (qsizetype i = 0; i < c.tokenlar.size(); ++i)
        s.tokenlar << KelimeToken::yeni(c.tokenlar.at(i), int(i), cumleNoktalamaMi(c.tokenlar.at(i)));
    // Taken after the loop, because the sentence can only be put together from tokens the question
    // already holds.
    s.almancaCumle = s.correctSentence();
    if (siralarla) {
        // Appended in row order, since siraIndex in the results counts from the first row.
        for (const auto &[dizilis, metin] : c.siralar)
            s.digerSiralar << CumleSiralamasi{dizilis, metin};
    }
    return s;
}

// SkipEmptyParts keeps a doubled space from becoming an empty word, which would push the words
// after it out of place.
QStringList kelimeler(const QString &dizi)
{
    return dizi.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

TEST(CumleSiralamalari, EveryAcceptedOrderScoresAsTheStoredOneAndIsShown)
{
    struct Durum
    {
        const char *ad;
        const Cumle *cumle;
        QString verilen; // the bank's words in the order placed
        int puan;
        // -1 stands for the stored order, 0 and up for a row of Cumle::siralar.
        int siraIndex;
        QString gosterilen;
    };
    // In the last case six of eight words are in place against row 0, two against the stored order
    // and none against row 1. Row 0 is therefore the closest, and its six of eight give 5 points.
    const QList<Durum> durumlar{
        {"stored order", &aufstehen(), u"Ich stehe jeden Tag um sieben Uhr auf"_s, 10, -1,
         u"Ich stehe jeden Tag um sieben Uhr auf."_s},
        {"time adverbial fronted", &aufstehen(), u"jeden Tag stehe Ich um sieben Uhr auf"_s, 10, 0,
         u"Jeden Tag stehe ich um sieben Uhr auf."_s},
        {"clock time fronted", &aufstehen(), u"um sieben Uhr stehe Ich jeden Tag auf"_s, 10, 1,
         u"Um sieben Uhr stehe ich jeden Tag auf."_s},
        {"object and adverbial exchanged in the middle field", &deutschLernen(), u"Ich lerne Deutsch seit einem Jahr"_s,
         10, 2, u"Ich lerne Deutsch seit einem Jahr."_s},
        {"object fronted", &deutschLernen(), u"Deutsch lerne Ich seit einem Jahr"_s, 10, 1,
         u"Deutsch lerne ich seit einem Jahr."_s},
        {"subject first after a fronted adverbial", &winter(), u"es ist Im Winter sehr kalt"_s, 10, 0,
         u"Es ist im Winter sehr kalt."_s},
        {"stored order with a fronted adverbial", &winter(), u"Im Winter ist es sehr kalt"_s, 10, -1,
         u"Im Winter ist es sehr kalt."_s},
        {"Perfekt: adverbial fronted, participle last", &kuchen(), u"gestern habe Ich einen Kuchen gemacht"_s, 10, 0,
         u"Gestern habe ich einen Kuchen gemacht."_s},
        {"place fronted, the reflexive pronoun after the subject", &bahnhof(), u"am Bahnhof treffen Wir uns"_s, 10, 0,
         u"Am Bahnhof treffen wir uns."_s},
        // Half right against the closest order: the learner is shown that one.
        {"an order near an accepted one is scored against it", &aufstehen(),
         u"jeden Tag stehe Ich um sieben auf Uhr"_s, 5, 0, u"Jeden Tag stehe ich um sieben Uhr auf."_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const SiralamaDegerlendirmesi s = soru(*d.cumle).degerlendir(kelimeler(d.verilen));
        EXPECT_EQ(s.puan, d.puan);
        EXPECT_EQ(s.siraIndex, d.siraIndex);
        EXPECT_EQ(s.gosterilen, d.gosterilen);
    }
}

// A wrong answer can still have most of its words in place: "jeden Tag Ich stehe um sieben Uhr
// auf" differs from row 0 by one swapped pair, so six of eight fit. The tests therefore ask for
// less than full points, not for zero.
TEST(CumleSiralamalari, OrdersGermanDoesNotAllowDoNotScoreFull)
{
    struct Durum
    {
        const char *ad;
        const Cumle *cumle;
        QString verilen;
    };
    const QList<Durum> durumlar{
        {"finite verb third", &aufstehen(), u"jeden Tag Ich stehe um sieben Uhr auf"_s},
        {"particle beside the finite verb", &aufstehen(), u"Ich stehe auf jeden Tag um sieben Uhr"_s},
        {"two elements before the verb", &aufstehen(), u"um sieben Uhr jeden Tag stehe Ich auf"_s},
        // German allows it, but the time of day does not go before a frequency without a context
        {"an order not accepted for its sentence", &aufstehen(), u"Ich stehe um sieben Uhr jeden Tag auf"_s},
        {"an element cut apart", &aufstehen(), u"Tag stehe Ich jeden um sieben Uhr auf"_s},
        {"verb first in a statement", &winter(), u"ist es Im Winter sehr kalt"_s},
        {"participle not last", &kuchen(), u"Ich habe gemacht gestern einen Kuchen"_s},
        {"reflexive pronoun fronted", &bahnhof(), u"uns treffen Wir am Bahnhof"_s},
        // Ten of twelve words in place against the closest order.
        {"adjective after its noun in a long sentence", &spaziergang(),
         u"gestern habe Ich mit meiner Schwester einen Spaziergang langen im Park gemacht"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_LT(soru(*d.cumle).degerlendir(kelimeler(d.verilen)).puan, 10);
    }
}

TEST(CumleSiralamalari, WithoutItsOtherOrdersOnlyTheStoredOneScoresFull)
{
    // What the exercise did before the orders were stored: a fronted adverbial got half the points
    // (four of eight words in place) and the stored order was shown.
    const CumleSorusu ohne = soru(aufstehen(), false);
    const SiralamaDegerlendirmesi eski = ohne.degerlendir(kelimeler(u"jeden Tag stehe Ich um sieben Uhr auf"_s));
    EXPECT_EQ(eski.puan, 5);
    EXPECT_EQ(eski.gosterilen, u"Ich stehe jeden Tag um sieben Uhr auf."_s);
    EXPECT_EQ(soru(aufstehen()).degerlendir(kelimeler(u"jeden Tag stehe Ich um sieben Uhr auf"_s)).puan, 10);
}

// The second argument of fromMap() is the number of tokens, 7 here, so a valid row holds each of 0
// to 6 exactly once.
TEST(CumleSiralamalari, ARowIsAnOrderOfTheSentencesTokensOrIsRefused)
{
    struct Durum
    {
        const char *ad;
        QJsonValue dizilis;
        bool gecerli;
    };
    // The repeated position has the right length and range: seven entries from 0 to 6, refused
    // because 3 comes twice and 2 is absent. The short row has no repeat and fails on its length.
    const QList<Durum> durumlar{
        {"an array", QJsonArray{3, 2, 0, 1, 4, 5, 6}, true},
        {"its text", u"[3, 2, 0, 1, 4, 5, 6]"_s, true},
        {"a position twice", QJsonArray{3, 3, 0, 1, 4, 5, 6}, false},
        {"a token left out", QJsonArray{3, 2, 0, 1, 4, 5}, false},
        {"a position past the end", QJsonArray{3, 2, 0, 1, 4, 5, 7}, false},
        {"a negative position", QJsonArray{3, 2, 0, 1, 4, 5, -1}, false},
        {"not a list", u"3,2,0"_s, false},
        {"a text in the list", QJsonArray{u"3"_s, 2, 0, 1, 4, 5, 6}, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The other two fields are the same in each case, so a throw can be put down to the
        // positions.
        const QJsonObject row{{u"sira"_s, 1}, {u"dizilis"_s, d.dizilis}, {u"cumle"_s, u"Es ist im Winter sehr kalt."_s}};
        if (d.gecerli) {
            const CumleSiralamasi s = CumleSiralamasi::fromMap(row, 7);
            EXPECT_EQ(s.dizilis.size(), 7);
            EXPECT_EQ(s.cumle, u"Es ist im Winter sehr kalt."_s);
        } else {
            EXPECT_THROW(CumleSiralamasi::fromMap(row, 7), rpc_row::RowError);
        }
    }
}
