/*
 * Checks the stall codec from single entries up to whole indexes. decodeEntry turns one JSON value
 * into a StallEntry or nothing, filterEntries narrows a list by its options, agirlikliCidSec draws
 * one entry by weight, and decodeIndex reads the levels of a word. The helpers build inputs and
 * reduce results to their cids, so most expectations are plain id lists in order.
 */
#include "core/utils/stall_codec.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stall_codec::StallEntry;

namespace {

// Uses EXPECT because ASSERT cannot stand in a function that returns a value; on bad text the test
// is marked failed and goes on with a default OrderedJson.
OrderedJson json(const QString &text)
{
    auto v = OrderedJson::parse(text);
    EXPECT_TRUE(v) << text.toStdString();
    return v.value_or(OrderedJson());
}

// Leaves person unset, as no filter or draw case here depends on it. entry(3, 1, 0, {}, 1, 0)
// reads as cid 3, tempus 1, struktur 0, no extras, aux 1, verb 0.
StallEntry entry(qint64 cid, std::optional<int> tempus, std::optional<int> struktur = {}, const QString &extras = {},
                 std::optional<int> aux = {}, std::optional<int> verb = {})
{
    StallEntry e;
    e.cid = cid;
    e.tempus = tempus;
    e.struktur = struktur;
    e.extras = extras;
    e.aux = aux;
    e.verb = verb;
    return e;
}

QList<qint64> cids(const QList<StallEntry> &entries)
{
    QList<qint64> out;
    for (const auto &e : entries)
        out << e.cid;
    return out;
}

} // namespace

TEST(StallCodec, DecodeEntryTable)
{
    struct Case
    {
        QString json;   // the entry as JSON text
        QString expect; // toString() of the result, or empty for "nothing"
    };
    const QString n = u"null"_s;
    auto text = [&](qint64 cid, QString t, QString s, QString p, QString x, QString a, QString v) {
        return u"StallEntry(cid=%1, tempus=%2, struktur=%3, person=%4, extras=\"%5\", aux=%6, verb=%7)"_s.arg(
            QString::number(cid), t, s, p, x, a, v);
    };
    // After the colon, the first three characters are tempus, struktur and person, and the rest up
    // to a bar are extras. Past the bar, position 4 is aux and position 5 is verb. So
    // 17:189|000010 gives tempus 1, no struktur or person since 8 and 9 are not accepted, aux 1
    // and verb 0. In 012mMx only M survives as an extra. The number 17.0 is refused because it
    // parses as a real, not an integer.
    const Case cases[] = {
        {u"17"_s, text(17, n, n, n, {}, n, n)},
        {u"\"17\""_s, text(17, n, n, n, {}, n, n)},
        {u"\"\""_s, {}},
        {u"\"abc\""_s, {}},
        {u"17.5"_s, {}},
        {u"17.0"_s, {}},
        {u"true"_s, {}},
        {u"null"_s, {}},
        {u"[17]"_s, {}},
        {u"{\"cid\":17}"_s, {}},
        {u"\"17:\""_s, text(17, n, n, n, {}, n, n)},
        {u"\"x1:012\""_s, {}},
        {u"\":012\""_s, {}},
        {u"\"17:5\""_s, text(17, n, n, n, {}, n, n)},
        {u"\"17:?3?\""_s, text(17, n, u"3"_s, n, {}, n, n)},
        {u"\"17:048\""_s, text(17, u"0"_s, u"4"_s, n, {}, n, n)},
        {u"\"17:012mMx\""_s, text(17, u"0"_s, u"1"_s, u"2"_s, u"M"_s, n, n)},
        {u"\"17:012MMP\""_s, text(17, u"0"_s, u"1"_s, u"2"_s, u"MMP"_s, n, n)},
        {u"\"17:012|abcd1\""_s, text(17, u"0"_s, u"1"_s, u"2"_s, {}, u"1"_s, n)},
        {u"\"17:012TR|00001?|9\""_s, text(17, u"0"_s, u"1"_s, u"2"_s, u"TR"_s, u"1"_s, n)},
        {u"\"17:012T\""_s, text(17, u"0"_s, u"1"_s, u"2"_s, u"T"_s, n, n)},
        {u"\"17:189|000010\""_s, text(17, u"1"_s, n, n, {}, u"1"_s, u"0"_s)},
        {u"\"17:1?5M|0000\""_s, text(17, u"1"_s, n, u"5"_s, u"M"_s, n, n)},
        // Short codes: fewer than four characters have no extras, a bar still opens the meta field.
        {u"\"17:0|1\""_s, text(17, u"0"_s, n, u"1"_s, {}, n, n)},
        {u"\"17:01\""_s, text(17, u"0"_s, u"1"_s, n, {}, n, n)},
        // A first bar at position 0..2 of a code of four or more characters: dropped, not thrown.
        {u"\"17:01|2345\""_s, {}},
        {u"\"17:|0000\""_s, {}},
        // Colon inside the code belongs to the code.
        {u"\"17:012:M\""_s, text(17, u"0"_s, u"1"_s, u"2"_s, u"M"_s, n, n)},
        {u"\"99999999999999999999\""_s, {}},
    };
    for (const Case &c : cases) {
        const auto decoded = stall_codec::decodeEntry(json(c.json));
        // The message may dereference decoded, since gtest evaluates the streamed part only when
        // the check fails, which is when a value exists.
        if (c.expect.isEmpty())
            EXPECT_FALSE(decoded) << c.json.toStdString() << " gave " << decoded->toString().toStdString();
        else
            EXPECT_EQ(decoded ? decoded->toString() : u"nothing"_s, c.expect) << c.json.toStdString();
    }
}

TEST(StallCodec, FilterEntriesTable)
{
    // Each entry differs in what one filter looks at. Tempus 1 is the past that prateritumTurleri
    // restricts; entries with another tense or none pass that option untouched.
    const StallEntry present = entry(1, 0);
    const StallEntry noTense = entry(2, std::nullopt);
    const StallEntry pastSeinHaben = entry(3, 1, 0, {}, 1, 0);
    const StallEntry pastAux0 = entry(4, 1, 0, {}, 0, 0);
    const StallEntry pastVerb1 = entry(5, 1, 0, {}, 1, 1);
    const StallEntry pastNoAux = entry(6, 1, 0);
    const StallEntry pastModal = entry(7, 1, 0, u"M"_s);
    const StallEntry presentModal = entry(8, 0, 0, u"M"_s);
    const StallEntry pastT = entry(9, 1, 0, u"T"_s);
    const StallEntry structure2 = entry(10, 4, 2);
    const QList<StallEntry> all = {present, noTense, pastSeinHaben, pastAux0, pastVerb1, pastNoAux,
                                   pastModal, presentModal, pastT, structure2};

    struct Case
    {
        const char *name;
        stall_codec::FilterOptions options;
        QList<qint64> expect;
    };
    // An unset whitelist is inactive, while an empty one admits nothing; an empty blacklist is
    // inactive. With seinhaben only entry 3 of the past ones stays, having aux 1 and verb 0. With
    // modal and M blacklisted, past entry 7 is exempt from the blacklist but present entry 8 is
    // not.
    const Case cases[] = {
        {"no filter keeps all", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"tense whitelist {0,1} drops absent tense", {.tempusWhitelist = QSet<int>{0, 1}}, {1, 3, 4, 5, 6, 7, 8, 9}},
        {"empty tense whitelist admits nothing", {.tempusWhitelist = QSet<int>{}}, {}},
        {"structure whitelist {2}", {.strukturWhitelist = QSet<int>{2}}, {10}},
        {"seinhaben", {.prateritumTurleri = QSet<QString>{u"seinhaben"_s}}, {1, 2, 3, 8, 10}},
        {"modal with blacklist M",
         {.extrasBlacklist = QSet<QString>{u"M"_s}, .prateritumTurleri = QSet<QString>{u"modal"_s}},
         {1, 2, 7, 10}},
        {"tumu lifts the restriction", {.prateritumTurleri = QSet<QString>{u"tumu"_s, u"seinhaben"_s}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"unknown kind accepts no past", {.prateritumTurleri = QSet<QString>{u"xyz"_s}}, {1, 2, 8, 10}},
        {"blacklist X keeps empty extras", {.extrasBlacklist = QSet<QString>{u"X"_s}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"blacklist M without exemption", {.extrasBlacklist = QSet<QString>{u"M"_s, u"T"_s}}, {1, 2, 3, 4, 5, 6, 10}},
        {"empty blacklist is inactive", {.extrasBlacklist = QSet<QString>{}}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cids(stall_codec::filterEntries(all, c.options)), c.expect) << c.name;
    EXPECT_EQ(all.size(), 10); // input untouched
}

TEST(StallCodec, WeightedChoice)
{
    // A fixed seed makes the draws repeat from run to run, so the statistical checks below cannot
    // fail by chance now and then.
    QRandomGenerator random(1234);
    EXPECT_FALSE(stall_codec::agirlikliCidSec({}, random));

    const QList<StallEntry> onlyPast = {entry(1, 1), entry(2, 1), entry(3, std::nullopt)};
    for (int i = 0; i < 200; ++i) {
        const auto pick = stall_codec::agirlikliCidSec(onlyPast, random);
        ASSERT_TRUE(pick);
        EXPECT_NE(pick->cid, 3); // an entry without a tense is never chosen while one has a tense
    }

    const QList<StallEntry> presentAndPlusq = {entry(10, 0), entry(11, 3)};
    int present = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
        present += stall_codec::agirlikliCidSec(presentAndPlusq, random)->cid == 10;
    // The weights of tempus 0 and 3 stand as 40 to 5, so cid 10 is expected in about 0.889 of the
    // draws. Over 20000 draws the standard deviation is about 0.0022, which puts the tolerance
    // near seven of them.
    EXPECT_NEAR(double(present) / draws, 40.0 / 45.0, 0.015);

    // With no tense anywhere the draw falls back to the entries without one. Only that each of
    // them turns up is checked, not how often.
    const QList<StallEntry> noTense = {entry(20, std::nullopt), entry(21, std::nullopt), entry(22, std::nullopt)};
    QSet<qint64> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(stall_codec::agirlikliCidSec(noTense, random)->cid);
    EXPECT_EQ(seen, (QSet<qint64>{20, 21, 22}));
}

TEST(StallCodec, IndexKeepsGoodEntriesAroundABadOne)
{
    // Must exist before decodeIndex runs, so that the messages about skipped entries are caught.
    testing_support::LogCapture log;
    QString error;
    // In B1 the second entry has its bar at position 2 of a long code and true is no entry, so
    // both are logged and 5 and 7 remain. A2 is left out because its value is not a list, while
    // the empty C1 is kept. Levels come back in the order of the text, B1 before A1, and none of
    // this sets error.
    const auto index = stall_codec::decodeIndex(
        uR"({"B1": ["5:2009|000010", "6:01|2345", 7, true], "A1": [1, "2:000"], "A2": "skip", "C1": []})", &error);
    ASSERT_TRUE(index);
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(index->size(), 3);
    EXPECT_EQ(index->at(0).key, u"B1");
    EXPECT_EQ(cids(index->at(0).entries), (QList<qint64>{5, 7}));
    EXPECT_EQ(index->at(0).entries.at(0).tempus, 2);
    EXPECT_EQ(index->at(1).key, u"A1");
    EXPECT_EQ(cids(index->at(1).entries), (QList<qint64>{1, 2}));
    EXPECT_EQ(index->at(2).key, u"C1");
    EXPECT_TRUE(log.contains(u"[StallCodec] çözülemeyen giriş atlandı: B1 6:01|2345"_s));
    EXPECT_TRUE(log.contains(u"[StallCodec] çözülemeyen giriş atlandı: B1 true"_s));
}

TEST(StallCodec, IndexThatIsNotAnObject)
{
    // Tells the two failures apart: valid JSON that is no object leaves error empty, broken JSON
    // fills it. The array goes first because both calls share the string, and a message from the
    // broken text could otherwise still be in it.
    QString error;
    EXPECT_FALSE(stall_codec::decodeIndex(u"[1,2]", &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(stall_codec::decodeIndex(u"{\"A1\": [1,", &error));
    EXPECT_FALSE(error.isEmpty());
}
