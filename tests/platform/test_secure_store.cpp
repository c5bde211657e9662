/*
 * Checks a store for secrets that uses either the desktop's Secret Service or a JSON file only its
 * owner may read. The first tests force or provoke the file backend and look at its permissions,
 * its handling of damage and its separation from the preferences. The last one needs a keyring on
 * a private session bus and is skipped elsewhere. When no backend is named, the store picks one
 * itself, and activeBackend tells which.
 */
#include "platform/prefs/preference_store.h"
#include "platform/secure_store/secure_store.h"
#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using testing_support::await;

namespace {

// Returns the permission bits together with setuid, setgid and sticky. A failed stat gives 0xFFFF,
// which lies above the largest masked value 07777, so a missing file can never match an expected
// mode.
unsigned fileModeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0xFFFF;
    return info.st_mode & 07777;
}

} // namespace

TEST(SecureStore, FileFallbackIsUserOnlyAndKeepsEachKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/secure_store.json"));
    SecureStore store(path, SecureStore::Backend::File);

    // The file and its directory do not exist yet; reading then finds nothing and is not an error.
    EXPECT_EQ(await(store.read(QStringLiteral("remembered_email"))), std::nullopt);
    await(store.write(QStringLiteral("remembered_email"), QStringLiteral("ayşe@example.org")));
    EXPECT_EQ(fileModeOf(path), 0600u);
    await(store.write(QStringLiteral("hive_key"), QStringLiteral("c2VjcmV0")));
    await(store.write(QStringLiteral("remembered_email"), QStringLiteral("new@example.org")));

    EXPECT_EQ(await(store.read(QStringLiteral("remembered_email"))), QStringLiteral("new@example.org"));
    EXPECT_EQ(await(store.read(QStringLiteral("hive_key"))), QStringLiteral("c2VjcmV0"));

    await(store.remove(QStringLiteral("remembered_email")));
    // This key was never written: removing an absent key completes without an exception.
    await(store.remove(QStringLiteral("remembered_password")));
    EXPECT_EQ(await(store.read(QStringLiteral("remembered_email"))), std::nullopt);
    EXPECT_EQ(await(store.read(QStringLiteral("hive_key"))), QStringLiteral("c2VjcmV0"));
    // Checked again after the later writes and removals, since a rewrite that creates a new file
    // could bring back wider default permissions.
    EXPECT_EQ(fileModeOf(path), 0600u);

    // A second store on the same file sees what the first wrote.
    SecureStore reopened(path, SecureStore::Backend::File);
    EXPECT_EQ(await(reopened.read(QStringLiteral("hive_key"))), QStringLiteral("c2VjcmV0"));
}

TEST(SecureStore, LoosenedFileIsClosedAgainAndDamagedFileIsAnError)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("secure_store.json"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"hive_key":"k"})");
    }
    ::chmod(QFile::encodeName(path).constData(), 0644);
    SecureStore store(path, SecureStore::Backend::File);
    // A read is enough to tighten the mode from 0644 to 0600, and it still returns the value.
    EXPECT_EQ(await(store.read(QStringLiteral("hive_key"))), QStringLiteral("k"));
    EXPECT_EQ(fileModeOf(path), 0600u);

    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{broken");
    }
    // The same store returned "k" a moment ago, so the error shows that a read goes back to the
    // file. Damage is reported rather than read as a missing key, which would look like a secret
    // that was never saved.
    EXPECT_THROW(await(store.read(QStringLiteral("hive_key"))), SecureStoreError);
    // Writing replaces the damaged file with a good one.
    await(store.write(QStringLiteral("hive_key"), QStringLiteral("k2")));
    EXPECT_EQ(await(store.read(QStringLiteral("hive_key"))), QStringLiteral("k2"));
}

TEST(SecureStore, WithoutASessionBusTheFileIsUsedAndNotThePreferences)
{
    // The environment is shared by the whole process, so both values are kept and put back at the
    // end for the tests that follow.
    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir dir;
    // The address names a socket that does not exist. The runtime directory is moved as well,
    // because D-Bus clients commonly look for a socket named "bus" there.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(dir.filePath(QStringLiteral("no-bus"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));

    PreferenceStore prefs(dir.filePath(QStringLiteral("preferences.json")));
    // No backend is passed, so the store has to find out for itself that there is no bus and fall
    // back to the file.
    SecureStore store(dir.filePath(QStringLiteral("secure_store.json")));
    EXPECT_EQ(await(store.activeBackend()), SecureStore::Backend::File);
    await(store.write(QStringLiteral("remembered_email"), QStringLiteral("a@example.org")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("secure_store.json"))));
    EXPECT_FALSE(prefs.contains(QStringLiteral("remembered_email")));
    // Nothing was set through prefs, so a preferences file here could only mean that the secret
    // had been written to the wrong place.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("preferences.json"))));
    EXPECT_NE(SecureStore::defaultFilePath(), PreferenceStore::defaultPath());

    qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

// Run by the ctest entry test_platform_secure_store_secret_service inside a
// private session bus with a keyring daemon (tests/platform/with_secret_service.sh).
TEST(SecureStoreSecretService, StoresReadsAndDeletesThroughTheKeyring)
{
    if (qEnvironmentVariable("QUILLAVAR_TEST_SECRET_SERVICE") != QStringLiteral("1"))
        GTEST_SKIP() << "needs the private session bus of with_secret_service.sh";
    QTemporaryDir dir;
    const QString fallback = dir.filePath(QStringLiteral("secure_store.json"));
    SecureStore store(fallback);
    // Fatal on purpose: with the file backend the reads and writes below would succeed as well and
    // prove nothing about the keyring.
    ASSERT_EQ(await(store.activeBackend()), SecureStore::Backend::SecretService);

    await(store.write(QStringLiteral("remembered_email"), QStringLiteral("zeynep@example.org")));
    await(store.write(QStringLiteral("hive_key"), QStringLiteral("a2V5")));
    EXPECT_EQ(await(store.read(QStringLiteral("remembered_email"))), QStringLiteral("zeynep@example.org"));
    await(store.remove(QStringLiteral("remembered_email")));
    EXPECT_EQ(await(store.read(QStringLiteral("remembered_email"))), std::nullopt);
    EXPECT_EQ(await(store.read(QStringLiteral("hive_key"))), QStringLiteral("a2V5"));
    // Nothing went to the fallback file.
    EXPECT_FALSE(QFile::exists(fallback));

    // Another store (a later run) reads the same keyring.
    SecureStore later(fallback);
    EXPECT_EQ(await(later.read(QStringLiteral("hive_key"))), QStringLiteral("a2V5"));
    // The keyring outlives the store objects, so the last entry is removed here; the other one was
    // deleted above.
    await(later.remove(QStringLiteral("hive_key")));
}
