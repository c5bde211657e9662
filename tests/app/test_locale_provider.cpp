/*
 * Checks how the interface language and the content language depend on each other and on the
 * stored preferences. A provider knows nothing stored until its load has run; after that a setter
 * changes the value, writes it and then notifies. The content language follows the interface,
 * except under German, where a separate choice applies. A static accessor gives the same content
 * language without a provider at hand.
 */
#include "platform/prefs/preference_store.h"
#include "shared/providers/locale_provider.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;

namespace {

// The store's path is built from the directory, so the directory must stay declared first.
struct Fixture
{
    QTemporaryDir dir;
    PreferenceStore prefs{dir.filePath(QStringLiteral("p.json"))};
};

} // namespace

// A provider that has not loaded reports no locale, yet its language codes are already usable.
TEST(LocaleProvider, BeforeTheLoadTheInterfaceIsTurkish)
{
    Fixture f;
    LocaleProvider provider(f.prefs);
    EXPECT_FALSE(provider.locale().has_value());
    EXPECT_EQ(provider.languageCode(), QStringLiteral("tr"));
    EXPECT_EQ(provider.contentLanguage(), QStringLiteral("tr"));
}

TEST(LocaleProvider, ContentLanguageFollowsTheInterfaceExceptForGerman)
{
    struct Case
    {
        const char *language;
        const char *choice;
        const char *expected;
    };
    // Only German consults the stored choice: "en" with "ru" stays "en", "de" with "ru" gives
    // "ru", and "de" without a choice falls back to "en".
    const Case cases[] = {
        {nullptr, nullptr, "tr"}, {"tr", "ru", "tr"}, {"en", "ru", "en"}, {"de", nullptr, "en"}, {"de", "ru", "ru"},
    };
    for (const Case &c : cases) {
        Fixture f;
        // A null pointer leaves the key out of the store, which is not the same as storing an
        // empty text.
        if (c.language)
            await(f.prefs.setString(QStringLiteral("languageCode"), QString::fromLatin1(c.language)));
        if (c.choice)
            await(f.prefs.setString(QStringLiteral("contentLanguage"), QString::fromLatin1(c.choice)));
        LocaleProvider provider(f.prefs);
        QSignalSpy spy(&provider, &LocaleProvider::changed);
        await(provider._loadLocale());
        // Loading notifies once, even when nothing was stored.
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(provider.contentLanguage(), QString::fromLatin1(c.expected)) << c.language << "/" << c.choice;
        EXPECT_EQ(LocaleProvider::currentContentLanguage(), provider.contentLanguage());
    }
}

TEST(LocaleProvider, ChoiceIsKeptWhileTheInterfaceLeavesGerman)
{
    Fixture f;
    LocaleProvider provider(f.prefs);
    await(provider._loadLocale());
    // Created after the load, so the load's own notification is not counted.
    QSignalSpy spy(&provider, &LocaleProvider::changed);

    await(provider.setLocale(AppLocale{QStringLiteral("de"), {}}));
    await(provider.setContentLanguage(QStringLiteral("ru")));
    EXPECT_EQ(provider.contentLanguage(), QStringLiteral("ru"));
    await(provider.setLocale(AppLocale{QStringLiteral("en"), {}}));
    EXPECT_EQ(provider.contentLanguage(), QStringLiteral("en"));
    // Leaving German puts the choice out of use but does not erase it, which is why it returns
    // below.
    EXPECT_EQ(f.prefs.getString(QStringLiteral("contentLanguage")), QStringLiteral("ru"));
    await(provider.setLocale(AppLocale{QStringLiteral("de"), {}}));
    EXPECT_EQ(provider.contentLanguage(), QStringLiteral("ru"));
    EXPECT_EQ(LocaleProvider::currentContentLanguage(), QStringLiteral("ru"));
    // One for each setter call: de, the choice ru, en, and de again.
    EXPECT_EQ(spy.count(), 4);

    // The choices survive a restart.
    LocaleProvider next(f.prefs);
    await(next._loadLocale());
    EXPECT_EQ(next.languageCode(), QStringLiteral("de"));
    EXPECT_EQ(next.contentLanguage(), QStringLiteral("ru"));
}

TEST(LocaleProvider, CountryIsStoredCanonicallyAndRemovedWhenAbsent)
{
    Fixture f;
    LocaleProvider provider(f.prefs);
    await(provider._loadLocale());
    await(provider.setLocale(AppLocale{QStringLiteral("mo"), QStringLiteral("dd")}));
    // Outdated codes are replaced before they are written: "mo" becomes "ro" and the country "dd"
    // becomes "DE".
    EXPECT_EQ(f.prefs.getString(QStringLiteral("languageCode")), QStringLiteral("ro"));
    EXPECT_EQ(f.prefs.getString(QStringLiteral("countryCode")), QStringLiteral("DE"));
    await(provider.setLocale(AppLocale{QStringLiteral("tr"), {}}));
    // The key is removed rather than left, or the next load would pair the old country with the
    // new language.
    EXPECT_FALSE(f.prefs.contains(QStringLiteral("countryCode")));
}

TEST(LocaleProvider, FailedWriteKeepsTheNewValueButDoesNotNotify)
{
    QTemporaryDir dir;
    // An ordinary file placed where the store's path needs a directory makes the write fail.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PreferenceStore prefs(dir.filePath(QStringLiteral("blocker/p.json")));
    LocaleProvider provider(prefs);
    await(provider._loadLocale());
    QSignalSpy spy(&provider, &LocaleProvider::changed);
    EXPECT_THROW(await(provider.setLocale(AppLocale{QStringLiteral("de"), {}})), PreferenceWriteError);
    // The value is changed before the write and is not rolled back when that throws.
    EXPECT_EQ(provider.languageCode(), QStringLiteral("de"));
    EXPECT_EQ(LocaleProvider::currentContentLanguage(), QStringLiteral("en"));
    // The exception leaves the setter before its notification, so listeners are not told of the
    // new language.
    EXPECT_EQ(spy.count(), 0);
}
