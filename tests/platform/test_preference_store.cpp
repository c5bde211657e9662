/*
 * Checks a JSON-backed preference store by writing through one instance and reading the file with
 * another, so that a value held only in memory cannot pass for a saved one. Setters return
 * something to await, and a failed write surfaces there. The later tests divide the keys into
 * those of the device and those of an account: scopeByAccount names the device keys, setAccount
 * selects whose values are seen, and adoptUnscopedValues moves values kept under the other
 * arrangement to their new place. In these tests the calls come in the order scope, adopt, set
 * account.
 */
#include "platform/prefs/preference_store.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

// Truncates, so a test can call it again on the same path to replace the store file. The file is
// closed on return, and a store opened next reads the complete bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(PreferenceStore, TypedValuesSurviveReopening)
{
    QTemporaryDir dir;
    // The directory "sub" does not exist yet, so the first write has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/preferences.json"));
    {
        // The inner scope destroys the first store, which leaves the file as the only source for
        // the reads below.
        PreferenceStore store(path);
        await(store.setString(QStringLiteral("languageCode"), QStringLiteral("de")));
        await(store.setInt(QStringLiteral("themeMode"), 2));
        await(store.setBool(QStringLiteral("rememberMe"), true));
        await(store.setDouble(QStringLiteral("speed"), 0.75));
        await(store.setStringList(QStringLiteral("levels"), {QStringLiteral("A1"), QStringLiteral("B1")}));
    }
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.getString(QStringLiteral("languageCode")), QStringLiteral("de"));
    EXPECT_EQ(reopened.getInt(QStringLiteral("themeMode")), 2);
    EXPECT_EQ(reopened.getBool(QStringLiteral("rememberMe")), true);
    EXPECT_DOUBLE_EQ(*reopened.getDouble(QStringLiteral("speed")), 0.75);
    EXPECT_EQ(reopened.getStringList(QStringLiteral("levels")), (QStringList{QStringLiteral("A1"), QStringLiteral("B1")}));
}

TEST(PreferenceStore, WrongTypeOrMissingKeyReadsAsAbsent)
{
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(QStringLiteral("p.json")));
    await(store.setString(QStringLiteral("themeMode"), QStringLiteral("2")));
    await(store.setDouble(QStringLiteral("ratio"), 1.5));
    // The stored text "2" is not converted to a number: a getter answers only for a value of its
    // own type.
    EXPECT_FALSE(store.getInt(QStringLiteral("themeMode")).has_value());
    // JSON has a single number type, so the getter must look at the value itself; 1.5 has no exact
    // integer and reads as absent rather than as 1.
    EXPECT_FALSE(store.getInt(QStringLiteral("ratio")).has_value());
    EXPECT_FALSE(store.getBool(QStringLiteral("missing")).has_value());
    EXPECT_FALSE(store.contains(QStringLiteral("missing")));
}

TEST(PreferenceStore, RemoveTakesTheKeyOutOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.json"));
    PreferenceStore store(path);
    await(store.setString(QStringLiteral("countryCode"), QStringLiteral("TR")));
    await(store.remove(QStringLiteral("countryCode")));
    // The temporary store loads the file afresh, so this looks at the disk and not at the memory
    // of the first store, which is still alive.
    EXPECT_FALSE(PreferenceStore(path).contains(QStringLiteral("countryCode")));
}

TEST(PreferenceStore, CrashDuringWriteLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.json"));
    {
        PreferenceStore store(path);
        await(store.setString(QStringLiteral("languageCode"), QStringLiteral("tr")));
    }
    // A process that died mid-write leaves only its half-written temporary
    // file beside the store; the store file itself is untouched.
    writeFile(path + QStringLiteral(".aB3xYz"), QByteArray("{\"languageCode\":\"d"));
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.getString(QStringLiteral("languageCode")), QStringLiteral("tr"));
}

TEST(PreferenceStore, CorruptFileIsReportedOnceAndReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.json"));
    writeFile(path, QByteArray("{\"languageCode\": \"de\", trunc"));
    // Capturing starts before the store is built, so a warning raised while the file is being
    // loaded is counted as well.
    testing_support::LogCapture log;
    PreferenceStore store(path);
    EXPECT_TRUE(store.keys().isEmpty());
    EXPECT_EQ(log.warnings().filter(QStringLiteral("corrupt")).size(), 1);
    // The damaged bytes are set aside under a second name, so the next write does not destroy what
    // could still be recovered.
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".corrupt")));

    await(store.setString(QStringLiteral("languageCode"), QStringLiteral("en")));
    EXPECT_EQ(PreferenceStore(path).getString(QStringLiteral("languageCode")), QStringLiteral("en"));
}

TEST(PreferenceStore, RapidWritesKeepTheLastValue)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.json"));
    PreferenceStore store(path);
    for (int i = 0; i < 50; ++i)
        (void)store.setInt(QStringLiteral("n"), i); // started, not awaited
    // The loop drops its 50 results, so flush is the one point that waits for them. The values run
    // from 0 to 49, and the file must end with 49 whatever number of writes were merged on the
    // way.
    await(store.flush());
    EXPECT_EQ(PreferenceStore(path).getInt(QStringLiteral("n")), 49);
}

TEST(PreferenceStore, FailedWriteThrowsAndKeepsTheValueInMemory)
{
    QTemporaryDir dir;
    // The parent of the store file is a regular file, so the write must fail.
    writeFile(dir.filePath(QStringLiteral("blocker")), QByteArray("x"));
    PreferenceStore store(dir.filePath(QStringLiteral("blocker/p.json")));
    EXPECT_THROW(await(store.setInt(QStringLiteral("themeMode"), 1)), PreferenceWriteError);
    // Memory keeps the new value although the disk does not have it, so after a
    // PreferenceWriteError the running program and the file disagree.
    EXPECT_EQ(store.getInt(QStringLiteral("themeMode")), 1);
}

// Split by account: a learner's keys belong to the account signed in at the moment; the device's
// keys are everyone's; what is written while no one is signed in reaches no account.
TEST(PreferenceStore, AccountKeysFollowTheSignedInAccount)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.json"));
    const QString son = QStringLiteral("hoeren_son_icerik_id");
    const QString tema = QStringLiteral("themeMode");
    {
        PreferenceStore store(path);
        // The list names the device's keys. A key not in it, such as the one in son, belongs to
        // the account.
        store.scopeByAccount({tema});
        QSignalSpy changed(&store, &PreferenceStore::accountChanged);
        store.setAccount(QStringLiteral("a"));
        await(store.setInt(son, 5));
        await(store.setInt(tema, 2));
        store.setAccount(QStringLiteral("a"));
        EXPECT_EQ(changed.count(), 1) << "the same account again is no change";

        store.setAccount(QStringLiteral("b"));
        EXPECT_FALSE(store.contains(son)) << "a new account inherits nothing";
        EXPECT_EQ(store.getInt(tema), 2) << "the device's keys are everyone's";
        await(store.setInt(son, 7));

        store.setAccount(std::nullopt);
        EXPECT_FALSE(store.contains(son));
        // With no account set, a value can be written and read back, but it lasts only until the
        // next account is set.
        await(store.setInt(son, 9));
        EXPECT_EQ(store.getInt(son), 9);
        store.setAccount(QStringLiteral("a"));
        EXPECT_EQ(store.getInt(son), 5);
        // Both the signed-out write and the account hold this key, and the merged list must name
        // it once.
        EXPECT_EQ(store.keys().count(son), 1);
        store.setAccount(std::nullopt);
        EXPECT_FALSE(store.contains(son)) << "what no one wrote is gone once an account came";
        // The five changes are a, b, none, a and none; the repeated call for a does not count.
        EXPECT_EQ(changed.count(), 5);
    }
    PreferenceStore reopened(path);
    // The split is not taken from the file, so a newly opened store has to be told the device keys
    // again.
    reopened.scopeByAccount({tema});
    // The 9 written while no one was signed in is missing from the file too, not just from the
    // first store's memory.
    EXPECT_FALSE(reopened.contains(son));
    reopened.setAccount(QStringLiteral("b"));
    EXPECT_EQ(reopened.getInt(son), 7);
    reopened.setAccount(QStringLiteral("a"));
    EXPECT_EQ(reopened.getInt(son), 5);
    EXPECT_EQ(reopened.getInt(tema), 2);
}

// Values an older version kept for the whole device go to the account whose session it kept, where
// that account has none of its own, and to no other account; without an owner they are dropped.
TEST(PreferenceStore, ValuesKeptForTheDeviceGoToTheAccountThatMadeThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.json"));
    // Device values lie at the top level and account values in one object per account under
    // "accounts". The key mg_oturum_hedefi is in both places, 20 for the device and 50 for a, to
    // show which one wins.
    writeFile(path, R"({"themeMode": 1, "hoeren_oynatma_hizi": 1.25, "mg_oturum_hedefi": 20,
                        "accounts": {"a": {"mg_oturum_hedefi": 50}}})");
    {
        PreferenceStore store(path);
        store.scopeByAccount({QStringLiteral("themeMode")});
        await(store.adoptUnscopedValues(QStringLiteral("a")));
        store.setAccount(QStringLiteral("a"));
        EXPECT_DOUBLE_EQ(store.getDouble(QStringLiteral("hoeren_oynatma_hizi")).value_or(0), 1.25);
        EXPECT_EQ(store.getInt(QStringLiteral("mg_oturum_hedefi")), 50) << "the account's own value stays";
        EXPECT_EQ(store.getInt(QStringLiteral("themeMode")), 1);
        store.setAccount(QStringLiteral("b"));
        EXPECT_FALSE(store.contains(QStringLiteral("hoeren_oynatma_hizi")));
    }
    // Without a call to scopeByAccount this store sees the plain top level of the file, so a value
    // left there after the move would show up.
    PreferenceStore unscoped(path);
    EXPECT_FALSE(unscoped.contains(QStringLiteral("hoeren_oynatma_hizi"))) << "moved, not copied";
    EXPECT_EQ(unscoped.getInt(QStringLiteral("themeMode")), 1);

    writeFile(path, R"({"themeMode": 1, "hoeren_oynatma_hizi": 1.25})");
    PreferenceStore ownerless(path);
    ownerless.scopeByAccount({QStringLiteral("themeMode")});
    // No owner is known, so the account key is dropped instead of going to whichever account comes
    // next, while themeMode stays because it is a device key.
    await(ownerless.adoptUnscopedValues(std::nullopt));
    ownerless.setAccount(QStringLiteral("c"));
    EXPECT_FALSE(ownerless.contains(QStringLiteral("hoeren_oynatma_hizi")));
    EXPECT_EQ(ownerless.getInt(QStringLiteral("themeMode")), 1);
}

// A key that is kept for the device now, which an older version kept per account (the welcome
// sheet's box): the value of the account whose session was kept becomes the device's, where the
// device has none; no account keeps a copy.
TEST(PreferenceStore, AValueKeptPerAccountOfADeviceKeyBecomesTheDevicesFromItsOwner)
{
    const QString key = QStringLiteral("homepageWelcomeShown");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.json"));
    writeFile(path, R"({"accounts": {"a": {"homepageWelcomeShown": true, "mg_oturum_hedefi": 50},
                                     "b": {"homepageWelcomeShown": false}}})");
    {
        PreferenceStore store(path);
        store.scopeByAccount({key});
        // Here the move runs upwards, from the object of account a to the top level, because the
        // key is now listed as the device's.
        await(store.adoptUnscopedValues(QStringLiteral("a")));
        // Account b held false and c has no entry at all, yet both read true: the owner's value
        // alone decides.
        for (const char *account : {"a", "b", "c"}) {
            store.setAccount(QString::fromLatin1(account));
            EXPECT_EQ(store.getBool(key), std::optional<bool>(true)) << account;
        }
        store.setAccount(QStringLiteral("a"));
        EXPECT_EQ(store.getInt(QStringLiteral("mg_oturum_hedefi")), 50) << "an account key stays the account's";
    }
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.getBool(key), std::optional<bool>(true)) << "kept for the device in the file";
    // The file is parsed directly, because the store's getters answer for a device key from the
    // device's value and would hide a copy left under an account.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject accounts =
        QJsonDocument::fromJson(file.readAll()).object().value(QString::fromLatin1(PreferenceStore::kAccountsKey)).toObject();
    for (const QString &account : accounts.keys())
        EXPECT_FALSE(accounts.value(account).toObject().contains(key)) << account.toStdString();
    // Also keeps the loop above from passing on an empty object, since account a must still be
    // there with its other key.
    EXPECT_TRUE(accounts.value(QStringLiteral("a")).toObject().contains(QStringLiteral("mg_oturum_hedefi")));

    // Another owner's value does not outrank what the device holds already.
    writeFile(path, R"({"homepageWelcomeShown": false, "accounts": {"a": {"homepageWelcomeShown": true}}})");
    PreferenceStore held(path);
    held.scopeByAccount({key});
    await(held.adoptUnscopedValues(QStringLiteral("a")));
    held.setAccount(QStringLiteral("a"));
    // A stored false counts as a value the device already has, not as a missing one, so the
    // owner's true is discarded.
    EXPECT_EQ(held.getBool(key), std::optional<bool>(false));
}
