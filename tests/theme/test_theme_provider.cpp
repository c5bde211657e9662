/*
 * Checks the theme setting from storage to screen: a provider keeps the mode as an integer in a
 * preference store, and a controller on top of it blends the visible theme. The tests build their
 * stores in temporary folders, so no stored value passes from one case to the next. The desktop's
 * appearance is a flag behind a callback, which a test changes before it toggles or sends a
 * palette event to the application object. Signal spies are attached after the set-up steps, so
 * their counts cover only the action under test.
 */
#include "core/theme/theme_controller.h"
#include "core/theme/theme_provider.h"
#include "platform/prefs/preference_store.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::waitUntil;
using Mode = ThemeProvider::ThemeMode;

namespace {

// Must be the key the provider itself uses, since the tests seed values under it and read back
// what the provider wrote.
const QString kKey = QStringLiteral("themeMode");

/** A preference store in a fresh folder and a provider on it with a switchable desktop. */
struct Fixture
{
    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse, so the folder outlives the store and the store outlives the provider.
    QTemporaryDir dir;
    PreferenceStore prefs{dir.filePath(QStringLiteral("preferences.json"))};
    bool systemDark = false;
    // Captures this, so the provider sees the flag's value at the time of the call, not a copy
    // from construction.
    ThemeProvider provider{prefs, [this] { return systemDark; }};
};

} // namespace

TEST(ThemeProvider, LoadTakesTheStoredModeAndNotifies)
{
    const std::pair<std::optional<int>, Mode> cases[] = {
        {std::nullopt, Mode::System}, {0, Mode::System}, {1, Mode::Light}, {2, Mode::Dark}};
    for (const auto &[stored, expected] : cases) {
        Fixture f;
        if (stored)
            await(f.prefs.setInt(kKey, *stored));
        QSignalSpy spy(&f.provider, &ThemeProvider::changed);
        EXPECT_EQ(f.provider.themeMode(), Mode::System) << "before the load";
        f.provider.load();
        EXPECT_EQ(f.provider.themeMode(), expected) << stored.value_or(-100);
        // One notification is due even where the mode stays System, as with nothing stored or a
        // stored 0.
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST(ThemeProvider, StoredValueThatIsNoModeIsIgnoredWithoutNotification)
{
    // 7, -1 and 3 lie outside the modes' range 0 to 2, 1.5 is not whole, and "2" is a string that
    // would name Dark if it were converted.
    for (const QJsonValue &stored : {QJsonValue(7), QJsonValue(-1), QJsonValue(3),
                                     QJsonValue(1.5), QJsonValue(QStringLiteral("2"))}) {
        Fixture f;
        await(f.prefs.setValue(kKey, stored));
        QSignalSpy spy(&f.provider, &ThemeProvider::changed);
        f.provider.load();
        EXPECT_EQ(f.provider.themeMode(), Mode::System)
            << stored.toVariant().toString().toStdString();
        EXPECT_EQ(spy.count(), 0);
    }
}

TEST(ThemeProvider, NothingStoredFollowsTheSystem)
{
    Fixture f;
    f.systemDark = true;
    ThemeProvider provider(f.prefs, [&f] { return f.systemDark; });
    provider.load();
    EXPECT_TRUE(provider.effectiveDark());
}

TEST(ThemeProvider, SetThemeModeNotifiesBeforeTheWriteAndStoresTheIndex)
{
    Fixture f;
    QSignalSpy spy(&f.provider, &ThemeProvider::changed);
    // The task is held back so that the next two checks see what the call did before anything
    // awaited it.
    auto task = f.provider.setThemeMode(Mode::Dark);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(f.provider.themeMode(), Mode::Dark);
    await(std::move(task));
    await(f.prefs.flush());
    // A second store on the same path reads the file, so the 2 cannot come from the first store's
    // memory.
    PreferenceStore reopened(f.prefs.filePath());
    EXPECT_EQ(reopened.getInt(kKey), 2);
}

TEST(ThemeProvider, ToggleLeavesTheOppositeOfWhatIsShown)
{
    struct Case
    {
        Mode start;
        bool systemDark;
        Mode expected;
        int stored;
    };
    // In the last two rows the desktop contradicts the chosen mode: Light on a dark desktop must
    // give Dark, while a toggle that went by the desktop would give Light again.
    const Case cases[] = {
        {Mode::System, true, Mode::Light, 1},
        {Mode::System, false, Mode::Dark, 2},
        {Mode::Light, true, Mode::Dark, 2},
        {Mode::Dark, false, Mode::Light, 1},
    };
    for (const Case &c : cases) {
        Fixture f;
        await(f.provider.setThemeMode(c.start));
        // The desktop's appearance is read at the moment of the toggle.
        f.systemDark = c.systemDark;
        QSignalSpy spy(&f.provider, &ThemeProvider::changed);
        f.provider.toggleTheme();
        EXPECT_EQ(f.provider.themeMode(), c.expected);
        EXPECT_EQ(spy.count(), 1);
        // The toggle hands back no task to await, so the flush is what waits for its write.
        await(f.prefs.flush());
        EXPECT_EQ(f.prefs.getInt(kKey), c.stored);
        EXPECT_EQ(PreferenceStore(f.prefs.filePath()).getInt(kKey), c.stored);
    }
}

TEST(ThemeProvider, FailedWriteKeepsTheModeForTheRun)
{
    QTemporaryDir dir;
    // A plain file where the store's folder should be: no write can succeed.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    PreferenceStore prefs(blocker + QStringLiteral("/preferences.json"));
    ThemeProvider provider(prefs, [] { return false; });
    EXPECT_NO_THROW(await(provider.setThemeMode(Mode::Dark)));
    EXPECT_EQ(provider.themeMode(), Mode::Dark);
    // The toggle does not await its write; the failure must not escape either.
    provider.toggleTheme();
    // The flush may report the failed write as an exception; the second handler swallows it so
    // that the last check still runs.
    await(prefs.flush().then([]() {}, [](const std::exception &) {}));
    EXPECT_EQ(provider.themeMode(), Mode::Light);
}

TEST(ThemeProvider, DesktopSwitchNotifiesOnlyInSystemMode)
{
    Fixture f;
    f.provider.load();
    QSignalSpy spy(&f.provider, &ThemeProvider::changed);
    // sendEvent delivers synchronously and takes no ownership, so one event on the stack serves
    // all three sends and the counts can be checked at once.
    QEvent paletteChange(QEvent::ApplicationPaletteChange);

    f.systemDark = true;
    QCoreApplication::sendEvent(QCoreApplication::instance(), &paletteChange);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(f.provider.effectiveDark());

    // An unchanged appearance is no change.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &paletteChange);
    EXPECT_EQ(spy.count(), 1);

    await(f.provider.setThemeMode(Mode::Light));
    // Choosing Light may notify by itself; clearing leaves only what the desktop switch causes.
    spy.clear();
    f.systemDark = false;
    QCoreApplication::sendEvent(QCoreApplication::instance(), &paletteChange);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(f.provider.effectiveDark());
}

TEST(ThemeController, SwitchAnimatesFromTheOldThemeToTheNew)
{
    Fixture f;
    ThemeController controller(&f.provider);
    EXPECT_EQ(controller.current(), AppTheme::lightTheme());
    QSignalSpy darkSpy(&controller, &ThemeController::darkChanged);
    QSignalSpy currentSpy(&controller, &ThemeController::currentChanged);

    QList<QColor> seen;
    QObject::connect(&controller, &ThemeController::currentChanged, &controller,
                     [&] { seen.append(controller.current().scaffoldBackground); });
    f.provider.toggleTheme();
    // The flag flips within the toggle call, while the current theme reaches dark only after the
    // animation.
    EXPECT_TRUE(controller.dark());
    EXPECT_EQ(darkSpy.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return controller.current() == AppTheme::darkTheme(); }, 2000));
    // Frames in between show blends, not a jump.
    const bool blended = std::any_of(seen.begin(), seen.end(), [](const QColor &c) {
        // A frame counts as a blend when its background is neither of these two colours; a direct
        // jump between them would leave no such entry.
        return c != QColor::fromRgba(0xFFFAFAFA) && c != QColor::fromRgba(0xFF121212);
    });
    EXPECT_TRUE(blended);

    // Without a provider the light theme stays.
    ThemeController bare(nullptr);
    EXPECT_FALSE(bare.dark());
    EXPECT_EQ(bare.current(), AppTheme::lightTheme());
}
