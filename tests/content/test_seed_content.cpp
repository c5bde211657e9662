// Checks the generated demo content with the client's own codecs: every sentence a
// word's index lists must decode, carry the code of its sentence, contain the word
// and place the blanked form in the word's paradigm.
#include "core/utils/cumle_yapi.h"
#include "core/utils/hal_kat_kompakt.h"
#include "core/utils/stall_codec.h"
#include "support/test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened or parsed gives an empty object, which IsPresent reports with a
// hint on how to generate the content.
QJsonObject loadContent()
{
    QFile f(testing_support::sourceDir() + u"/backend/seed/generated/content.json"_s);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Holds the parsed content and its sentences keyed by id, so that an index entry's cid leads
// straight to its sentence. The member initializer loads content before the constructor body reads
// it.
struct Fixture
{
    QJsonObject content = loadContent();
    QHash<qint64, QJsonObject> sentences;
    Fixture()
    {
        for (const QJsonValue &v : content.value(u"sentences"_s).toArray())
            sentences.insert(v[u"id"_s].toInteger(), v.toObject());
    }
};

// The static is built on the first call and shared by the tests, so the file is read and parsed
// once per run.
const Fixture &fixture()
{
    static const Fixture f;
    return f;
}

// A missing or null member becomes nullopt while 0 stays a value, which lets the result be
// compared directly with the optional fields of a decoded entry.
std::optional<int> field(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() ? std::optional<int>(v.toInt()) : std::nullopt;
}

// The argument is JSON text stored inside a JSON string, hence the second parse. Forms are
// lower-cased because the caller looks up a lower-cased answer; text that is no array gives an
// empty list, and the lookup then fails.
QStringList stringArray(const QString &json)
{
    QStringList out;
    for (const QJsonValue &v : QJsonDocument::fromJson(json.toUtf8()).array())
        out << v.toString().toLower();
    return out;
}

} // namespace

TEST(SeedContent, IsPresent)
{
    ASSERT_FALSE(fixture().content.isEmpty()) << "backend/seed/generated/content.json is missing; run backend/seed/generate";
    EXPECT_GE(fixture().content.value(u"words"_s).toArray().size(), 200);
    EXPECT_GE(fixture().sentences.size(), 600);
}

// Follows each word from its index to the sentences it lists: decode the index, look up the
// sentence by cid, compare the codes, parse the tokens, blank the word and find the blanked form
// in the paradigm.
TEST(SeedContent, EveryIndexedSentenceFitsItsWord)
{
    const auto &f = fixture();
    int checked = 0;
    for (const QJsonValue &wv : f.content.value(u"words"_s).toArray()) {
        const QJsonObject word = wv.toObject();
        const QString lemma = word[u"AlmancaKelime"_s].toString();
        const QString type = word[u"KelimeTuru"_s].toString();
        SCOPED_TRACE((lemma + u" "_s + type).toStdString());

        const QString stallText = word[u"STALL"_s].toString();
        const QJsonObject raw = QJsonDocument::fromJson(stallText.toUtf8()).object();
        const auto index = stall_codec::decodeIndex(stallText);
        ASSERT_TRUE(index);
        // decodeIndex skips entries it cannot read and still succeeds, so the entries are also
        // counted in the plain JSON. A list of three with one bad entry gives 2 against 3 and
        // fails here.
        qsizetype rawCount = 0;
        for (const QJsonValue &list : raw)
            rawCount += list.toArray().size();
        qsizetype decoded = 0;
        for (const auto &level : *index)
            decoded += level.entries.size();
        EXPECT_EQ(decoded, rawCount) << "an index entry does not decode";
        EXPECT_GT(decoded, 0) << "the word has no sentence";

        const QStringList forms = stringArray(word[u"HalTum_v3"_s].toString());
        for (const auto &level : *index) {
            for (const stall_codec::StallEntry &e : level.entries) {
                // Stops the test on an unknown cid; value() would otherwise return an empty object
                // and the comparisons below would say nothing about the real cause.
                ASSERT_TRUE(f.sentences.contains(e.cid)) << e.cid;
                const QJsonObject s = f.sentences.value(e.cid);
                SCOPED_TRACE(s[u"AlmancaCumle"_s].toString().toStdString());
                EXPECT_EQ(level.key, s[u"Duzey"_s].toString());
                EXPECT_EQ(e.tempus, field(s, u"tempus"_s));
                EXPECT_EQ(e.struktur, field(s, u"struktur"_s));
                EXPECT_EQ(e.person, field(s, u"person"_s));
                EXPECT_EQ(e.extras, s[u"extras"_s].toString());
                EXPECT_TRUE(e.aux.has_value() && e.verb.has_value());

                const auto tokens = cumle_yapi::parse(s[u"CumleYapi"_s].toString());
                ASSERT_TRUE(tokens);
                // Putting the tokens back together must give the sentence exactly, spacing and
                // punctuation included.
                EXPECT_EQ(cumle_yapi::rebuild(*tokens), s[u"AlmancaCumle"_s].toString());
                const auto blanked = cumle_yapi::blankTarget(*tokens, lemma, type);
                ASSERT_FALSE(blanked.targetIndexes.isEmpty()) << "no token carries the word's lemma and type";
                for (int i : blanked.targetIndexes) {
                    EXPECT_EQ(tokens->at(i).lemma, lemma);
                    EXPECT_EQ(tokens->at(i).partOfSpeech(), type);
                }
                // Compared in lower case, since a form that opens a sentence is capitalised there
                // but not necessarily in the word's list.
                EXPECT_TRUE(forms.contains(blanked.correctAnswer.toLower()))
                    << blanked.correctAnswer.toStdString() << " is not among the word's forms";
                // Only these three types are asked for a place in the paradigm; for the others the
                // form list above is the whole check.
                if (type == u"NOUN" || type == u"VERB" || type == u"ADJ") {
                    const QString signature = findSimilarityPlace(word, blanked.correctAnswer, blanked.tags);
                    EXPECT_FALSE(signature.isEmpty()) << blanked.correctAnswer.toStdString() << " with "
                                                      << blanked.tags.toStdString() << " has no place in the paradigm";
                }
                ++checked;
            }
        }
    }
    // Guards against loops that pass because they had hardly anything to visit.
    EXPECT_GT(checked, 1000);
}

// Covers the last argument of blankTarget: for the same tokens and lemma, false must find no
// target and true must find one. A sentence that yields a target with false uses the modal as a
// plain verb and does not belong in the pool.
TEST(SeedContent, ModalPoolSentencesUseTheModalAsAuxiliary)
{
    const auto &f = fixture();
    QHash<qint64, QJsonObject> words;
    for (const QJsonValue &wv : f.content.value(u"words"_s).toArray())
        words.insert(wv[u"id"_s].toInteger(), wv.toObject());
    const QJsonArray pool = f.content.value(u"modal_pool"_s).toArray();
    ASSERT_FALSE(pool.isEmpty());
    for (const QJsonValue &p : pool) {
        const QJsonObject word = words.value(p[u"kelime_id"_s].toInteger());
        const QJsonObject s = f.sentences.value(p[u"cumle_id"_s].toInteger());
        SCOPED_TRACE(s[u"AlmancaCumle"_s].toString().toStdString());
        const auto tokens = cumle_yapi::parse(s[u"CumleYapi"_s].toString());
        ASSERT_TRUE(tokens);
        const QString lemma = word[u"AlmancaKelime"_s].toString();
        EXPECT_TRUE(cumle_yapi::blankTarget(*tokens, lemma, u"VERB"_s, false).targetIndexes.isEmpty());
        const auto blanked = cumle_yapi::blankTarget(*tokens, lemma, u"VERB"_s, true);
        ASSERT_FALSE(blanked.targetIndexes.isEmpty());
        EXPECT_FALSE(findSimilarityPlace(word, blanked.correctAnswer, blanked.tags).isEmpty());
    }
}

TEST(SeedContent, SimilarWordsExistWithTheSameType)
{
    // Filled completely before the second loop, because a similar word may stand later in the list
    // than the word naming it. Keys join lemma and type, as in Haus|NOUN, so the same spelling
    // under another type does not count.
    QSet<QString> known;
    const QJsonArray all = fixture().content.value(u"words"_s).toArray();
    for (const QJsonValue &wv : all)
        known.insert(wv[u"AlmancaKelime"_s].toString() + u'|' + wv[u"KelimeTuru"_s].toString());
    for (const QJsonValue &wv : all) {
        const QString type = wv[u"KelimeTuru"_s].toString();
        const QJsonArray similar = QJsonDocument::fromJson(wv[u"benzeme_anlam"_s].toString().toUtf8()).array();
        if (type == u"VERB") {
            EXPECT_TRUE(similar.isEmpty());
        }
        // Element 0 is the similar word's lemma, looked up under the type of the word that names
        // it; element 2 must be a text that is not empty.
        for (const QJsonValue &e : similar) {
            EXPECT_TRUE(known.contains(e[0].toString() + u'|' + type)) << e[0].toString().toStdString();
            EXPECT_FALSE(e[2].toString().isEmpty());
        }
    }
}
