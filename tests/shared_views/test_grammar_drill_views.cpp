// The grammar drills' shared views on the real root window: settings sheet, session
// summary and meaning line.

#include "core/services/popup_host.h"
#include "root_view_fixture.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/presentation/exercise_scaffold/mg_oturum_ozeti.h"
#include "shared/presentation/exercise_scaffold/mg_settings_sheet.h"

#include <QQuickItem>

namespace {

/** Runs \a task (started at once) and records when it has completed. */
QCoro::Task<void> track(QCoro::Task<void> task, std::shared_ptr<bool> done)
{
    // The flag is set after the awaited task has finished, so a test can poll it to learn that a
    // popup has closed. The coroutine holds its own share of the flag through the by-value
    // pointer. If the task throws, the flag stays false and the waiting test fails.
    co_await std::move(task);
    *done = true;
}

// The tests open the page first, start a popup through track() without awaiting it, and then act
// on the items by object name. ayarlar() returns the app's own settings object, so a click in the
// sheet can be checked against it and a change made there can be looked for in the sheet.
class GrammarDrillViews : public RootViewFixture
{
protected:
    void open() { startRoot(QStringLiteral(TEST_QML_DIR "/MgLinePage.qml")); }
    MgAyarlar &ayarlar() { return *app->get<MgAyarlar>(); }
    // A missing item and a hidden one both give false, so this suits checks that something is not
    // offered. It looks once and does not wait; changes that may take a moment are polled through
    // waitUntil.
    bool shown(const QString &name)
    {
        auto *item = window->findChild<QQuickItem *>(name);
        return item && item->isVisible();
    }
};

} // namespace

TEST_F(GrammarDrillViews, SettingsSheetFollowsTheSharedSettings)
{
    open();
    auto done = std::make_shared<bool>(false);
    // The task is kept in a local and not awaited here, because it completes when the sheet closes
    // and the test has to use the sheet before that.
    auto sheet = track(MgSettingsSheet::show(*app->popups()), done);
    ASSERT_NE(find(QStringLiteral("mgSettingsSheet")), nullptr);
    ASSERT_NE(find(QStringLiteral("mgWaitSlider")), nullptr);
    EXPECT_FALSE(shown(QStringLiteral("mgWritingMode"))) << "the drill offers no writing mode";
    EXPECT_EQ(find(QStringLiteral("mgWaitValue"))->property("text").toString(), QStringLiteral("2 sn"));

    // Auto advance is on by default, so the first click turns it off and the wait row goes away.
    click(find(QStringLiteral("mgAutoAdvance")));
    EXPECT_FALSE(ayarlar().otomatikIlerleme());
    EXPECT_TRUE(testing_support::waitUntil([&] { return !shown(QStringLiteral("mgWaitRow")); }));

    // The wait is changed through the service while its row is hidden. When the row comes back the
    // slider must stand at 6, not at the 2 it had when the sheet opened.
    ayarlar().updateBeklemeSuresi(6);
    click(find(QStringLiteral("mgAutoAdvance")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("mgWaitRow")); }));
    EXPECT_DOUBLE_EQ(find(QStringLiteral("mgWaitSlider"))->property("value").toDouble(), 6.0);

    // 50 is a session target that the setter keeps as given; a value such as 30 would be stored as
    // 0.
    click(find(QStringLiteral("segment_50")));
    EXPECT_EQ(ayarlar().oturumHedefi(), 50);

    app->popups()->openRequests().first()->close();
    ASSERT_TRUE(testing_support::waitUntil([&] { return *done; }));
}

TEST_F(GrammarDrillViews, WritingModeSwitchOnlyForDrillsThatOfferIt)
{
    open();
    auto done = std::make_shared<bool>(false);
    // The second argument asks for the writing mode switch, which the previous test leaves out.
    // The mode is off by default, so one click must turn it on.
    auto sheet = track(MgSettingsSheet::show(*app->popups(), true), done);
    ASSERT_NE(find(QStringLiteral("mgWritingMode")), nullptr);
    click(find(QStringLiteral("mgWritingMode")));
    EXPECT_TRUE(ayarlar().yazmaModu());
    app->popups()->openRequests().first()->close();
    ASSERT_TRUE(testing_support::waitUntil([&] { return *done; }));
}

TEST_F(GrammarDrillViews, SummaryRunsContinueOnlyFromItsButton)
{
    open();
    int continued = 0;
    auto done = std::make_shared<bool>(false);
    // The callback captures the counter by reference, so the counter is declared before the task
    // that may call it.
    auto summary = track(MgOturumOzeti::show(*app->popups(), [&] { ++continued; }, 7, 10, 9), done);
    ASSERT_NE(find(QStringLiteral("mgOturumOzeti")), nullptr);
    auto *accuracy = find(QStringLiteral("mgOzetAccuracy"));
    ASSERT_NE(accuracy, nullptr);
    EXPECT_NE(find(QStringLiteral("mgOzetBody"))->property("text").toString().indexOf(QStringLiteral("10")), -1);
    click(find(QStringLiteral("mgOzetContinue")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return *done; }));
    EXPECT_EQ(continued, 1);

    auto dismissedDone = std::make_shared<bool>(false);
    // The second summary counts into the same variable, which is already 1. It must still be 1
    // after Escape, so a callback run on dismissal would show as 2.
    auto dismissed = track(MgOturumOzeti::show(*app->popups(), [&] { ++continued; }, 2, 10, 3), dismissedDone);
    ASSERT_NE(find(QStringLiteral("mgOzetContinue")), nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(testing_support::waitUntil([&] { return *dismissedDone; }));
    EXPECT_EQ(continued, 1) << "closing without the button does not continue";
}

TEST_F(GrammarDrillViews, MeaningLineHidesBlanksColoursAndElides)
{
    open();
    ASSERT_NE(find(QStringLiteral("linePlain")), nullptr);
    // This item has to exist and yet be hidden, so existence, visibility and height are checked
    // one by one.
    auto *blank = window->findChild<QQuickItem *>(QStringLiteral("lineBlank"));
    ASSERT_NE(blank, nullptr);
    EXPECT_FALSE(blank->isVisible());
    EXPECT_EQ(blank->height(), 0);
    EXPECT_EQ(find(QStringLiteral("linePlain"))->property("text").toString(), QStringLiteral("olmak"));

    const QString highlighted = find(QStringLiteral("lineHighlighted"))->property("text").toString();
    // The expected colour is read from the current theme, so the test does not depend on a fixed
    // palette. The text must carry it in the #AARRGGBB form, alpha first.
    const QColor muted = app->themeController()->current().scheme.onSurfaceVariant;
    EXPECT_NE(highlighted.indexOf(muted.name(QColor::HexArgb)), -1) << highlighted.toStdString();
    EXPECT_TRUE(highlighted.endsWith(QStringLiteral(" = "))) << "no meaning: nothing after the sign";

    QQuickItem *longLine = find(QStringLiteral("lineLong"));
    ASSERT_NE(longLine, nullptr);
    // Truncated text on a single line shows that a long meaning is cut off and not wrapped.
    EXPECT_TRUE(longLine->property("truncated").toBool());
    EXPECT_EQ(longLine->property("lineCount").toInt(), 1);
}
