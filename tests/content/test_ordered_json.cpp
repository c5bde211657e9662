/*
 * Pins down what OrderedJson::parse accepts and what toText gives back. The tests read the
 * optional result for member order, number kind and decoded strings. Refusal is tested for
 * malformed text, which must also leave an error message, and for nesting that goes too deep.
 */
#include "core/utils/ordered_json.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OrderedJson, KeepsMemberOrderAndLastValueOfRepeatedKey)
{
    // The second z replaces the value but keeps the first one's place: three members, z still
    // leading, now the real 2.5 instead of the integer 1.
    const auto doc = OrderedJson::parse(uR"({"z": 1, "a": [true, null], "m": "x", "z": 2.5})");
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->members().size(), 3u);
    EXPECT_EQ(doc->members()[0].first, u"z");
    EXPECT_TRUE(doc->members()[0].second.isReal());
    EXPECT_EQ(doc->members()[1].first, u"a");
    EXPECT_EQ(doc->members()[2].first, u"m");
    EXPECT_EQ(doc->toText(), u"{z: 2.5, a: [true, null], m: x}");
}

TEST(OrderedJson, NumbersKeepIntegerAndRealApart)
{
    struct Case { const char16_t *text; OrderedJson::Type type; QString asText; };
    // The spelling decides the kind: 17.0 and 1e2 are real although whole, and twenty nines do not
    // fit 64 bits, so they become a real too.
    const Case cases[] = {
        {u"17", OrderedJson::Type::Integer, u"17"_s},
        {u"-3", OrderedJson::Type::Integer, u"-3"_s},
        {u"17.0", OrderedJson::Type::Real, u"17.0"_s},
        {u"17.5", OrderedJson::Type::Real, u"17.5"_s},
        {u"1e2", OrderedJson::Type::Real, u"100.0"_s},
        {u"99999999999999999999", OrderedJson::Type::Real, u"1e+20"_s},
    };
    for (const Case &c : cases) {
        const auto v = OrderedJson::parse(c.text);
        ASSERT_TRUE(v) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(v->type(), c.type) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(v->toText(), c.asText);
    }
}

TEST(OrderedJson, StringEscapesAreDecoded)
{
    // The raw literal leaves the escapes to the parser; the surrogate pair must join into the
    // single code point U+1F600.
    const auto v = OrderedJson::parse(uR"("a\"b\\\u00fc\ud83d\ude00\n")");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->toString(), QString::fromUtf8("a\"b\\ü\U0001F600\n"));
}

TEST(OrderedJson, MalformedTextIsRefused)
{
    const char16_t *bad[] = {u"", u"{", u"[1,]", u"{\"a\" 1}", u"01", u"1.", u"-", u"tru", u"\"a\tb\"",
                             u"\"\\x\"", u"[1] 2", u"{\"a\":1,}", u"nul"};
    for (const char16_t *text : bad) {
        // A fresh string per text, so a message left by an earlier one cannot satisfy the check.
        QString error;
        EXPECT_FALSE(OrderedJson::parse(text, &error)) << QString::fromUtf16(text).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(OrderedJson, DeepNestingIsRefusedNotOverflowed)
{
    // The brackets balance, so only the depth can cause the refusal.
    const QString deep = QString(100000, u'[') + QString(100000, u']');
    EXPECT_FALSE(OrderedJson::parse(deep));
    const QString ok = QString(200, u'[') + QString(200, u']');
    EXPECT_TRUE(OrderedJson::parse(ok));
}
