// The question service and the word sources as the exercises call them: every
// operation against the real local backend with the demo content, the
// parameters each one sends (recorded by a loopback stand-in of the hosted
// backend), and what each one gives when the backend cannot be reached.

#include "question_test_support.h"

#include "platform/backend/backend_error.h"
#include "shared/domain/kelime_kaynagi.h"

#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace question_test;
using testing_support::await;
using testing_support::LogCapture;

namespace {

// Base of the tests that talk to the real local backend. The tests further down that use TEST
// instead of TEST_F work against Recorder or an unreachable client, so they do not go through this
// fixture's database requirement.
class QuestionServiceBackend : public ::testing::Test
{
protected:
    // SetUp runs before the test body, so the requirement is dealt with before the first member(),
    // guest() or adminValue() call touches the database.
    void SetUp() override { REQUIRE_TEST_DATABASE(); }
};

// Expected parameters are compared as parsed objects, so key order and white space in the literals
// do not matter. Text that does not parse, or whose top level is not an object, becomes an empty
// object; a typing slip in an expected literal therefore shows up as a mismatch against {}, not as
// a parse error.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Looks the id up by lemma, so that the tests do not depend on the ids the demo content happens to
// get. A lemma that is not in the table gives text that is no number, which toLongLong() turns
// into 0.
qint64 wordId(const QString &lemma)
{
    return backend_test::adminValue(u"select id from \"AlmancaKelimelerTablo\" where \"AlmancaKelime\" = '%1'"_s.arg(lemma))
        .toLongLong();
}

// Fetches the full word row through the member's own session, in the form that getAnswerOptions()
// and findSimilarityPlace() take as their word argument. Without a match the result is an empty
// object, whose fields then read as empty text or 0.
QJsonObject wordRow(const Session &s, const QString &lemma)
{
    const QJsonArray found = rows(s, u"kelimelistesi_kelime_getir"_s,
                                  {{u"p_kelime_idleri"_s, QJsonArray{wordId(lemma)}}, {u"p_user_id"_s, s.userId}});
    return found.isEmpty() ? QJsonObject() : found.first().toObject();
}

/** A random source that hands out the given rolls in turn. */
RastgeleKaynak rolls(QList<int> values)
{
    // The list lives behind a shared pointer because the lambda's call operator is const and
    // takeFirst() changes the list. It also makes copies of the random source draw from one common
    // queue, so a roll is handed out once even if the source is copied on its way into
    // HavuzKaynagi.
    auto queue = std::make_shared<QList<int>>(std::move(values));
    // The argument is ignored and the value is returned as given, so the listed values must
    // already be valid rolls. Once the queue has run out, further rolls are 0.
    return [queue](int) { return queue->isEmpty() ? 0 : queue->takeFirst(); };
}

} // namespace

// Vocabulary word choice and statistics ------------------------------------------------------

TEST_F(QuestionServiceBackend, VocabularyChoiceCountsAndAccuracy)
{
    const Session alice = member(u"qs-kelime"_s);
    const QuestionService service = alice.service();
    {
        LogCapture log;
        // The two Goethe-B1 values 0 and 1 together leave both kinds of word in the pool. The
        // 61/61 in the closing log line is the number of A1 nouns in the demo content, the same 61
        // that the accuracy record below has as its second number.
        const auto word = await(service.getKelimeOgrenKriterli({0, 1}, u"yeni"_s, {u"A1"_s}, alice.userId, {u"NOUN"_s}));
        ASSERT_TRUE(word.has_value());
        EXPECT_EQ(word->value(u"KelimeTuru").toString(), u"NOUN"_s);
        EXPECT_TRUE(log.contains(u">getKelimeOgrenKriterli | kriter=yeni"_s));
        EXPECT_TRUE(log.contains(u"<getKelimeOgrenKriterli | kelime=%1 | uygulanan=yeni | filtre_sayi=61/61"_s.arg(
            word->value(u"AlmancaKelime").toString())))
            << log.lines().join(u'\n').toStdString();
    }
    {
        // The demo content has no C2 words: no row, and that is no failure.
        LogCapture log;
        EXPECT_FALSE(await(service.getKelimeOgrenKriterli({}, u"zayif"_s, {u"C2"_s}, alice.userId, {})).has_value());
        EXPECT_TRUE(log.contains(u"<getKelimeOgrenKriterli | havuz boş"_s));
        // An empty pool and a failed call both give no value to the caller; the log is what tells
        // them apart. A failure would have written a line with "hatası".
        EXPECT_FALSE(log.contains(u"hatası"_s));
    }

    const QMap<QString, int> counts = await(service.getAllWordCounts());
    // The key is built as word type, level and Goethe-B1 mark. The batch statistics further down
    // use the other order, level before type, so a key from one map finds nothing in the other.
    EXPECT_EQ(counts.value(u"NOUN|A1|1"_s), 61);
    int total = 0;
    for (int n : counts)
        total += n;
    // The sum over all keys must equal the number of rows in the word table. It would come out
    // short if a group were dropped or if two groups ended up under the same key and one replaced
    // the other.
    EXPECT_EQ(total, backend_test::adminValue(uR"(select count(*) from "AlmancaKelimelerTablo")"_s).toInt());

    // The record reads as words answered, words in the pool, mean points, total points and
    // questions asked. For a member without statistics only the pool size differs from zero, so
    // this check has to come before the upsert below.
    EXPECT_EQ(await(service.getAccuracyRate({}, {u"A1"_s}, alice.userId, {u"NOUN"_s})), (AccuracyRecord{0, 61, 0, 0, 0}));
    // The ids are sorted so that nouns[0] is the same word on every run with the same content.
    const QList<qint64> nouns = ids(uR"(select string_agg(id::text, ',' order by id) from "AlmancaKelimelerTablo"
        where "KelimeTuru" = 'NOUN' and "Duzey" = 'A1')"_s);
    // Writes the statistics row directly as the database owner, with user and word as the conflict
    // key. Two questions, one right and one wrong, with 10 points in total give a mean of 10 / 2 =
    // 5.0, and one word of the 61 counts as answered, hence {1, 61, 5.0, 10, 2}.
    backend_test::ownerUpsert(u"user_stat_kelime"_s, QJsonArray{QJsonObject{{u"user_id"_s, alice.userId}, {u"kelime_id"_s, nouns[0]},
                                             {u"soru_toplam"_s, 2}, {u"soru_dogru"_s, 1}, {u"soru_yanlis"_s, 1},
                                             {u"soru_toplam_puan"_s, 10}, {u"soru_ort"_s, 5.0}}}, u"user_id, kelime_id"_s);
    EXPECT_EQ(await(service.getAccuracyRate({}, {u"A1"_s}, alice.userId, {u"NOUN"_s})), (AccuracyRecord{1, 61, 5.0, 10, 2}));
    const QMap<QString, AccuracyRecord> batch = await(service.getAccuracyRateBatch(alice.userId));
    EXPECT_EQ(batch.value(u"A1|NOUN"_s), (AccuracyRecord{1, 61, 5.0, 10, 2}));
    // value() gives a default record for a key that is not in the map, so this holds both when the
    // batch has a zero row for B1 verbs and when it has none.
    EXPECT_EQ(batch.value(u"B1|VERB"_s).cevaplanan, 0);

    const Session visitor = guest();
    const auto guestWord = await(visitor.service().getMisafirV2Siradaki({}));
    ASSERT_TRUE(guestWord.has_value());
    EXPECT_EQ(guestWord->value(u"Duzey").toString(), u"A1"_s);
}

// Word sources ---------------------------------------------------------------------------------------

TEST_F(QuestionServiceBackend, ThePoolSourceRollsTheCriterionOncePerCall)
{
    const Session alice = member(u"qs-roll"_s);
    // The rolls sit on both sides of each border: 14 is still yeni, 15 to 49 zayif, 50 to 79
    // gelisim, and 80 is guclendirme. They also prove one roll per call. If a call took two, the
    // third one would start at 79 and report gelisim where zayif is expected.
    HavuzKaynagi source(alice.service(), rolls({14, 15, 49, 50, 79, 80}));
    const KelimeSecimKriteri kriter{alice.userId, {u"A1"_s}, {u"NOUN"_s}, std::nullopt};
    for (const QString &expected : {u"yeni"_s, u"zayif"_s, u"zayif"_s, u"gelisim"_s, u"gelisim"_s, u"guclendirme"_s}) {
        // Each criterion must still yield a word although this test stores no answers for the
        // member, so a criterion such as zayif may not end empty-handed just because nothing has
        // been answered yet.
        ASSERT_TRUE(await(source.sonrakiKelime(kriter)).has_value());
        EXPECT_EQ(source.sonKriter(), expected);
    }
    EXPECT_EQ(source.adi(), u"havuz"_s);
}

TEST_F(QuestionServiceBackend, ThePoolSourceAvoidsTheLastFifteenWordsWithinThreeCalls)
{
    const Session alice = member(u"qs-queue"_s);
    // A pool of one word: every call after the first finds a word of the queue.
    const QStringList single = backend_test::adminValue(
        uR"(select concat_ws(',', "KelimeTuru", "Duzey", "GoetheB1") from ic.kelime_sayilari where kelime_sayisi = 1
            order by 1 limit 1)"_s).split(u',');
    // The three parts are type, level and Goethe-B1 mark, and the code below reads them by index.
    // concat_ws leaves out null values, so a pool without a mark would give two parts, and an
    // empty query result gives one; both stop the test here before single[2] is read.
    ASSERT_EQ(single.size(), 3) << "the demo content needs a pool of exactly one word";
    HavuzKaynagi one(alice.service());
    // The criteria take levels before types, whereas the query put the type first, hence index 1
    // before index 0. The mark goes in as a list of one number, so that the pool stays at its
    // single word.
    const KelimeSecimKriteri narrow{alice.userId, {single[1]}, {single[0]}, QList<int>{single[2].toInt()}};
    const auto first = await(one.sonrakiKelime(narrow));
    ASSERT_TRUE(first.has_value());
    // With an empty queue the first word is accepted straight away, so one request is enough.
    EXPECT_EQ(one.sonRpcDeneme(), 1);
    LogCapture log;
    const auto again = await(one.sonrakiKelime(narrow));
    ASSERT_TRUE(again.has_value());
    // Each of the three requests brings back the one word of the pool, which is already in the
    // queue. After the third try the source accepts the repeat instead of giving nothing, so a
    // small pool can still be practised.
    EXPECT_EQ(one.sonRpcDeneme(), 3);
    const qint64 id = first->value(u"id").toInteger();
    // The queue is a history and not a set: the accepted repeat is appended again, so the same id
    // stands in it twice. That is also why the log line below counts 2/15.
    EXPECT_EQ(one.sonSorulanKelimeIdleri(), (QList<qint64>{id, id}));
    // This source was built without a roll list, so the criterion is random and the expected text
    // has to take it from sonKriter(). The match ends at the arrow; what the line says after it is
    // left open.
    EXPECT_TRUE(log.contains(u"[HavuzKaynagi] Seçilen: %1, kriter=%2→"_s.arg(first->value(u"AlmancaKelime").toString(),
                                                                           one.sonKriter())));
    EXPECT_TRUE(log.contains(u", deneme=3/3, sonSorulan=2/15"_s));

    // After 16 words the queue holds the last 15, oldest first.
    HavuzKaynagi pool(alice.service());
    // Two levels and two word types make a pool well above the queue length, so the sixteen calls
    // are not forced into repeats as the narrow pool was.
    const KelimeSecimKriteri wide{alice.userId, {u"A1"_s, u"A2"_s}, {u"NOUN"_s, u"VERB"_s}, std::nullopt};
    QList<qint64> chosen;
    for (int i = 0; i < 16; ++i)
        chosen << await(pool.sonrakiKelime(wide))->value(u"id").toInteger();
    // Sixteen ids were chosen; mid(1) drops the first and leaves the fifteen from index 1 to 15 in
    // order. The comparison would fail if the queue dropped its newest entry, kept sixteen, or
    // stored the words newest first.
    EXPECT_EQ(pool.sonSorulanKelimeIdleri(), chosen.mid(1));
    // reset() must clear the queue, the last criterion and the request counter together. A counter
    // of 0 stands for no call since the reset, because even a call that finds an empty pool leaves
    // it at 1.
    pool.reset();
    EXPECT_TRUE(pool.sonSorulanKelimeIdleri().isEmpty());
    EXPECT_EQ(pool.sonKriter(), u""_s);
    EXPECT_EQ(pool.sonRpcDeneme(), 0);
}

TEST_F(QuestionServiceBackend, AnEmptyPoolEndsAfterOneCallAndAReplacedSourceYieldsNothing)
{
    const Session alice = member(u"qs-empty"_s);
    HavuzKaynagi source(alice.service());
    LogCapture log;
    EXPECT_FALSE(await(source.sonrakiKelime({alice.userId, {u"C2"_s}, {}, std::nullopt})).has_value());
    // No row means that the filters match nothing, and asking again with the same filters would
    // not change that. The three tries are meant for words that are already in the queue, so the
    // source stops after the first answer.
    EXPECT_EQ(source.sonRpcDeneme(), 1);
    EXPECT_TRUE(log.contains(u"[HavuzKaynagi] Havuz boş — kriter=%1, filtre sonucu yok"_s.arg(source.sonKriter())));

    // The state holder drops its source while a word is on its way.
    auto *doomed = new HavuzKaynagi(alice.service());
    // The call is started but not waited for, so the source can be deleted while the request is
    // still open. Level A1 does have words, so the empty result checked below comes from the
    // deletion and not from an empty pool.
    auto pending = testing_support::start(doomed->sonrakiKelime({alice.userId, {u"A1"_s}, {}, std::nullopt}));
    delete doomed;
    // The code that resumes when the answer arrives must notice that its source is gone. It has to
    // finish normally: a call that never ended would run into the time limit here, and an
    // exception would show in pending->error.
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }, 30000));
    ASSERT_FALSE(pending->error);
    // There are two layers here: the outer value is there because the call has finished, and the
    // inner one is the word, which must be absent.
    EXPECT_FALSE(pending->value->has_value());
}

TEST_F(QuestionServiceBackend, TheGuestSourceRemembersEachShownWordOnce)
{
    const Session visitor = guest();
    MisafirV2Kaynagi source(visitor.service());
    EXPECT_EQ(source.adi(), u"misafir_v2"_s);
    QSet<qint64> shown;
    for (int i = 0; i < 3; ++i) {
        // The criteria are empty because the guest source picks by the ids it has already shown.
        // It records them itself after each word and sends them with the next request; the test
        // only compares the results.
        const auto word = await(source.sonrakiKelime({}));
        ASSERT_TRUE(word.has_value());
        EXPECT_FALSE(shown.contains(word->value(u"id").toInteger())) << "the backend avoids the seen ids";
        shown << word->value(u"id").toInteger();
    }
    EXPECT_EQ(source.gorulenIdler().size(), 3);

    // The same word twice is recorded once.
    Recorder same(R"([{"id": 42, "AlmancaKelime": "Tisch", "filtre_sayi": 3, "havuz_toplam": 36}])");
    MisafirV2Kaynagi repeated(same.service());
    await(repeated.sonrakiKelime({}));
    await(repeated.sonrakiKelime({}));
    EXPECT_EQ(repeated.gorulenIdler(), QList<qint64>{42});
    // These are the parameters of the second request. They carry the 42 recorded after the first
    // answer, which shows that the memory of the source reaches the backend.
    EXPECT_EQ(same.lastParams(), json(R"({"p_gorulen_ids": [42]})"));
    repeated.reset();
    EXPECT_TRUE(repeated.gorulenIdler().isEmpty());
}

// Sentences ------------------------------------------------------------------------------------------------

TEST_F(QuestionServiceBackend, SentencesOfAWordWithTheirTranslations)
{
    const Session alice = member(u"qs-cumle"_s);
    const QuestionService service = alice.service();
    const QJsonObject tisch = wordRow(alice, u"Tisch"_s);
    // The candidates come from the word's own STALL text, narrowed to level B1; the remaining
    // filters are left empty. They are not final yet: the next call hands them to the server
    // together with the word id.
    const QList<qint64> candidates = await(service.getSentenceIds(tisch.value(u"STALL").toString(), {u"B1"_s}, {}, {},
                                                                  std::nullopt, std::nullopt, std::nullopt));
    ASSERT_FALSE(candidates.isEmpty());
    LogCapture log;
    const QuestionService::Rows sentences = await(service.getSentencesByIds(candidates, tisch.value(u"id").toInteger()));
    ASSERT_FALSE(sentences.isEmpty());
    // The request asks for three sentences at most, however many candidates are passed, so the
    // upper bound is fixed while the lower one depends on the content.
    EXPECT_LE(sentences.size(), 3);
    for (const QJsonObject &s : sentences) {
        EXPECT_TRUE(candidates.contains(s.value(u"id").toInteger()));
        // The search text includes the quotation marks, so the structure must contain Tisch as a
        // complete string. A longer word that merely begins with it, such as Tischtuch, would not
        // satisfy the check.
        EXPECT_TRUE(s.value(u"CumleYapi").toString().contains(u"\"Tisch\""_s));
    }
    EXPECT_TRUE(log.contains(u"<getSentencesByIds | %1 lemma-verified cümle"_s.arg(sentences.size())));

    const qint64 sid = sentences.first().value(u"id").toInteger();
    const QuestionService::Rows polish = await(service.getTranslations(sid, u"pl"_s));
    // Translations are kept in one table per language, and which sentence came first above may
    // vary. A sentence may have no Polish text, in which case expected is empty and there is
    // nothing to compare the service's answer with.
    const QString expected = backend_test::adminValue(u"select translate from translatetablo_pl where sid = %1"_s.arg(sid));
    if (!expected.isEmpty()) {
        ASSERT_FALSE(polish.isEmpty());
        EXPECT_EQ(polish.first().value(u"translate").toString(), expected);
    }

    // A member's report lands in the table; a guest's is refused, logged and swallowed.
    await(service.logBadSentence(sid, tisch.value(u"id").toInteger()));
    // The count is limited to this member and this sentence, so reports by other users or about
    // other sentences do not disturb it.
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from hatali_cumleler where user_id = '%1' and cumle_id = %2"_s.arg(
                  alice.userId).arg(sid)),
              u"1"_s);
    const Session visitor = guest();
    LogCapture refused;
    // logBadSentence() returns nothing and does not throw when the server refuses, so the caller
    // cannot see the refusal. The log line is the one sign of it.
    await(visitor.service().logBadSentence(sid, tisch.value(u"id").toInteger()));
    EXPECT_TRUE(refused.contains(u"logBadSentence hatası: "_s));
}

TEST_F(QuestionServiceBackend, TheModalPoolWidensFromA1ToA2OnlyWhenA1IsEmpty)
{
    const Session alice = member(u"qs-modal"_s);
    const QuestionService service = alice.service();
    // können has modal sentences at A1, so the first search succeeds and no widening is needed.
    const QList<qint64> modal = await(service.getModalCumleIdleri({u"A1"_s}, wordId(u"können"_s)));
    EXPECT_FALSE(modal.isEmpty());
    LogCapture log;
    // Tisch is no modal verb, so the search at A1 is empty, widens once to A1 and A2, and is empty
    // again. The second log line, with both levels in brackets, proves that the wider search was
    // really sent.
    EXPECT_TRUE(await(service.getModalCumleIdleri({u"A1"_s}, wordId(u"Tisch"_s))).isEmpty());
    EXPECT_TRUE(log.contains(u"<getModalCumleIdleri | A1 boş → A1+A2 fallback"_s));
    EXPECT_TRUE(log.contains(u">getModalCumleIdleri | kelime=%1 | duzeyler=[A1, A2]"_s.arg(wordId(u"Tisch"_s))));

    Recorder empty;
    EXPECT_TRUE(await(empty.service().getModalCumleIdleri({u"A1"_s, u"A2"_s}, 5)).isEmpty());
    // procedures() collects the names of all requests this Recorder has received, across the
    // separate service objects made from it. It therefore stays at 1 in the second check too,
    // where the empty id list is answered without asking the server.
    EXPECT_EQ(empty.procedures().size(), 1) << "A1 and A2 do not widen further";
    EXPECT_TRUE(await(empty.service().getSentencesByIds({}, 5)).isEmpty());
    EXPECT_EQ(empty.procedures().size(), 1) << "no ids, no call";
}

// Answer options ---------------------------------------------------------------------------------------------

TEST_F(QuestionServiceBackend, AnswerOptionsForANounAndASeparableVerb)
{
    const Session alice = member(u"qs-sik"_s);
    const QuestionService service = alice.service();
    const QJsonObject tisch = wordRow(alice, u"Tisch"_s);
    LogCapture log;
    const QuestionService::Rows nouns = await(service.getAnswerOptions({u"A1"_s}, tisch));
    EXPECT_EQ(nouns.size(), 5);
    for (const QJsonObject &row : nouns) {
        EXPECT_EQ(row.value(u"KelimeTuru").toString(), u"NOUN"_s);
        // The word itself must not be among its own wrong options, otherwise the right answer
        // would be offered twice.
        EXPECT_NE(row.value(u"id").toInteger(), tisch.value(u"id").toInteger());
    }
    EXPECT_TRUE(log.contains(u">getAnswerOptions | kelime=Tisch | tur=NOUN | levels=[A1] | maxCount=5"_s));
    EXPECT_TRUE(log.contains(u"<getAnswerOptions | sonuc=5 şık bulundu"_s));

    const QJsonObject anrufen = wordRow(alice, u"anrufen"_s);
    // The options for a verb depend on its FiilAyrim value, so the test makes sure first that the
    // content marks this one as separable.
    ASSERT_EQ(anrufen.value(u"FiilAyrim").toString(), u"trennbare"_s);
    const QuestionService::Rows verbs = await(service.getAnswerOptions({u"A1"_s, u"A2"_s}, anrufen));
    ASSERT_EQ(verbs.size(), 5);
    int separable = 0;
    for (const QJsonObject &row : verbs)
        separable += row.value(u"FiilAyrim").toString() == u"trennbare"_s;
    // The comparison adds 0 or 1 per row. One separable verb is required and not five, so other
    // verbs may fill up the list when there are not enough separable ones.
    EXPECT_GE(separable, 1);

    // The blank "rufe an" of "Ich rufe dich an" against the verb's real paradigm.
    const QString signature = service.findSimilarityPlace(anrufen, u"rufe an"_s, u"MI|NS|P1|TP"_s);
    // An empty signature would mean that the form was not found in the verb's paradigm.
    // createSubAnswerOptions() below works from this signature, so the test ends here in that
    // case.
    ASSERT_FALSE(signature.isEmpty());
    const QList<SubAnswerOption> forms = service.createSubAnswerOptions(false, u"rufe an"_s, anrufen, anrufen, signature);
    ASSERT_FALSE(forms.isEmpty());
    // The form that fills the blank must be in the list with the value 10 attached; the surface
    // alone would not be enough for the comparison.
    EXPECT_TRUE(forms.contains(SubAnswerOption{u"rufe an"_s, 10}));
    for (const SubAnswerOption &form : forms)
        EXPECT_TRUE(form.surface.contains(u' ')) << form.surface.toStdString();
}

// Word from meaning and articles -----------------------------------------------------------------------------

TEST_F(QuestionServiceBackend, WordFromMeaningQuestionsInTheContentLanguage)
{
    const Session alice = member(u"qs-anlam"_s);
    const QuestionService service = alice.service();
    LogCapture log;
    const QuestionService::Rows question =
        await(service.getAnlamdanKelimeKriterli(u"uk"_s, {0, 1}, u"yeni"_s, {u"A1"_s}, alice.userId, {u"NOUN"_s}, 3));
    // Three distractors were asked for, and the row with the right word comes on top of them, so
    // the question has four rows. The right word stands first, which is why the code below can
    // treat mid(1) as the distractors.
    ASSERT_EQ(question.size(), 4);
    EXPECT_EQ(question.first().value(u"rol").toString(), u"dogru"_s);
    const qint64 asked = question.first().value(u"id").toInteger();
    // The expected meaning is read straight from the table with language uk, so this also checks
    // that the word asked about has a meaning of its own in that language and did not get one from
    // another.
    EXPECT_EQ(question.first().value(u"ceviri").toString(),
              backend_test::adminValue(u"select anlam from kelime_anlamlari where kelime_id = %1 and dil = 'uk'"_s.arg(asked)));
    for (const QJsonObject &row : question.mid(1)) {
        EXPECT_EQ(row.value(u"rol").toString(), u"yaniltici"_s);
        EXPECT_EQ(row.value(u"KelimeTuru").toString(), u"NOUN"_s);
        EXPECT_NE(row.value(u"id").toInteger(), asked);
    }
    EXPECT_TRUE(log.contains(u"<getAnlamdanKelimeKriterli | 4 satır (dogru=1, yaniltici=3)"_s));

    const QuestionService::Rows distractors = await(service.getYanilticilar({u"A1"_s}, asked, 6));
    EXPECT_EQ(distractors.size(), 6);
    for (const QJsonObject &row : distractors)
        EXPECT_NE(row.value(u"id").toInteger(), asked);
    // Each with its meaning in the language asked (without one, the English and then the Turkish one).
    const QuestionService::Rows meant = await(service.getYanilticilar({u"A1"_s}, asked, 6, u"uk"_s));
    // For distractors the expected text comes from the server function ic.kelime_anlami() and not
    // from the table. A distractor may lack a meaning in the language asked, and the function
    // follows the same fallback, whereas a plain table read would find nothing.
    ASSERT_EQ(meant.size(), 6);
    for (const QJsonObject &row : meant)
        EXPECT_EQ(row.value(u"ceviri").toString(),
                  backend_test::adminValue(u"select ic.kelime_anlami(%1, 'uk')"_s.arg(row.value(u"id").toInteger())))
            << row.value(u"AlmancaKelime").toString().toStdString();

    const QList<qint64> list{wordId(u"Kaffee"_s), wordId(u"Tee"_s), wordId(u"Wasser"_s), wordId(u"Brot"_s)};
    const QuestionService::Rows fromList = await(service.getAnlamdanKelimeListeSorusu(u"de"_s, list, 2));
    // Two distractors plus the word asked about make three rows. The check below ties the asked
    // word to the list; where the distractors come from is left open.
    ASSERT_EQ(fromList.size(), 3);
    EXPECT_TRUE(list.contains(fromList.first().value(u"id").toInteger()));
    EXPECT_FALSE(fromList.first().value(u"ceviri").toString().isEmpty());

    const Session visitor = guest();
    const QuestionService::Rows guestQuestion = await(visitor.service().getMisafirKelimebulmaSiradaki(u"ar"_s, {}, 2));
    ASSERT_EQ(guestQuestion.size(), 3);
    EXPECT_EQ(guestQuestion.first().value(u"rol").toString(), u"dogru"_s);
}

TEST_F(QuestionServiceBackend, ArticleQuestionsAndKnowledge)
{
    const Session alice = member(u"qs-artikel"_s);
    const QuestionService service = alice.service();
    const auto noun = await(service.getArtikelKriterli(u"yeni"_s, {u"A1"_s}, alice.userId));
    ASSERT_TRUE(noun.has_value());
    // The answer holds the article in small letters, although the request sends the filter as Der,
    // Die and Das, as the parameters test shows. Comparing the returned text with the filter
    // values directly would fail.
    EXPECT_TRUE(QStringList({u"der"_s, u"die"_s, u"das"_s}).contains(noun->value(u"KelimeArtikel").toString()));
    EXPECT_FALSE(noun->value(u"TurkceAnlam1").toString().isEmpty());
    // The default of -1 makes a missing or null counter fail the check; with the usual default of
    // 0 it would look the same as a real zero.
    EXPECT_EQ(noun->value(u"soru_art_toplam").toInt(-1), 0);

    // The article counters as the article practice writes them.
    backend_test::ownerUpsert(u"user_stat_kelime"_s, QJsonArray{QJsonObject{{u"user_id"_s, alice.userId}, {u"kelime_id"_s, noun->value(u"id")},
                                  {u"soru_art_toplam"_s, 2}, {u"soru_art_dogru"_s, 2}, {u"soru_art_toplam_puan"_s, 21},
                                  {u"soru_art_ort"_s, 10.5}}}, u"user_id, kelime_id"_s);
    // The article record is computed from the soru_art_ columns, not from the general counters.
    // Two answers with 21 points give a mean of 10.5, and one of the 61 A1 nouns counts as
    // answered.
    EXPECT_EQ(await(service.getAccuracyRateArtikel({u"A1"_s}, alice.userId)), (AccuracyRecord{1, 61, 10.5, 21, 2}));

    const Session visitor = guest();
    const auto guestNoun = await(visitor.service().getMisafirArtikelSiradaki({}));
    ASSERT_TRUE(guestNoun.has_value());
    EXPECT_EQ(guestNoun->value(u"KelimeTuru").toString(), u"NOUN"_s);
}

// Tenses and sentence elements ---------------------------------------------------------------------------------

TEST_F(QuestionServiceBackend, TenseQuestionsAndTheirStatistics)
{
    const Session alice = member(u"qs-tempus"_s);
    const QuestionService service = alice.service();
    // The tenses are passed as numeric codes; 0 is sent to the server as Pr and 2 as Pe, so the
    // sentence must carry one of these two texts.
    const auto sentence = await(service.getTempusKriterli(u"yeni"_s, u"A2"_s, std::nullopt, {0, 2}, alice.userId));
    ASSERT_TRUE(sentence.has_value());
    EXPECT_TRUE(QStringList({u"Pr"_s, u"Pe"_s}).contains(sentence->value(u"tempus").toString()));
    EXPECT_TRUE(sentence->value(u"CumleYapi").isString());

    LogCapture log;
    // Code 7 belongs to no tense. Here one unknown code makes the whole call fail with its log
    // line, although 0 next to it is valid; getSatzgliedKriterli() by contrast drops unknown codes
    // and goes on with the rest.
    EXPECT_FALSE(await(service.getTempusKriterli(u"yeni"_s, u"A2"_s, std::nullopt, {0, 7}, alice.userId)).has_value());
    EXPECT_TRUE(log.contains(u"getTempusKriterli hatası: "_s));

    // Reads the Pe row afresh at each use, because the answers saved in between change it. It goes
    // through the member's own client and names no user in the filter, while single() expects
    // exactly one row.
    const auto stats = [&] {
        return await(alice.client->from(u"user_stat_tempus"_s)
                         .select(u"soru_toplam, soru_dogru, soru_yanlis, soru_toplam_puan, soru_ort, son_cevap_tarihi"_s)
                         .eq(u"tempus"_s, u"Pe"_s)
                         .single());
    };
    EXPECT_TRUE(await(service.saveTempusAnswer(true, 10, u"Pe"_s, alice.userId)));
    QJsonObject row = stats();
    EXPECT_EQ(row.value(u"soru_toplam").toInt(), 1);
    EXPECT_EQ(row.value(u"soru_dogru").toInt(), 1);
    EXPECT_EQ(row.value(u"soru_yanlis").toInt(), 0);
    EXPECT_EQ(row.value(u"soru_toplam_puan").toInt(), 10);
    EXPECT_DOUBLE_EQ(row.value(u"soru_ort").toDouble(), 10.0);
    EXPECT_FALSE(row.value(u"son_cevap_tarihi").toString().contains(u'+')) << "local time without a zone";
    // Three answers worth 20 points, then a wrong one.
    await(service.saveTempusAnswer(false, 0, u"Pe"_s, alice.userId));
    await(service.saveTempusAnswer(true, 10, u"Pe"_s, alice.userId));
    await(service.saveTempusAnswer(false, 0, u"Pe"_s, alice.userId));
    row = stats();
    // The four answers brought 10, 0, 10 and 0 points, so the total is 20 and the mean 20 / 4 =
    // 5.0. A mean that was carried forward from the first answer without the new count would not
    // reach this value.
    EXPECT_EQ(row.value(u"soru_toplam").toInt(), 4);
    EXPECT_EQ(row.value(u"soru_toplam_puan").toInt(), 20);
    EXPECT_DOUBLE_EQ(row.value(u"soru_ort").toDouble(), 5.0);

    const TempusGenelIlerleme progress = await(service.getTempusGenelIlerleme(alice.userId));
    // All four answers went to Pe, so one tense out of five counts as practised although four
    // questions were asked.
    EXPECT_EQ(progress.cevaplananTempus, 1);
    EXPECT_EQ(progress.toplamSoru, 4);
    EXPECT_EQ(progress.toplamPuan, 20);
    EXPECT_EQ(progress.toplamTempus, 5);
    EXPECT_DOUBLE_EQ(progress.ortalamaPuan, 5.0);
    // A member without answers must get a record equal to a default one. That includes the total
    // number of tenses, so an untouched exercise still shows how many there are.
    EXPECT_EQ(await(member(u"qs-tempus-new"_s).service().getTempusGenelIlerleme({})), TempusGenelIlerleme{});
}

TEST_F(QuestionServiceBackend, SentenceElementQuestionsAndTheirBonus)
{
    const Session alice = member(u"qs-satzglied"_s);
    const QuestionService service = alice.service();
    const auto sentence = await(service.getSatzgliedKriterli(alice.userId, {u"A1"_s, u"A2"_s}, u"yeni"_s, std::nullopt,
                                                             {u"oa"_s}, {}, {}, {}));
    ASSERT_TRUE(sentence.has_value());
    EXPECT_EQ(sentence->value(u"hedef_rol").toString(), u"oa"_s);
    // With the quotation marks the role must occur as a complete string in the sentence structure,
    // so the sentence really contains the element that the question asks for.
    EXPECT_TRUE(sentence->value(u"CumleYapi").toString().contains(u"\"oa\""_s));

    EXPECT_EQ(await(service.saveSatzgliedStat(u"oa"_s, 10)), 0) << "a first answer earns no bonus";
    EXPECT_EQ(await(service.saveSatzgliedStat(u"oa"_s, 0)), 0);
    // Before this call the role has 10 and 0 points from two answers, a mean of 5, so a good
    // answer now earns one extra point. The first call had no earlier answer and the second scored
    // 0, so neither got one.
    EXPECT_EQ(await(service.saveSatzgliedStat(u"oa"_s, 10)), 1) << "answered before, mean below 10";
    const SatzgliedGenelIlerleme progress = await(service.getSatzgliedGenelIlerleme(alice.userId));
    EXPECT_EQ(progress.cevaplananRol, 1);
    EXPECT_EQ(progress.toplamSoru, 3);
    // The bonus is part of the stored points: 10 + 0 + (10 + 1) = 21, and 21 / 3 gives the mean of
    // 7.0.
    EXPECT_EQ(progress.toplamPuan, 21);
    EXPECT_EQ(progress.toplamRol, 6);
    EXPECT_DOUBLE_EQ(progress.ortalamaPuan, 7.0);

    // The server answers with JSON null, which counts as no bonus. A call that fails gives -1
    // instead, so callers can tell the two apart.
    Recorder nothing("null");
    EXPECT_EQ(await(nothing.service().saveSatzgliedStat(u"sb"_s, 10)), 0) << "a null answer is no bonus";
}

// Guided stages ------------------------------------------------------------------------------------------------

TEST_F(QuestionServiceBackend, GuidedStagesOfEveryModule)
{
    const Session alice = member(u"qs-modc"_s);
    const QuestionService service = alice.service();

    const auto vocabulary = await(service.getKelimeOgrenmeModCAsama(1));
    ASSERT_TRUE(vocabulary.has_value());
    EXPECT_EQ(vocabulary->seviye, u"A1"_s);
    // There is no stage 99. Asking for it gives no value, as does stage 13 of the sentence
    // exercise below, so a caller can use the absence of a value to recognise the end of the
    // stages.
    EXPECT_FALSE(await(service.getKelimeOgrenmeModCAsama(99)).has_value());
    const auto tempus = await(service.getTempusModCAsama(3));
    ASSERT_TRUE(tempus.has_value());
    // The stage gives its tenses as the numeric codes that getTempusKriterli() takes, so this list
    // can be passed on as it is.
    EXPECT_EQ(tempus->tempuslar, (QList<int>{0, 2}));
    EXPECT_TRUE(tempus->aciklama.has_value());
    const auto satzglied = await(service.getSatzgliedModCAsama(1));
    ASSERT_TRUE(satzglied.has_value());
    EXPECT_EQ(satzglied->roller, (QStringList{u"sb"_s, u"fi"_s}));
    const auto cumle = await(service.getCumleModCAsama(1));
    ASSERT_TRUE(cumle.has_value());
    EXPECT_LE(cumle->kelimeSayisiMin, cumle->kelimeSayisiMax);
    EXPECT_FALSE(await(service.getCumleModCAsama(13)).has_value());

    // All four requests are finished before the loop starts, as the braced list is built first. It
    // compiles because the four modules share one mastery type. A new member must see a filled
    // pool in each stage and must not count as having passed.
    for (const auto &mastery : {await(service.getKelimeOgrenmeModCMastery(1)), await(service.getTempusModCMastery(1)),
                                await(service.getSatzgliedModCMastery(1)), await(service.getCumleModCMastery(1))}) {
        ASSERT_TRUE(mastery.has_value());
        EXPECT_GT(mastery->havuzToplam, 0);
        EXPECT_FALSE(mastery->gecisBasari);
    }

    // An unmastered stage is not recorded; the writer logs and carries on.
    LogCapture log;
    // The 90 percent is a claim by the caller, and no answers are stored to back it. The server
    // refuses the entry, the service writes the failure line without throwing, and the table stays
    // empty, as the count below shows.
    await(service.tempusModCGecisYaz(1, 90));
    EXPECT_TRUE(log.contains(u">tempusModCGecisYaz | asama=1 %=90"_s));
    EXPECT_TRUE(log.contains(u"tempusModCGecisYaz hatası: "_s));
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from user_tempus_asama_gecis where user_id = '%1'"_s.arg(alice.userId)),
              u"0"_s);
    // Stage 1 of the tense exercise is Präsens alone: ten good answers master it.
    for (int i = 0; i < 10; ++i)
        await(service.saveTempusAnswer(true, 10, u"Pr"_s, alice.userId));
    const auto passed = await(service.getTempusModCMastery(1));
    ASSERT_TRUE(passed.has_value());
    // Ten answers with full points are enough to reach this. The same write that was refused
    // before is then accepted, so the mastery must be reached before the pass is recorded.
    EXPECT_TRUE(passed->gecisBasari);
    EXPECT_DOUBLE_EQ(passed->ustalasildiYuzde, 100.0);
    await(service.tempusModCGecisYaz(1, 100));
    // The percentage sent and the one the server computes are both 100 at this point, so the check
    // shows that the pass was stored, but not which of the two numbers was kept.
    EXPECT_EQ(backend_test::adminValue(
                  u"select mastery_yuzde from user_tempus_asama_gecis where user_id = '%1' and asama_id = 1"_s.arg(alice.userId)),
              u"100"_s);

    const auto climb = await(service.kelimeOgrenmeModCCokluGecis(1));
    ASSERT_TRUE(climb.has_value());
    EXPECT_EQ(climb->baslangicAsama, 1);
    // Nothing of the vocabulary exercise has been answered, so the climb ends where it began and
    // lists no passed stage. The tense answers given above do not count towards it.
    EXPECT_EQ(climb->ulasilanAsama, 1);
    EXPECT_TRUE(climb->gecilenAsamalar.isEmpty());
    // These stages are not mastered either. The three writers return nothing, so what is tested is
    // that none of them throws.
    await(service.kelimeOgrenmeModCGecisYaz(1, 70));
    await(service.satzgliedModCGecisYaz(1, 70));
    await(service.cumleModCGecisYaz(1, 70));
}

// What is sent -----------------------------------------------------------------------------------------------------

TEST(QuestionServiceParameters, EveryOperationSendsItsParameters)
{
    // One request to check: call runs a single operation, procedure is the name it must reach and
    // params the complete JSON object it must send. name appears only in the messages, to find the
    // failing row of the table.
    struct Case
    {
        const char *name;
        // The service is handed in at the time of the call and not captured, so each case can run
        // against a Recorder of its own.
        std::function<void(const QuestionService &)> call;
        QString procedure;
        QByteArray params;
    };
    // In the cases below a bare u is this user id, whereas the u directly before a quotation mark
    // belongs to the string literal.
    const QString u = u"u-1"_s;
    // Watch how an empty list is sent, since the operations differ: most filters turn it into
    // null, the word lists for answer options, the guest's seen ids and the sentence element
    // levels and roles stay an empty array, and an empty tense list leaves its key out altogether.
    // Changing one form for another changes what the server is asked.
    const QList<Case> cases = {
        {"choice, empty lists as null",
         [&](const QuestionService &s) { await(s.getKelimeOgrenKriterli({}, u"yeni"_s, {}, u, {})); },
         u"kelimeogrenme_kelime_secim"_s,
         R"({"p_user_id": "u-1", "p_kelime_turleri": null, "p_duzeyler": null, "p_goethe_b1_list": null,
             "p_kriter": "yeni", "p_adet": 1, "p_stats_tablo": "user_stat_kelime"})"},
        {"choice, lists as arrays",
         [&](const QuestionService &s) { await(s.getKelimeOgrenKriterli({1}, u"zayif"_s, {u"A1"_s}, u, {u"VERB"_s})); },
         u"kelimeogrenme_kelime_secim"_s,
         R"({"p_user_id": "u-1", "p_kelime_turleri": ["VERB"], "p_duzeyler": ["A1"], "p_goethe_b1_list": [1],
             "p_kriter": "zayif", "p_adet": 1, "p_stats_tablo": "user_stat_kelime"})"},
        {"guest choice", [&](const QuestionService &s) { await(s.getMisafirV2Siradaki({})); },
         u"misafir_v2_siradaki"_s, R"({"p_gorulen_ids": []})"},
        {"word counts", [&](const QuestionService &s) { await(s.getAllWordCounts()); }, u"get_kelime_sayilari"_s, "{}"},
        {"accuracy without p_ prefixes",
         [&](const QuestionService &s) {
             // This procedure names its parameters without the p_ prefix, except for the
             // statistics table. The names must match exactly, so they cannot be brought into line
             // with the other calls on this side alone. The last argument selects the table to
             // read from.
             await(s.getAccuracyRate({}, {}, u, {}, u"user_stat_kelime_bulma"_s));
         },
         u"get_user_knowledge_stats3"_s,
         R"({"user_id": "u-1", "kelime_turleri": null, "duzeyler": null, "goethe_b1": null,
             "p_stats_tablo": "user_stat_kelime_bulma"})"},
        {"accuracy batch", [&](const QuestionService &s) { await(s.getAccuracyRateBatch(u)); },
         u"get_user_knowledge_stats_batch"_s, R"({"p_user_id": "u-1", "p_stats_tablo": "user_stat_kelime"})"},
        {"sentences", [&](const QuestionService &s) { await(s.getSentencesByIds({4, 5}, 9)); },
         u"kelimeogrenme_cumle_getir"_s, R"({"p_kelime_id": 9, "p_ids": [4, 5], "p_adet": 3})"},
        {"modal pool", [&](const QuestionService &s) { await(s.getModalCumleIdleri({u"A2"_s}, 9)); },
         u"kelimeogrenme_modal_cumle_havuzu"_s, R"({"p_kelime_id": 9, "p_duzeyler": ["A2"], "p_limit": 60})"},
        {"translations", [&](const QuestionService &s) { await(s.getTranslations(4, u"pl"_s)); },
         u"kelimeogrenme_ceviri_getir"_s, R"({"p_sid": 4, "p_dil": "pl"})"},
        {"similar words, empty list kept", [&](const QuestionService &s) { await(s.getWordsMultiple({}, u"NOUN"_s)); },
         u"kelimeogrenme_sik_isim_getir"_s, R"({"p_kelime_adlari": [], "p_kelime_turu": "NOUN"})"},
        {"verbs", [&](const QuestionService &s) { await(s.getVerbs({}, u"trennbare"_s)); },
         u"kelimeogrenme_sik_verb_getir"_s, R"({"p_verb_type": "trennbare", "p_limit": 5, "p_levels": []})"},
        {"random words", [&](const QuestionService &s) { await(s.getRandomWordsByType(u"ADV"_s, {}, 2, {})); },
         u"kelimeogrenme_sik_random_getir"_s,
         R"({"p_kelime_turu": "ADV", "p_duzeyler": [], "p_needed": 2, "p_exclude_ids": []})"},
        {"meaning, no article filter",
         [&](const QuestionService &s) { await(s.getAnlamdanKelimeKriterli(u"ar"_s, {}, u"zayif"_s, {}, u, {}, 3)); },
         u"kelimebulma_kelime_secim"_s,
         R"({"p_user_id": "u-1", "p_kelime_turleri": null, "p_duzeyler": null, "p_goethe_b1_list": null,
             "p_kriter": "zayif", "p_kelime_artikel": null, "p_yaniltici_sayi": 3, "p_dil": "ar"})"},
        {"distractors", [&](const QuestionService &s) { await(s.getYanilticilar({}, 7, 6)); },
         u"kelimebulma_yanitici_getir"_s, R"({"p_kelime_id": 7, "p_sayi": 6, "p_duzeyler": null})"},
        {"distractors with their meanings' language",
         [&](const QuestionService &s) { await(s.getYanilticilar({u"B1"_s}, 7, 4, u"uk"_s)); },
         u"kelimebulma_yanitici_getir"_s, R"({"p_kelime_id": 7, "p_sayi": 4, "p_duzeyler": ["B1"], "p_dil": "uk"})"},
        {"guest meaning", [&](const QuestionService &s) { await(s.getMisafirKelimebulmaSiradaki(u"tr"_s, {3}, 3)); },
         u"misafir_kelimebulma_siradaki"_s, R"({"p_gorulen_ids": [3], "p_dil": "tr", "p_yaniltici_sayi": 3})"},
        {"list meaning", [&](const QuestionService &s) { await(s.getAnlamdanKelimeListeSorusu(u"tr"_s, {1, 2}, 0)); },
         u"kelimebulma_liste_soru_getir"_s, R"({"p_kelime_idleri": [1, 2], "p_dil": "tr", "p_yaniltici_sayi": 0})"},
        {"articles", [&](const QuestionService &s) { await(s.getArtikelKriterli(u"yeni"_s, {}, u)); },
         u"artikel_kelime_secim"_s,
         R"({"p_user_id": "u-1", "p_duzeyler": null, "p_kriter": "yeni", "p_kelime_artikel": ["Der", "Die", "Das"]})"},
        {"guest articles", [&](const QuestionService &s) { await(s.getMisafirArtikelSiradaki({})); },
         u"misafir_artikel_siradaki"_s, R"({"p_gorulen_ids": []})"},
        {"article accuracy without p_ prefixes", [&](const QuestionService &s) { await(s.getAccuracyRateArtikel({}, u)); },
         u"get_user_knowledge_stats_artikel"_s, R"({"user_id": "u-1", "duzeyler": null})"},
        {"tense, no tenses: no key",
         [&](const QuestionService &s) { await(s.getTempusKriterli(u"yeni"_s, u"A1"_s, std::nullopt, {}, u, {})); },
         u"get_cumle_tempus_kriterli"_s,
         R"({"p_user_id": "u-1", "p_seviye": "A1", "p_kriter": "yeni", "p_son_cidler": null,
             "p_extras_blacklist": null, "p_yapilar_blacklist": null})"},
        {"tense codes as texts",
         [&](const QuestionService &s) {
             // The codes 0 and 2 become Pr and Pe in the order given. The two lists at the end
             // stay apart: the first is sent as the blacklist of extras, the second as that of
             // structures.
             await(s.getTempusKriterli(u"gelisim"_s, u"B1"_s, QList<qint64>{8, 9}, {0, 2}, u, {u"M"_s}, {u"nebensatz"_s}));
         },
         u"get_cumle_tempus_kriterli"_s,
         R"({"p_user_id": "u-1", "p_seviye": "B1", "p_kriter": "gelisim", "p_son_cidler": [8, 9],
             "p_tempuslar": ["Pr", "Pe"], "p_extras_blacklist": ["M"], "p_yapilar_blacklist": ["nebensatz"]})"},
        {"tense progress", [&](const QuestionService &s) { await(s.getTempusGenelIlerleme(u)); },
         u"get_tempus_genel_ilerleme"_s, R"({"p_user_id": "u-1"})"},
        {"sentence element, unknown tense code dropped",
         [&](const QuestionService &s) {
             // Code 1 becomes Pt, and 9, which has no text, is left out. The request still goes
             // through with the one known tense.
             await(s.getSatzgliedKriterli(u, {u"A1"_s}, u"zayif"_s, std::nullopt, {u"sb"_s}, {1, 9}, {}, {}));
         },
         u"get_cumle_satzglied_kriterli"_s,
         R"({"p_user_id": "u-1", "p_seviyeler": ["A1"], "p_kriter": "zayif", "p_son_cidler": null, "p_roller": ["sb"],
             "p_tempuslar": ["Pt"], "p_extras_blacklist": null, "p_yapilar_blacklist": null})"},
        {"sentence element, no known tense: no key",
         [&](const QuestionService &s) {
             // With 9 as its single code the tense list ends up empty, so p_tempuslar is missing
             // from the request and not sent as []. The empty levels and roles are sent as arrays
             // all the same, and the empty structure blacklist as null.
             await(s.getSatzgliedKriterli(u, {}, u"yeni"_s, QList<qint64>{4}, {}, {9}, {u"P"_s}, {}));
         },
         u"get_cumle_satzglied_kriterli"_s,
         R"({"p_user_id": "u-1", "p_seviyeler": [], "p_kriter": "yeni", "p_son_cidler": [4], "p_roller": [],
             "p_extras_blacklist": ["P"], "p_yapilar_blacklist": null})"},
        {"sentence element progress", [&](const QuestionService &s) { await(s.getSatzgliedGenelIlerleme(u)); },
         u"get_satzglied_genel_ilerleme"_s, R"({"p_user_id": "u-1"})"},
        {"sentence element statistics", [&](const QuestionService &s) { await(s.saveSatzgliedStat(u"oa"_s, 10)); },
         u"save_satzglied_stat"_s, R"({"p_rol": "oa", "p_score": 10})"},
        {"vocabulary stage", [&](const QuestionService &s) { await(s.getKelimeOgrenmeModCAsama(3)); },
         u"kelimeogrenme_modc_asama_getir"_s, R"({"p_asama_id": 3})"},
        {"vocabulary mastery", [&](const QuestionService &s) { await(s.getKelimeOgrenmeModCMastery(3)); },
         u"kelimeogrenme_modc_mastery_getir"_s, R"({"p_asama_id": 3})"},
        {"vocabulary pass", [&](const QuestionService &s) { await(s.kelimeOgrenmeModCGecisYaz(3, 86)); },
         u"kelimeogrenme_modc_gecis_yaz"_s, R"({"p_asama_id": 3, "p_mastery_yuzde": 86})"},
        {"vocabulary climb", [&](const QuestionService &s) { await(s.kelimeOgrenmeModCCokluGecis(4)); },
         u"kelimeogrenme_modc_coklu_gecis"_s, R"({"p_baslangic_asama": 4})"},
        {"tense stage", [&](const QuestionService &s) { await(s.getTempusModCAsama(2)); }, u"tempus_modc_asama_getir"_s,
         R"({"p_asama_id": 2})"},
        {"tense mastery", [&](const QuestionService &s) { await(s.getTempusModCMastery(2)); },
         u"tempus_modc_mastery_getir"_s, R"({"p_asama_id": 2})"},
        {"tense pass", [&](const QuestionService &s) { await(s.tempusModCGecisYaz(2, 80)); }, u"tempus_modc_gecis_yaz"_s,
         R"({"p_asama_id": 2, "p_mastery_yuzde": 80})"},
        {"sentence element stage", [&](const QuestionService &s) { await(s.getSatzgliedModCAsama(5)); },
         u"satzglied_modc_asama_getir"_s, R"({"p_asama_id": 5})"},
        {"sentence element mastery", [&](const QuestionService &s) { await(s.getSatzgliedModCMastery(5)); },
         u"satzglied_modc_mastery_getir"_s, R"({"p_asama_id": 5})"},
        {"sentence element pass", [&](const QuestionService &s) { await(s.satzgliedModCGecisYaz(5, 81)); },
         u"satzglied_modc_gecis_yaz"_s, R"({"p_asama_id": 5, "p_mastery_yuzde": 81})"},
        {"sentence building stage", [&](const QuestionService &s) { await(s.getCumleModCAsama(6)); },
         u"cumle_modc_asama_getir"_s, R"({"p_asama_id": 6})"},
        {"sentence building mastery", [&](const QuestionService &s) { await(s.getCumleModCMastery(6)); },
         u"cumle_modc_mastery_getir"_s, R"({"p_asama_id": 6})"},
        {"sentence building pass", [&](const QuestionService &s) { await(s.cumleModCGecisYaz(6, 88)); },
         u"cumle_modc_gecis_yaz"_s, R"({"p_asama_id": 6, "p_mastery_yuzde": 88})"},
    };
    for (const Case &c : cases) {
        // A new Recorder for each case, so that the list of procedures holds the calls of this
        // case alone.
        Recorder recorder;
        c.call(recorder.service());
        // Comparing the whole list also catches an additional request. A wrong procedure ends the
        // test here, since its parameters would not be worth comparing; wrong parameters below let
        // the remaining cases run.
        ASSERT_EQ(recorder.procedures(), QStringList{c.procedure}) << c.name;
        // The objects must be equal as a whole, so an extra key fails as well as a missing one,
        // and null is not the same as no key. The cases that expect a key to be left out depend on
        // this.
        EXPECT_EQ(recorder.lastParams(), json(c.params)) << c.name;
    }

    // The tense statistics: the answer and the learner's local time, to the server's one statement.
    Recorder recorder("true");
    EXPECT_TRUE(await(recorder.service().saveTempusAnswer(true, 11, u"Pe"_s, u)));
    // The fields are checked one by one here, because the time of the answer changes with every
    // run and a fixed expected object could not contain it.
    const QJsonObject sent = recorder.lastParams();
    EXPECT_EQ(recorder.procedures(), QStringList{u"save_tempus_answer"_s});
    EXPECT_EQ(sent.value(u"p_tempus").toString(), u"Pe"_s);
    EXPECT_EQ(sent.value(u"p_dogru").toBool(), true);
    EXPECT_EQ(sent.value(u"p_puan").toInt(), 11);
    const QDateTime at = QDateTime::fromString(sent.value(u"p_son_cevap_tarihi").toString(), Qt::ISODateWithMs);
    EXPECT_TRUE(at.isValid());
    // Qt reads an ISO text without a suffix as local time, while a trailing Z or an offset such as
    // +02:00 would give another time specification. The check therefore fails as soon as the
    // service adds a zone.
    EXPECT_EQ(at.timeSpec(), Qt::LocalTime) << "no zone";

    // The pool source asks for every Goethe-B1 value when the criteria name none.
    Recorder pool;
    HavuzKaynagi source(pool.service());
    EXPECT_FALSE(await(source.sonrakiKelime({u, {}, {}, std::nullopt})).has_value());
    // The source fills in 0 and 1 itself when the criteria leave the Goethe-B1 list open. The
    // service alone would send an empty list as null, as the first case of the table shows.
    EXPECT_EQ(pool.lastParams().value(u"p_goethe_b1_list").toArray(), (QJsonArray{0, 1}));
}

// When the backend cannot be reached -----------------------------------------------------------------------------------

TEST(QuestionServiceFailures, EveryOperationGivesItsFailureValueAndWritesItsLine)
{
    // The service gets a plain pointer to this client and does not own it. Declared first, the
    // client is destroyed after the service that uses it.
    const std::unique_ptr<BackendClient> client = unreachableClient();
    const QuestionService s(client.get());
    struct Case
    {
        QString operation;
        std::function<bool()> neutral; // runs the operation; true when it gave its failure value
    };
    const QString u = u"u-1"_s;
    // The word comes with one similar word, Stuhl, stored as JSON text. It gives
    // getAnswerOptions() a name to look up, so that the failure line of getWordsMultiple is
    // written as well as the one of the random words.
    const QJsonObject word{{u"id"_s, 2}, {u"AlmancaKelime"_s, u"Tisch"_s}, {u"KelimeTuru"_s, u"NOUN"_s},
                           {u"benzeme_anlam"_s, uR"([["Stuhl", 0.9, "A1"]])"_s}};
    // Operations without a result end in ", true": for them the failure value is simply that they
    // return. An exception would be caught by the loop below and fail the case.
    const QList<Case> cases = {
        {u"getKelimeOgrenKriterli"_s, [&] { return !await(s.getKelimeOgrenKriterli({}, u"yeni"_s, {}, u, {})); }},
        {u"getMisafirV2Siradaki"_s, [&] { return !await(s.getMisafirV2Siradaki({})); }},
        {u"getAllWordCounts"_s, [&] { return await(s.getAllWordCounts()).isEmpty(); }},
        {u"getSentencesByIds"_s, [&] { return await(s.getSentencesByIds({1}, 2)).isEmpty(); }},
        {u"getModalCumleIdleri"_s, [&] { return await(s.getModalCumleIdleri({u"A1"_s}, 2)).isEmpty(); }},
        {u"logBadSentence"_s, [&] { return await(s.logBadSentence(1, 2)), true; }},
        {u"getTranslations"_s, [&] { return await(s.getTranslations(1, u"tr"_s)).isEmpty(); }},
        // Its three procedures fail each on their own and contribute no rows.
        {u"getWordsMultiple"_s, [&] { return await(s.getAnswerOptions({u"A1"_s}, word)).isEmpty(); }},
        {u"getRandomWordsByType"_s, [&] { return await(s.getAnswerOptions({u"A1"_s}, word)).isEmpty(); }},
        {u"getWordsMultiple"_s, [&] { return await(s.getWordsMultiple({u"Stuhl"_s}, u"NOUN"_s)).isEmpty(); }},
        {u"getVerbs"_s, [&] { return await(s.getVerbs({}, u"untrennbare"_s)).isEmpty(); }},
        {u"getRandomWordsByType"_s, [&] { return await(s.getRandomWordsByType(u"NOUN"_s, {}, 2, {})).isEmpty(); }},
        {u"getAnlamdanKelimeKriterli"_s,
         [&] { return await(s.getAnlamdanKelimeKriterli(u"tr"_s, {}, u"yeni"_s, {}, u, {}, 3)).isEmpty(); }},
        {u"getYanilticilar"_s, [&] { return await(s.getYanilticilar({}, 1, 4)).isEmpty(); }},
        {u"getMisafirKelimebulmaSiradaki"_s, [&] { return await(s.getMisafirKelimebulmaSiradaki(u"tr"_s, {}, 3)).isEmpty(); }},
        {u"getAnlamdanKelimeListeSorusu"_s, [&] { return await(s.getAnlamdanKelimeListeSorusu(u"tr"_s, {1}, 3)).isEmpty(); }},
        {u"getArtikelKriterli"_s, [&] { return !await(s.getArtikelKriterli(u"yeni"_s, {}, u)); }},
        {u"getMisafirArtikelSiradaki"_s, [&] { return !await(s.getMisafirArtikelSiradaki({})); }},
        {u"getTempusKriterli"_s, [&] { return !await(s.getTempusKriterli(u"yeni"_s, u"A1"_s, std::nullopt, {}, u)); }},
        {u"saveTempusAnswer"_s, [&] { return !await(s.saveTempusAnswer(true, 10, u"Pr"_s, u)); }},
        {u"getSatzgliedKriterli"_s,
         [&] { return !await(s.getSatzgliedKriterli(u, {}, u"yeni"_s, std::nullopt, {}, {}, {}, {})); }},
        {u"saveSatzgliedStat"_s, [&] { return await(s.saveSatzgliedStat(u"sb"_s, 10)) == -1; }},
        {u"getKelimeOgrenmeModCAsama"_s, [&] { return !await(s.getKelimeOgrenmeModCAsama(1)); }},
        {u"getKelimeOgrenmeModCMastery"_s, [&] { return !await(s.getKelimeOgrenmeModCMastery(1)); }},
        {u"kelimeOgrenmeModCGecisYaz"_s, [&] { return await(s.kelimeOgrenmeModCGecisYaz(1, 80)), true; }},
        {u"kelimeOgrenmeModCCokluGecis"_s, [&] { return !await(s.kelimeOgrenmeModCCokluGecis(1)); }},
        {u"getTempusModCAsama"_s, [&] { return !await(s.getTempusModCAsama(1)); }},
        {u"getTempusModCMastery"_s, [&] { return !await(s.getTempusModCMastery(1)); }},
        {u"tempusModCGecisYaz"_s, [&] { return await(s.tempusModCGecisYaz(1, 80)), true; }},
        {u"getSatzgliedModCAsama"_s, [&] { return !await(s.getSatzgliedModCAsama(1)); }},
        {u"getSatzgliedModCMastery"_s, [&] { return !await(s.getSatzgliedModCMastery(1)); }},
        {u"satzgliedModCGecisYaz"_s, [&] { return await(s.satzgliedModCGecisYaz(1, 80)), true; }},
        {u"getCumleModCAsama"_s, [&] { return !await(s.getCumleModCAsama(1)); }},
        {u"getCumleModCMastery"_s, [&] { return !await(s.getCumleModCMastery(1)); }},
        {u"cumleModCGecisYaz"_s, [&] { return await(s.cumleModCGecisYaz(1, 80)), true; }},
    };
    for (const Case &c : cases) {
        LogCapture log;
        // Starts as false, so an operation that throws fails the second check too and is not taken
        // for one that gave its failure value.
        bool neutral = false;
        EXPECT_NO_THROW(neutral = c.neutral()) << c.operation.toStdString();
        EXPECT_TRUE(neutral) << c.operation.toStdString();
        // The capture is opened anew for each case, so the line found must come from the operation
        // just run. Some operations appear twice in the table, and an older line could otherwise
        // hide a missing one.
        EXPECT_TRUE(log.contains(c.operation + u" hatası: "_s)) << c.operation.toStdString();
    }
    // The modal pool does not widen after a failure.
    {
        LogCapture log;
        // A1 alone is the request that widens to A2 when nothing is found. Inside the service a
        // failed call must be kept apart from an empty answer, although the caller gets an empty
        // list for both.
        await(s.getModalCumleIdleri({u"A1"_s}, 2));
        EXPECT_FALSE(log.contains(u"fallback"_s));
    }

    // These statistics reads log the failure and then pass the exception on. A record full of
    // zeros would look like a learner who has not answered anything, so the caller must learn that
    // there was no answer.
    const QList<std::pair<QString, std::function<void()>>> passedOn = {
        {u"getAccuracyRate"_s, [&] { await(s.getAccuracyRate({}, {}, u, {})); }},
        {u"getAccuracyRateBatch"_s, [&] { await(s.getAccuracyRateBatch(u)); }},
        {u"getAccuracyRateArtikel"_s, [&] { await(s.getAccuracyRateArtikel({}, u)); }},
        {u"getTempusGenelIlerleme"_s, [&] { await(s.getTempusGenelIlerleme(u)); }},
        {u"getSatzgliedGenelIlerleme"_s, [&] { await(s.getSatzgliedGenelIlerleme(u)); }},
    };
    for (const auto &[operation, run] : passedOn) {
        LogCapture log;
        EXPECT_THROW(run(), BackendError) << operation.toStdString();
        EXPECT_TRUE(log.contains(operation + u" hatası: "_s)) << operation.toStdString();
    }
}

TEST(QuestionServiceFailures, RowsOfTheWrongShapeAreFailuresToo)
{
    // A stage row without its required level; a mastery row without "ustalasildi".
    Recorder stage(R"([{"asama_id": 1, "blok": "A1", "blok_sirasi": 1, "cevaplama_modu": "c"}])");
    LogCapture log;
    EXPECT_FALSE(await(stage.service().getKelimeOgrenmeModCAsama(1)).has_value());
    // The row did arrive, but a stage that cannot be read completely is treated like an
    // unreachable backend: no value and a failure line. No half-filled stage reaches the caller.
    EXPECT_TRUE(log.contains(u"getKelimeOgrenmeModCAsama hatası: "_s));
    Recorder mastery(R"([{"havuz_toplam": 4, "ustalasildi_yuzde": 50, "gecis_yuzdesi": 70, "gecis_basari": false}])");
    EXPECT_FALSE(await(mastery.service().getTempusModCMastery(1)).has_value());
    EXPECT_TRUE(log.contains(u"getTempusModCMastery hatası: "_s));
    // No row is no failure.
    Recorder none("[]");
    LogCapture quiet;
    EXPECT_FALSE(await(none.service().kelimeOgrenmeModCCokluGecis(1)).has_value());
    EXPECT_FALSE(await(none.service().getCumleModCMastery(1)).has_value());
    // This needs a capture of its own, because log already holds the failure lines of the two
    // broken rows above.
    EXPECT_FALSE(quiet.contains(u"hatası"_s));
    // A result that is not a list of rows.
    Recorder scalar("7");
    EXPECT_TRUE(await(scalar.service().getTranslations(1, u"tr"_s)).isEmpty());
    // 7 is valid JSON, so the failure lies in the shape of the answer and not in reading it. The
    // earlier capture keeps recording while quiet is open, which is why the line can be looked up
    // in log.
    EXPECT_TRUE(log.contains(u"getTranslations hatası: "_s));
    // A word count without a Goethe-B1 mark keeps the empty part.
    Recorder counts(R"([{"KelimeTuru": "VERB", "Duzey": "B1", "GoetheB1": null, "kelime_sayisi": 3},
                        {"KelimeTuru": "VERB", "Duzey": "B1", "GoetheB1": 1, "kelime_sayisi": null}])");
    const QMap<QString, int> map = await(counts.service().getAllWordCounts());
    // The null mark becomes an empty third part, so the key ends with the separator. Dropping the
    // part would give a key of another form, which lookups by type, level and mark would miss.
    EXPECT_EQ(map.value(u"VERB|B1|"_s), 3);
    // The default of -1 proves that the entry exists: a null count is stored as 0 and the group is
    // not skipped.
    EXPECT_EQ(map.value(u"VERB|B1|1"_s, -1), 0);
    // Two batch rows of one level and type: the later one stays.
    Recorder batch(R"([{"seviye": "A1", "kelime_turu": "NOUN", "cevaplanan": 1},
                       {"seviye": "A1", "kelime_turu": "NOUN", "cevaplanan": 4}])");
    // Both rows lead to the key A1|NOUN, and the second replaces the first. The result is 4,
    // neither 1 nor the sum 5.
    EXPECT_EQ(await(batch.service().getAccuracyRateBatch({})).value(u"A1|NOUN"_s).cevaplanan, 4);
}

TEST(QuestionServiceRows, OverallProgressReadsTheUnitsOwnCountsAndKeepsTheUnitTotalWhenNoneIsGiven)
{
    // Both overall-progress reads as a row gives them: numbers may come as text or decimals (the
    // counts are cut toward zero), and a null or missing unit total keeps the number of units.
    struct Case
    {
        // One answer is read by both operations, so each case has two expected records. Every read
        // must take its own columns and ignore those of the other unit, even when both stand in
        // the same row.
        const char *name;
        QByteArray answer;
        TempusGenelIlerleme tempus;
        SatzgliedGenelIlerleme satzglied;
    };
    // Fields left out of an expected record keep the defaults of its type, which is how the null
    // totals are checked. In the full row the text "2" is read as 2 and 42.9 points become 42,
    // while 8.5 and 6.25 stay decimals. In the third case the 9 belongs to the roles, so the
    // tenses keep their 5.
    const Case cases[] = {
        {"full row",
         R"([{"cevaplanan_tempus": 3, "toplam_tempus": 4, "ustalasildi_tempus": "2",
              "cevaplanan_rol": 5, "toplam_rol": 7, "ustalasildi_rol": 1,
              "genel_ustalasildi_puan": "8.5", "ortalama_puan": 6.25, "toplam_puan": 42.9, "toplam_soru": "11"}])",
         {.cevaplananTempus = 3, .genelUstalasildiPuan = 8.5, .ortalamaPuan = 6.25, .toplamPuan = 42,
          .toplamSoru = 11, .toplamTempus = 4, .ustalasildiTempus = 2},
         {.cevaplananRol = 5, .genelUstalasildiPuan = 8.5, .ortalamaPuan = 6.25, .toplamPuan = 42, .toplamRol = 7,
          .toplamSoru = 11, .ustalasildiRol = 1}},
        {"null totals",
         R"([{"cevaplanan_tempus": 1, "toplam_tempus": null, "cevaplanan_rol": 2, "toplam_rol": null,
              "toplam_soru": 3}])",
         {.cevaplananTempus = 1, .toplamSoru = 3},
         {.cevaplananRol = 2, .toplamSoru = 3}},
        {"the other unit's columns only",
         R"([{"cevaplanan_rol": 4, "toplam_rol": 9, "ustalasildi_rol": 4}])",
         {.toplamTempus = 5},
         {.cevaplananRol = 4, .toplamRol = 9, .ustalasildiRol = 4}},
        {"no row", "[]", {}, {}},
    };
    for (const Case &c : cases) {
        Recorder backend(c.answer);
        // A case without rows must give the default record and not throw, in contrast to an
        // unreachable backend, where both reads pass the error on.
        EXPECT_EQ(await(backend.service().getTempusGenelIlerleme(u"u-1"_s)), c.tempus) << c.name;
        EXPECT_EQ(await(backend.service().getSatzgliedGenelIlerleme(u"u-1"_s)), c.satzglied) << c.name;
    }
}
