// The grammar drills' result sheet in the root window: what it shows for a right answer, a wrong
// one with a hint and a make-up point, and the continue button without an icon. The chips and the
// make-up line are made only when they are shown, so each case checks both their visibility and
// what they read. The sheet is kept between answers, so the cases run one after another through
// the same window: each must show its own answer, count down again and draw in the theme of now.

#include "root_view_fixture.h"
#include "shared/presentation/result_sheet/mini_gramer_sonuc_sheet.h"

#include <functional>

namespace {

class MiniGramerSonucSheetTest : public RootViewFixture
{
protected:
    QString textOf(const QString &objectName)
    {
        QObject *label = find<QQuickItem>(objectName, false);
        return label ? label->property("text").toString() : QString();
    }

    /** The item named \a objectName as the sheet stands (no wait: what is not made is not there). */
    QQuickItem *now(const QString &objectName)
    {
        if (auto *item = window->findChild<QQuickItem *>(objectName))
            return item;
        return findItem(window->contentItem(), objectName);
    }

    static MgSonucGirdisi answer(bool dogru, const QString &verilen = {})
    {
        MgSonucGirdisi girdi;
        girdi.dogru = dogru;
        girdi.soruMetni = QStringLiteral("Plural");
        girdi.dogruForm = QStringLiteral("Häuser");
        girdi.verilenForm = verilen;
        girdi.hucreSoru = 3;
        girdi.hucreYuzde = 67;
        girdi.oturumYuzde = 50;
        girdi.butonMetni = QStringLiteral("Weiter");
        return girdi;
    }

    QColor colorOf(const QString &objectName)
    {
        QQuickItem *item = now(objectName);
        return item ? item->property("color").value<QColor>() : QColor();
    }

    bool shown(const QString &objectName)
    {
        QQuickItem *item = now(objectName);
        return item && item->isVisible();
    }

    /** Whether a visible text under \a objectName (the item itself included) reads \a text. */
    bool showsText(const QString &objectName, const QString &text)
    {
        QQuickItem *root = now(objectName);
        std::function<bool(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item || !item->isVisible())
                return false;
            if (item->property("text").toString() == text)
                return true;
            for (QQuickItem *child : item->childItems())
                if (walk(child))
                    return true;
            return false;
        };
        return walk(root);
    }
};

} // namespace

TEST_F(MiniGramerSonucSheetTest, ShowsTheChipsAndTheMakeUpLineOnlyWhenTheAnswerHasThem)
{
    struct Case
    {
        const char *name;
        bool dogru;
        int bonus;
        QString verilen;
        QString ipucu;
    };
    const Case cases[] = {
        {"right, nothing more", true, 0, {}, QStringLiteral("unregelmäßig")},
        {"right with a make-up point", true, 1, {}, {}},
        {"wrong with a hint", false, 0, QStringLiteral("Häuse"), QStringLiteral("unregelmäßig: -er")},
        {"wrong without an answer given: no hint", false, 0, {}, QStringLiteral("unregelmäßig: -er")},
    };
    startRoot();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MgSonucGirdisi girdi;
        girdi.dogru = c.dogru;
        girdi.bonus = c.bonus;
        girdi.soruMetni = QStringLiteral("Plural");
        girdi.dogruForm = QStringLiteral("Häuser");
        girdi.verilenForm = c.verilen;
        girdi.ipucu = c.ipucu;
        girdi.hucreSoru = 3;
        girdi.hucreYuzde = 67;
        girdi.oturumYuzde = 50;
        girdi.butonMetni = QStringLiteral("Weiter");
        auto pending = testing_support::start(MiniGramerSonucSheet::show(*app->popups(), girdi, false, 2));
        ASSERT_NE(find(QStringLiteral("miniGramerSonucSheet")), nullptr);
        EXPECT_EQ(textOf(QStringLiteral("mgSonucDogruForm")), QStringLiteral("Plural → Häuser"));
        const bool hint = !c.dogru && !c.ipucu.isEmpty() && !c.verilen.isEmpty();
        EXPECT_EQ(shown(QStringLiteral("mgSonucIpucu")), hint);
        EXPECT_EQ(showsText(QStringLiteral("mgSonucIpucu"), c.ipucu), hint);
        EXPECT_EQ(shown(QStringLiteral("mgSonucTelafi")), c.bonus > 0);
        EXPECT_EQ(shown(QStringLiteral("mgSonucTelafiMetni")), c.bonus > 0);
        if (c.bonus > 0) {
            EXPECT_FALSE(now(QStringLiteral("mgSonucTelafiMetni"))->property("text").toString().isEmpty());
        }
        // The continue button reads its label and shows no icon (it has none).
        QQuickItem *devam = find(QStringLiteral("mgSonucDevam"));
        ASSERT_NE(devam, nullptr);
        EXPECT_TRUE(showsText(QStringLiteral("mgSonucDevam"), QStringLiteral("Weiter")));
        click(devam);
        ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
        ASSERT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));
    }
}

TEST_F(MiniGramerSonucSheetTest, EveryAnswersSheetCountsDownAndClosesByItself)
{
    // With auto-advance each sheet closes after its wait, the second as the first, and shows its
    // own answer meanwhile.
    startRoot();
    const struct
    {
        bool dogru;
        QString verilen;
        QString baslik;
    } answers[] = {{true, {}, QStringLiteral("Richtig!")},
                   {false, QStringLiteral("Häuse"), QStringLiteral("Leider falsch")},
                   {true, {}, QStringLiteral("Richtig!")}};
    for (const auto &a : answers) {
        SCOPED_TRACE(a.baslik.toStdString());
        auto pending = testing_support::start(MiniGramerSonucSheet::show(*app->popups(), answer(a.dogru, a.verilen), true, 1));
        ASSERT_NE(find(QStringLiteral("miniGramerSonucSheet")), nullptr);
        EXPECT_EQ(textOf(QStringLiteral("mgSonucBaslik")), a.baslik);
        EXPECT_EQ(shown(QStringLiteral("mgSonucVerilen")), !a.dogru);
        EXPECT_TRUE(testing_support::waitUntil([&] { return pending->done; }, 5000)) << "the countdown did not close it";
        ASSERT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));
    }
}

TEST_F(MiniGramerSonucSheetTest, TheNextSheetDrawsInTheThemeChosenMeanwhile)
{
    startRoot();
    for (const bool dark : {false, true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        app->themeProvider()->changeThemeMode(dark ? ThemeProvider::ThemeMode::Dark : ThemeProvider::ThemeMode::Light);
        const AppTheme theme = dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
        ASSERT_TRUE(testing_support::waitUntil([&] { return app->themeController()->current() == theme; }));
        auto pending = testing_support::start(MiniGramerSonucSheet::show(*app->popups(), answer(false, QStringLiteral("Häuse")), false, 2));
        ASSERT_NE(find(QStringLiteral("miniGramerSonucSheet")), nullptr);
        EXPECT_EQ(colorOf(QStringLiteral("mgSonucBaslik")), theme.scheme.onSurface);
        EXPECT_EQ(colorOf(QStringLiteral("mgSonucVerilen")), theme.errorText);
        EXPECT_EQ(colorOf(QStringLiteral("mgSonucDogruForm")), theme.accent);
        click(find(QStringLiteral("mgSonucDevam")));
        ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
        ASSERT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));
    }
}

TEST_F(MiniGramerSonucSheetTest, TheBarrierDarkensThePageUnderEverySheetAndGoesWithIt)
{
    // Black at 54 % over the page while a sheet is open, the kept sheet's second showing as the
    // first, and the page as it was once the sheet has closed.
    startRoot();
    const QPoint pageCorner(4, 4); // far above the bottom sheet
    const auto pixel = [&] { return window->grabWindow().pixelColor(pageCorner); };
    const QColor page = pixel();
    const auto underTheBarrier = [&](const QColor &c) {
        const auto near = [](int got, int base) { return qAbs(got - qRound(base * 0.46)) <= 2; };
        return near(c.red(), page.red()) && near(c.green(), page.green()) && near(c.blue(), page.blue());
    };
    for (const bool dogru : {true, false}) {
        SCOPED_TRACE(dogru ? "first sheet" : "the kept sheet again");
        auto pending = testing_support::start(MiniGramerSonucSheet::show(*app->popups(), answer(dogru, QStringLiteral("Häuse")), false, 2));
        ASSERT_NE(find(QStringLiteral("miniGramerSonucSheet")), nullptr);
        EXPECT_TRUE(testing_support::waitUntil([&] { return underTheBarrier(pixel()); }, 3000))
            << pixel().name().toStdString() << " over " << page.name().toStdString();
        click(find(QStringLiteral("mgSonucDevam")));
        ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
        ASSERT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));
        EXPECT_TRUE(testing_support::waitUntil([&] { return pixel() == page; }, 3000)) << pixel().name().toStdString();
    }
}
