// The profile-preferences merge: one feature's key written in one statement on the local backend,
// refused keys and values, guests kept on the device, and a guest's settings carried into its account.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// Shared by sign-up and sign-in, so that signIn() can open a second session for an account made by
// member().
const QString kTercihPassword = u"tercih-sifre-123"_s;

// Reads the column through the admin connection and not through the client, so a check sees what
// is really stored. The text form also allows an exact comparison before and after.
QString preferencesOf(const QString &userId)
{
    return backend_test::adminValue(u"select preferences::text from kullanici_profilleri where id = '%1'"_s.arg(userId));
}

// Gives an empty object when the column holds anything other than a JSON object, so a test of such
// a column has to compare the parsed document instead.
QJsonObject preferencesObject(const QString &userId)
{
    return QJsonDocument::fromJson(preferencesOf(userId).toUtf8()).object();
}

// Gives each test its own preference file and lets it open as many independent sessions as it
// needs. The tests hand raw client and store pointers to ProfilTercihleri, so both must outlive
// it.
class ProfilTercihleriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        // A file in the test's temporary directory, so no guest copy from another test is found.
        store = std::make_unique<PreferenceStore>(dir.filePath(u"prefs.json"_s));
    }

    std::unique_ptr<BackendClient> member(const QString &email)
    {
        auto client = backend_test::localClient();
        await(client->initialize());
        await(client->auth()->signUp(email, kTercihPassword));
        return client;
    }

    // Opens a further session for an existing account, as a second device or screen would.
    std::unique_ptr<BackendClient> signIn(const QString &email)
    {
        auto client = backend_test::localClient();
        await(client->initialize());
        await(client->auth()->signInWithPassword(email, kTercihPassword));
        return client;
    }

    std::unique_ptr<BackendClient> guest()
    {
        auto client = backend_test::localClient();
        await(client->initialize());
        await(client->auth()->signInAnonymously());
        return client;
    }

    QTemporaryDir dir;
    // Declared after dir, so the store is destroyed before the directory that holds its file.
    std::unique_ptr<PreferenceStore> store;
};

// Seeds another feature's entry and a bare number beside it, then writes twice. The second write
// replaces the first within its own key, and both neighbours must come through unchanged.
TEST_F(ProfilTercihleriTest, AWriteReplacesOnlyItsOwnKey)
{
    auto client = member(backend_test::uniqueEmail(u"merge"_s));
    const QString id = client->auth()->currentUser()->id;
    backend_test::adminExec(
        u"update kullanici_profilleri set preferences = '{\"artikel_calisma\": {\"sesEfekti\": true}, \"eski\": 1}' where id = '%1'"_s
            .arg(id));

    ProfilTercihleri tour(u"gunluk_calisma"_s, nullptr, client.get(), store.get());
    EXPECT_TRUE(await(tour.yaz({{u"aktifPreset"_s, u"rutin"_s}})));
    EXPECT_TRUE(await(tour.yaz({{u"aktifPreset"_s, u"hafif"_s}})));

    const QJsonObject stored = preferencesObject(id);
    EXPECT_EQ(stored.value(u"gunluk_calisma"_s).toObject().value(u"aktifPreset"_s).toString(), u"hafif"_s);
    EXPECT_TRUE(stored.value(u"artikel_calisma"_s).toObject().value(u"sesEfekti"_s).toBool());
    EXPECT_EQ(stored.value(u"eski"_s).toInt(), 1);
    EXPECT_EQ(await(tour.oku())->toObject().value(u"aktifPreset"_s).toString(), u"hafif"_s);
    // A key that was never written reads as an undefined value inside a filled result. That
    // differs from the empty result a client without a session gets.
    EXPECT_TRUE(await(ProfilTercihleri(u"gunluk_hedef"_s, nullptr, client.get(), store.get()).oku())->isUndefined());
}

// Both features have read the column before either writes, as two screens saving at the same
// moment do: with a whole-column write the later one erases the other's key.
TEST_F(ProfilTercihleriTest, TwoFeaturesSavingAtTheSameMomentBothSurvive)
{
    const QString email = backend_test::uniqueEmail(u"concurrent"_s);
    auto first = member(email);
    auto second = signIn(email);
    const QString id = first->auth()->currentUser()->id;

    // A separate libpq connection holds the profile row locked, which forces the two writes to
    // overlap instead of leaving that to timing.
    PGconn *lock = PQconnectdb(backend_test::adminUrl().toUtf8().constData());
    ASSERT_EQ(PQstatus(lock), CONNECTION_OK);
    PQclear(PQexec(lock, "begin"));
    // In PostgreSQL a row selected for update cannot be updated by other transactions until this
    // one ends. Each result is cleared although unused, because libpq leaves freeing it to the
    // caller.
    PQclear(PQexec(lock, u"select 1 from kullanici_profilleri where id = '%1' for update"_s.arg(id).toUtf8().constData()));

    ProfilTercihleri tour(u"gunluk_calisma"_s, nullptr, first.get(), store.get());
    ProfilTercihleri goal(u"gunluk_hedef"_s, nullptr, second.get(), store.get());
    // Both writes are started without awaiting; awaiting the first would hang, since the lock is
    // released only further down.
    auto tourWrite = testing_support::start(tour.yaz({{u"aktifPreset"_s, u"yogun"_s}}));
    auto goalWrite = testing_support::start(goal.yaz({{u"aktif"_s, true}, {u"soru"_s, 30}}));
    QTest::qWait(300);
    // Both still being open after the pause shows that they are waiting at the same time, which is
    // the situation to be tested.
    EXPECT_FALSE(tourWrite->done);
    EXPECT_FALSE(goalWrite->done);

    // Releases the row. One write goes through first, and the other then works on the updated row,
    // so a merge done within the statement keeps both keys.
    PQclear(PQexec(lock, "commit"));
    PQfinish(lock);
    ASSERT_TRUE(testing_support::waitUntil([&] { return tourWrite->done && goalWrite->done; }, 10000));
    // A write that failed would also have ended, so the error is checked separately from done.
    ASSERT_FALSE(tourWrite->error);
    ASSERT_FALSE(goalWrite->error);

    const QJsonObject stored = preferencesObject(id);
    EXPECT_EQ(stored.value(u"gunluk_calisma"_s).toObject().value(u"aktifPreset"_s).toString(), u"yogun"_s);
    EXPECT_EQ(stored.value(u"gunluk_hedef"_s).toObject().value(u"soru"_s).toInt(), 30);
}

// Starts five writes without waiting in between. Waiting for the last is enough: if an earlier one
// overtook it, the stored number would be below 5.
TEST_F(ProfilTercihleriTest, WritesOfOneFeatureArriveInTheOrderTheyWereMade)
{
    auto client = member(backend_test::uniqueEmail(u"order"_s));
    ProfilTercihleri tour(u"gunluk_calisma"_s, nullptr, client.get(), store.get());
    std::vector<std::unique_ptr<testing_support::Pending<bool>>> writes;
    for (int i = 1; i <= 5; ++i)
        writes.push_back(testing_support::start(tour.yaz({{u"n"_s, i}})));
    ASSERT_TRUE(testing_support::waitUntil([&] { return writes.back()->done; }, 10000));
    EXPECT_EQ(preferencesObject(client->auth()->currentUser()->id).value(u"gunluk_calisma"_s).toObject().value(u"n"_s).toInt(), 5);
}

// Calls the database procedure directly, past the checks in ProfilTercihleri, so the database
// itself has to refuse bad input.
TEST_F(ProfilTercihleriTest, TheProcedureRefusesOtherKeysOtherValuesAndGuestsOfNoSession)
{
    auto client = member(backend_test::uniqueEmail(u"refuse"_s));
    const QString id = client->auth()->currentUser()->id;
    const QString before = preferencesOf(id);
    // The text alone has the maximum size, so the object around it, with its braces, key and
    // quotes, goes over the limit.
    const QString big = QString(ProfilTercihleri::kAzamiBoyut, u'x');
    // The first three cases vary the key: an unknown one, one containing a quote, and null. The
    // next three pass an array, a string and null where an object is required, and the last passes
    // an object that is too large and expects a different code.
    const struct
    {
        QJsonValue key;
        QJsonValue value;
        const char *code;
    } cases[] = {
        {u"preferences"_s, QJsonObject{}, "22023"},
        {u"gunluk_calisma', 'x"_s, QJsonObject{}, "22023"},
        {QJsonValue(), QJsonObject{}, "22023"},
        {u"gunluk_hedef"_s, QJsonArray{1, 2}, "22023"},
        {u"gunluk_hedef"_s, u"text"_s, "22023"},
        {u"gunluk_hedef"_s, QJsonValue(), "22023"},
        {u"gunluk_hedef"_s, QJsonObject{{u"s"_s, big}}, "54000"},
    };
    for (const auto &c : cases) {
        try {
            // A call that does not throw reaches the ADD_FAILURE below, which prints the accepted
            // pair; the loop then goes on, so one run reports each wrong case.
            await(client->rpc(u"profil_tercih_yaz"_s, {{u"p_anahtar"_s, c.key}, {u"p_deger"_s, c.value}}));
            ADD_FAILURE() << "accepted " << QJsonDocument(QJsonArray{c.key, c.value}).toJson().toStdString();
        } catch (const BackendError &e) {
            EXPECT_EQ(e.code().toStdString(), c.code) << e.message().toStdString();
        }
    }
    // Compared as raw text, so even a refused call that altered the column in passing would show.
    EXPECT_EQ(preferencesOf(id), before);

    // Initialised but never signed in, not even as a guest. Key and value are valid here, so only
    // the lack of a session can cause the refusal.
    auto anonymous = backend_test::localClient();
    await(anonymous->initialize());
    EXPECT_THROW(await(anonymous->rpc(u"profil_tercih_yaz"_s,
                                      {{u"p_anahtar"_s, u"gunluk_hedef"_s}, {u"p_deger"_s, QJsonObject{}}})),
                 BackendError);

    ProfilTercihleri goal(u"gunluk_hedef"_s, nullptr, client.get(), store.get());
    // The exception type differs from the BackendError above, which tells the local size check
    // apart from a refusal by the database.
    EXPECT_THROW(await(goal.yaz({{u"s"_s, big}})), ProfilTercihHatasi) << "refused before it is sent";
}

// Removes the profile row while the account stays signed in. The write then reports false instead
// of throwing, creates no row, and a read of everything gives an empty object.
TEST_F(ProfilTercihleriTest, AnAccountWithoutAProfileRowStoresNothingAndGetsNoRow)
{
    auto client = member(backend_test::uniqueEmail(u"norow"_s));
    const QString id = client->auth()->currentUser()->id;
    backend_test::adminExec(u"delete from kullanici_profilleri where id = '%1'"_s.arg(id));
    ProfilTercihleri goal(u"gunluk_hedef"_s, nullptr, client.get(), store.get());
    EXPECT_FALSE(await(goal.yaz({{u"aktif"_s, false}})));
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from kullanici_profilleri where id = '%1'"_s.arg(id)), u"0"_s);
    EXPECT_EQ(await(goal.tumu()), QJsonObject{});
}

// Reading throws, so a damaged column is not mistaken for one without settings. Writing is allowed
// to repair it: the old [1, 2] is dropped and the column holds just the new entry.
TEST_F(ProfilTercihleriTest, AColumnThatIsNotAnObjectFailsTheReadAndIsReplacedByAWrite)
{
    auto client = member(backend_test::uniqueEmail(u"notobject"_s));
    const QString id = client->auth()->currentUser()->id;
    backend_test::adminExec(u"update kullanici_profilleri set preferences = '[1, 2]' where id = '%1'"_s.arg(id));
    ProfilTercihleri goal(u"gunluk_hedef"_s, nullptr, client.get(), store.get());
    EXPECT_THROW(await(goal.oku()), ProfilTercihHatasi);
    EXPECT_TRUE(await(goal.yaz({{u"aktif"_s, false}})));
    EXPECT_EQ(preferencesObject(id), (QJsonObject{{u"gunluk_hedef"_s, QJsonObject{{u"aktif"_s, false}}}}));
}

TEST_F(ProfilTercihleriTest, AGuestKeepsItsSettingsOnTheDeviceOnly)
{
    auto client = guest();
    const QString id = client->auth()->currentUser()->id;
    ProfilTercihleri goal(u"gunluk_hedef"_s, nullptr, client.get(), store.get());
    // True here means kept on the device; the count below shows that the guest has no profile row
    // that could hold it.
    EXPECT_TRUE(await(goal.yaz({{u"aktif"_s, true}, {u"soru"_s, 10}})));
    EXPECT_EQ(await(goal.oku())->toObject().value(u"soru"_s).toInt(), 10);
    EXPECT_EQ(backend_test::adminValue(u"select count(*) from kullanici_profilleri where id = '%1'"_s.arg(id)), u"0"_s);
    // The device copy records which user it belongs to. This is what separates two guests who
    // share one store.
    EXPECT_EQ(store->value(QString::fromLatin1(ProfilTercihleri::kMisafirKopyasi)).toObject().value(u"kullanici"_s).toString(), id);

    // Another guest on the same device starts without them.
    auto other = guest();
    EXPECT_TRUE(await(ProfilTercihleri(u"gunluk_hedef"_s, nullptr, other.get(), store.get()).oku())->isUndefined());

    // Without any session nothing is read or written.
    auto none = backend_test::localClient();
    await(none->initialize());
    ProfilTercihleri nobody(u"gunluk_hedef"_s, nullptr, none.get(), store.get());
    // No session gives an empty result, whereas a guest without a stored entry gets an undefined
    // value.
    EXPECT_FALSE(await(nobody.oku()));
    EXPECT_FALSE(await(nobody.yaz({{u"aktif"_s, false}})));
}

// Saves two settings as a guest, turns that guest into an account, and overrides one of them. The
// final read has to combine both sources.
TEST_F(ProfilTercihleriTest, AGuestThatBecomesAnAccountKeepsWhatItSetOnThisDevice)
{
    auto client = guest();
    const QString id = client->auth()->currentUser()->id;
    ProfilTercihleri goal(u"gunluk_hedef"_s, nullptr, client.get(), store.get());
    ProfilTercihleri tour(u"gunluk_calisma"_s, nullptr, client.get(), store.get());
    await(goal.yaz({{u"aktif"_s, true}, {u"soru"_s, 50}}));
    await(tour.yaz({{u"aktifPreset"_s, u"hafif"_s}}));

    UserAttributes account;
    account.email = backend_test::uniqueEmail(u"converted"_s);
    account.password = kTercihPassword;
    // Adding an e-mail and a password converts the guest in place: the id taken before is still
    // used for the profile checks below.
    await(client->auth()->updateUser(account));
    ASSERT_FALSE(client->auth()->currentUser()->isAnonymous);
    // The account's own choice made after the conversion wins over the device copy.
    await(tour.yaz({{u"aktifPreset"_s, u"yogun"_s}}));

    const QJsonObject all = *await(goal.tumu());
    // 50 exists only in the device copy and has to be carried over, while the tour entry comes
    // from the account, where the later choice replaced the guest's.
    EXPECT_EQ(all.value(u"gunluk_hedef"_s).toObject().value(u"soru"_s).toInt(), 50);
    EXPECT_EQ(all.value(u"gunluk_calisma"_s).toObject().value(u"aktifPreset"_s).toString(), u"yogun"_s);
    // The combined settings are also stored in the column, not merely returned. Only with them
    // there can the device copy be gone, as the next check requires.
    EXPECT_EQ(preferencesObject(id), all);
    EXPECT_FALSE(store->contains(QString::fromLatin1(ProfilTercihleri::kMisafirKopyasi)));
}

} // namespace

// Checks how much a save may overwrite. Before the stored entry has been read, only the settings
// marked as changed are laid over it; afterwards the local state replaces the entry as a whole.
TEST_F(ProfilTercihleriTest, AGuardedSaveKeepsTheStoredEntryUntilTheFeatureHasReadIt)
{
    // The device starts from defaults {a: 0, b: 0, c: 0}; the learner changes b to 2.
    const QJsonObject yerel{{u"a"_s, 0}, {u"b"_s, 2}, {u"c"_s, 0}};
    struct Durum
    {
        const char *ad;
        QString sutun; ///< the stored column before the save
        bool okundu; ///< the feature applied its stored entry
        QString sonra; ///< the column after the save; empty: the save throws and the column stays
    };
    // With {1, 1, 1} stored and unread, changing b gives {1, 2, 1}. With no entry stored, the full
    // local {0, 2, 0} is written beside the other feature's key. Once the entry has been read, {1,
    // 1, 1} becomes {0, 2, 0}, since the local values are then the current ones.
    const Durum durumlar[] = {
        {"read failed, entry stored", uR"({"gunluk_hedef": {"a": 1, "b": 1, "c": 1}})"_s, false,
         uR"({"gunluk_hedef": {"a": 1, "b": 2, "c": 1}})"_s},
        {"read failed, nothing stored", uR"({"artikel_calisma": {"x": 1}})"_s, false,
         uR"({"artikel_calisma": {"x": 1}, "gunluk_hedef": {"a": 0, "b": 2, "c": 0}})"_s},
        {"read failed and fails again", u"[1, 2]"_s, false, {}},
        {"entry read", uR"({"gunluk_hedef": {"a": 1, "b": 1, "c": 1}})"_s, true,
         uR"({"gunluk_hedef": {"a": 0, "b": 2, "c": 0}})"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto client = member(backend_test::uniqueEmail(u"guard"_s));
        const QString id = client->auth()->currentUser()->id;
        // Both values go into one arg() call, which replaces the markers in a single pass, so a
        // percent sign in the JSON could not be taken for a marker.
        backend_test::adminExec(u"update kullanici_profilleri set preferences = '%1' where id = '%2'"_s.arg(d.sutun, id));
        ProfilTercihleri tercihler(u"gunluk_hedef"_s, nullptr, client.get(), store.get());
        // Marks b as changed by the learner; this mark decides what a save lays over an entry that
        // was not read.
        tercihler.ayarDegisti(u"b"_s);
        if (d.okundu) {
            // Reading the entry clears the marks, so the save below no longer merges key by key.
            tercihler.girdiOkundu();
            EXPECT_TRUE(tercihler.degisenAyarlar().isEmpty());
        }
        if (d.sonra.isEmpty()) {
            EXPECT_THROW(await(tercihler.koruyarakYaz(yerel)), ProfilTercihHatasi);
            // The parsed documents are compared, so spacing does not matter, and the array in this
            // case would be lost in preferencesObject().
            EXPECT_EQ(QJsonDocument::fromJson(preferencesOf(id).toUtf8()), QJsonDocument::fromJson(d.sutun.toUtf8()));
        } else {
            EXPECT_TRUE(await(tercihler.koruyarakYaz(yerel)));
            EXPECT_EQ(preferencesObject(id), QJsonDocument::fromJson(d.sonra.toUtf8()).object());
        }
    }
}
