// The word-list words with the learner's statistics (one procedure call per list) and
// the word reports with their server-side limit, on the real local backend.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "core/utils/answer_evaluator.h"
#include "shared/data/services/kelime_listesi_service.h"
#include "features/kelime_ogrenme_v2/data/services/report_service.h"
#include "platform/backend/backend_client.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// Returns a client already signed in to a newly registered account, owned by the caller.
// Initialisation is awaited before sign-up, so the auth call runs on a ready client. The tag goes
// into the address, which keeps the learners of one test apart, as with "liste-a" and "liste-b".
std::unique_ptr<BackendClient> member(const QString &tag)
{
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signUp(backend_test::uniqueEmail(tag), u"kayit-sifre-123"_s));
    return client;
}

// An anonymous sign-in still creates a session with a user id, which the report test below reads.
// A guest is therefore a different case from a client that never signed in.
std::unique_ptr<BackendClient> guest()
{
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    return client;
}

// The name is pasted into the SQL text, so it must not contain a single quote. Text that isn't a
// number, such as an empty result, becomes 0 through toLongLong, which is why a caller can test
// for an id above 0.
qint64 listId(const QString &name)
{
    return backend_test::adminValue(u"select id from kelime_listeleri where liste_adi = '%1'"_s.arg(name)).toLongLong();
}

// Counts through the admin helper rather than the learner's client, so the result doesn't depend
// on what that client reports about its own sends.
int reportCount(const QString &userId)
{
    return backend_test::adminValue(u"select count(*) from kelime_raporlari where user_id = '%1'"_s.arg(userId)).toInt();
}

} // namespace

TEST(WordLists, WordsComeInListOrderWithTheLearnersStatistics)
{
    REQUIRE_TEST_DATABASE();
    auto client = member(u"liste"_s);
    const qint64 liste = listId(u"Modalverben"_s);
    ASSERT_GT(liste, 0);
    KelimeListesiService service(client.get());

    const QList<qint64> ids = await(service.getListeKelimeIds(liste));
    // A fatal check, because at(1) and the loop below index into this list.
    ASSERT_EQ(ids.size(), 6);
    AnswerEvaluator evaluator(client.get());
    // One answer worth 8 points on the second word only: that row must then show a total of 1 and
    // an average of 8.0, while the first row stays at 0.
    await(evaluator.saveScore({}, 8, {}, ids.at(1)));

    // The user argument is deliberately not a real id; the statistics checked below must come back
    // all the same.
    const QList<QJsonObject> rows = await(service.getListeKelimeler(liste, u"ignored"_s));
    ASSERT_EQ(rows.size(), 6);
    const QStringList expected{u"können"_s, u"müssen"_s, u"möchten"_s, u"wollen"_s, u"dürfen"_s, u"sollen"_s};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows.at(i).value(u"AlmancaKelime"_s).toString(), expected.at(i));
        EXPECT_EQ(rows.at(i).value(u"id"_s).toInteger(), ids.at(i));
        EXPECT_FALSE(rows.at(i).value(u"STALL"_s).toString().isEmpty());
        EXPECT_TRUE(rows.at(i).contains(u"KullanimSikligi"_s));
    }
    EXPECT_EQ(rows.at(1).value(u"soru_toplam"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(rows.at(1).value(u"soru_ort"_s).toDouble(), 8.0);
    EXPECT_EQ(rows.at(0).value(u"soru_toplam"_s).toInt(), 0);
}

TEST(WordLists, AnotherLearnersStatisticsAndAnotherTableStayOut)
{
    REQUIRE_TEST_DATABASE();
    auto alice = member(u"liste-a"_s);
    auto bob = member(u"liste-b"_s);
    const qint64 liste = listId(u"Familie"_s);
    KelimeListesiService aliceService(alice.get());
    const QList<qint64> ids = await(aliceService.getListeKelimeIds(liste));
    ASSERT_FALSE(ids.isEmpty());
    // Gives Alice a total of 1 on the first word, so a leak into Bob's rows would show as 1
    // instead of 0.
    await(AnswerEvaluator(alice.get()).saveScore({}, 10, {}, ids.first()));

    // Bob asks with Alice's id: the server reads the session's user.
    const QString aliceId = alice->auth()->currentUser()->id;
    const QList<QJsonObject> rows = await(KelimeListesiService(bob.get()).getListeKelimeler(liste, aliceId));
    ASSERT_EQ(rows.size(), ids.size());
    EXPECT_EQ(rows.first().value(u"soru_toplam"_s).toInt(), 0);

    // Calls the procedure directly, since here the statistics table is a parameter; naming another
    // table must end in an error, not in rows.
    const QJsonObject params{{u"p_kelime_idleri"_s, QJsonArray{ids.first()}}, {u"p_stats_tablo"_s, u"kullanicilar"_s}};
    EXPECT_THROW(await(bob->rpc(u"kelimelistesi_kelime_getir"_s, params)), std::exception);
}

TEST(WordLists, AnEmptyOrUnknownListGivesNoWordsWithoutFailing)
{
    REQUIRE_TEST_DATABASE();
    auto client = guest();
    KelimeListesiService service(client.get());
    // The capture has to exist before the call whose messages are checked.
    testing_support::LogCapture log;
    EXPECT_TRUE(await(service.getListeKelimeler(987654, u"x"_s)).isEmpty());
    EXPECT_FALSE(log.contains(u"kelime yuklendi (RPC)"_s));
    // A guest gets the words without statistics.
    const QList<QJsonObject> rows = await(service.getListeKelimeler(listId(u"Familie"_s), {}));
    // Stops here on an empty list, because first() below needs at least one row.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().value(u"soru_toplam"_s).toInt(), 0);
}

TEST(WordReports, ReportIsStoredWithATrimmedCommentOrNull)
{
    REQUIRE_TEST_DATABASE();
    auto client = member(u"rapor"_s);
    const QString userId = client->auth()->currentUser()->id;
    const qint64 word = backend_test::adminValue(u"select min(id) from \"AlmancaKelimelerTablo\""_s).toLongLong();
    const qint64 sentence = backend_test::adminValue(u"select min(id) from \"AlmancaCumlelerTablo\""_s).toLongLong();
    ReportService service(client.get());

    // Only spaces and no sentence: both columns must end up NULL. The second report has text with
    // spaces around it and a sentence id, so it covers the opposite case for both.
    EXPECT_TRUE(await(service.submitReport(word, u"anlam_yanlis"_s, u"   "_s)));
    EXPECT_TRUE(await(service.submitReport(word, u"anlam_yanlis"_s, u"  yanlış anlam  "_s, sentence)));
    // In SQL, joining text with NULL gives NULL, and string_agg skips NULL values, so without
    // coalesce the first report would vanish from the result. Sorting by creation time puts the
    // two awaited reports in the order they were sent.
    const QString rows = backend_test::adminValue(
        uR"(select string_agg(coalesce(aciklama, 'NULL') || '/' || coalesce(cumle_id::text, 'NULL') || '/' || rapor_tipi,
                              ';' order by olusturma_tarihi) from kelime_raporlari where user_id = '%1')"_s.arg(userId));
    EXPECT_EQ(rows, u"NULL/NULL/anlam_yanlis;yanlış anlam/%1/anlam_yanlis"_s.arg(sentence));
}

TEST(WordReports, NoUserOrAGuestSendsNothing)
{
    REQUIRE_TEST_DATABASE();
    const qint64 word = backend_test::adminValue(u"select min(id) from \"AlmancaKelimelerTablo\""_s).toLongLong();
    {
        // Initialised but never signed in. The inner scope ends this log capture before the
        // guest's capture starts.
        auto client = backend_test::localClient();
        await(client->initialize());
        testing_support::LogCapture log;
        EXPECT_FALSE(await(ReportService(client.get()).submitReport(word, u"anlam_yanlis"_s)));
        EXPECT_TRUE(log.contains(u"[ReportService] Kullanıcı girişi yok, rapor gönderilemedi."_s));
    }
    auto g = guest();
    testing_support::LogCapture log;
    EXPECT_FALSE(await(ReportService(g.get()).submitReport(word, u"anlam_yanlis"_s)));
    // A guest does have a user, so the expected message is the general sending error and not the
    // missing-login one above.
    EXPECT_TRUE(log.contains(u"[ReportService] Rapor gönderme hatası: "_s));
    EXPECT_EQ(reportCount(g->auth()->currentUser()->id), 0);
}

TEST(WordReports, TheServerRefusesMoreThanTwentyAnHour)
{
    REQUIRE_TEST_DATABASE();
    auto client = member(u"rapor-sinir"_s);
    const QString userId = client->auth()->currentUser()->id;
    const qint64 word = backend_test::adminValue(u"select min(id) from \"AlmancaKelimelerTablo\""_s).toLongLong();
    ReportService service(client.get());
    // Reports made concurrently all pass through the limit one at a time.
    std::vector<QCoro::Task<bool>> sends;
    // QCoro tasks start running when called, so all 22 sends are under way before the first is
    // awaited. Two more than the limit of 20 means exactly two must be refused, whichever they
    // are.
    for (int i = 0; i < 22; ++i)
        sends.push_back(service.submitReport(word, u"anlam_yanlis"_s));
    int accepted = 0;
    // A task can only be moved, not copied, so the loop takes references and hands each one over
    // to await.
    for (auto &send : sends)
        accepted += await(std::move(send)) ? 1 : 0;
    EXPECT_EQ(accepted, 20);
    // The stored rows must agree with the returned values: a refused report leaves nothing behind.
    EXPECT_EQ(reportCount(userId), 20);

    // An hour later the learner may report again; a client cannot backdate its rows.
    backend_test::adminExec(
        u"update kelime_raporlari set olusturma_tarihi = now() - interval '61 minutes' where user_id = '%1'"_s.arg(userId));
    // All 20 rows are now 61 minutes old and fall outside the one-hour window, so the next report
    // counts as the first.
    EXPECT_TRUE(await(service.submitReport(word, u"anlam_yanlis"_s)));
    const QJsonObject backdated{{u"kelime_id"_s, word},
                                {u"rapor_tipi"_s, u"x"_s},
                                {u"olusturma_tarihi"_s, u"2000-01-01T00:00:00Z"_s}};
    // Goes past the service and inserts straight into the table, because submitReport has no
    // argument for a creation time.
    await(client->from(u"kelime_raporlari"_s).insert(backdated).execute());
    // The date sent lies before the 2001 cutoff, so a row that kept it would make the count 1.
    EXPECT_EQ(backend_test::adminValue(
                  u"select count(*) from kelime_raporlari where user_id = '%1' and olusturma_tarihi < '2001-01-01'"_s.arg(userId)),
              u"0"_s);
}
