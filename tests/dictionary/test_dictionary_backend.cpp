// The dictionary the seed publishes on the local backend: a member downloads it through signed
// links of the content network, per content language; a guest gets no link and an empty box,
// without an error.

#include "backend_test_support.h"
#include "support/test_support.h"

#include "shared/data/repositories/media_repository.h"
#include "shared/data/repositories/dictionary_repository.h"
#include "shared/providers/dictionary_provider.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/prefs/preference_store.h"
#include "platform/secure_store/secure_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

// One installation's storage in a temporary folder of its own, so no preferences or downloaded
// words pass from one test to another. The member order matters: home comes first because the
// paths of prefs and secure are built from it, and service comes last so that it is destroyed
// before the stores it points to.
struct BackendInstallation
{
    explicit BackendInstallation(BackendClient *client)
        : prefs(home.filePath(u"preferences.json"_s))
        , secure(home.filePath(u"secure.json"_s), SecureStore::Backend::File)
    {
        DictionaryService::Dependencies deps;
        // The path is taken by value, so the coroutine frame keeps it across the suspension; media
        // lives in that frame too, until the link has arrived. The client is only borrowed and
        // must outlive the service.
        deps.signedUrl = [client](QString path) -> QCoro::Task<QString> {
            MediaRepository media(client);
            co_return co_await media.signedUrl(path);
        };
        deps.get = &DictionaryService::fetch;
        deps.prefs = &prefs;
        deps.secureStore = &secure;
        deps.folder = home.filePath(u"data"_s);
        service = std::make_unique<DictionaryService>(std::move(deps));
    }
    QTemporaryDir home;
    PreferenceStore prefs;
    SecureStore secure;
    std::unique_ptr<DictionaryService> service;
};

} // namespace

TEST(DictionaryOnTheLocalBackend, AMemberDownloadsThePublishedDictionaryOfEachLanguage)
{
    REQUIRE_TEST_DATABASE();
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signUp(backend_test::uniqueEmail(u"sozluk"_s), u"sozluk-sifre-123"_s));
    // Client, installation and provider are declared in this order because each borrows the one
    // before it and has to be destroyed first.
    BackendInstallation app(client.get());
    DictionaryProvider provider(app.service.get(), [] { return u"tr"_s; });

    testing_support::LogCapture log;
    await(provider.loadDictionary(u"tr"_s));
    ASSERT_TRUE(provider.isLoaded());
    // A refused link also ends with isLoaded() true, as the guest test shows, so this log line and
    // the box length prove the download.
    EXPECT_TRUE(log.contains(u"DICT-CDN: Tamamlandı. "_s)) << log.lines().join(u'\n').toStdString();
    EXPECT_GE(app.service->boxLength(), 2000) << "the practised words and FreeDict's";
    const QList<DictionaryEntry> ha = provider.search(u"ha"_s);
    EXPECT_GE(ha.size(), 20);
    EXPECT_LE(ha.size(), DictionaryService::kMaxResults);
    // The comparison is case-sensitive: entries hold their words in small letters, and "Haus"
    // would fail here.
    EXPECT_TRUE(std::all_of(ha.begin(), ha.end(), [](const DictionaryEntry &e) { return e.word.startsWith(u"ha"_s); }));
    // A practised word has its meaning from the content, in bold.
    EXPECT_TRUE(provider.getTranslation(u"Haus"_s, u"noun"_s).value_or(QString()).startsWith(u"**ev**"_s));
    EXPECT_TRUE(provider.getTranslation(u"gehen"_s, u"verb"_s).has_value());

    // English, and a language of the practised words only.
    await(provider.loadDictionary(u"en"_s));
    EXPECT_GE(app.service->boxLength(), 2000);
    // The service is asked directly because the provider's language callback keeps returning "tr".
    EXPECT_EQ(app.service->getTranslation(u"haus"_s, u"noun"_s, u"tr"_s), std::nullopt) << "one language at a time";
    EXPECT_TRUE(app.service->getTranslation(u"haus"_s, u"noun"_s, u"en"_s).value_or(QString()).startsWith(u"**house**"_s));
    await(provider.loadDictionary(u"uk"_s));
    // An English box left in place would pass this bound too (2000 > 400); the Ukrainian lookup
    // below tells them apart.
    EXPECT_GT(app.service->boxLength(), 400);
    EXPECT_TRUE(app.service->getTranslation(u"haus"_s, u"noun"_s, u"uk"_s).has_value());
}

TEST(DictionaryOnTheLocalBackend, AGuestGetsNoLinkAndAnEmptyBox)
{
    REQUIRE_TEST_DATABASE();
    auto client = backend_test::localClient();
    await(client->initialize());
    await(client->auth()->signInAnonymously());
    BackendInstallation app(client.get());
    DictionaryProvider provider(app.service.get(), [] { return u"tr"_s; });
    testing_support::LogCapture log;
    await(provider.loadDictionary(u"tr"_s));
    // The code in brackets pins the reason, so a load that failed for another cause does not pass.
    EXPECT_TRUE(log.contains(u"DICT-CDN: İmzalı URL alınamadı (no_access): "_s)) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(provider.isLoaded()) << "the outcome ends the load normally";
    EXPECT_EQ(app.service->boxLength(), 0);
    EXPECT_TRUE(provider.search(u"haus"_s).isEmpty());
}
