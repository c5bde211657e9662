// The declension drills' shared set-up wizard in the ein-words drill's screen on the local backend:
// its layout follows the window's width (desktop from 1024: one centred column at most 760 wide
// without a sidebar; landscape from 600: a side panel 280 wide with the compact header and the
// progress, the navigation in a bar along the bottom; portrait below: one column with the
// navigation in the bottom bar), the header's sizes follow the layout, and the progress stands at
// (step + 1) / 3. Screenshots of each layout in light and dark, Turkish and Arabic.

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "features/entitlement/entitlement_provider.h"
#include "features/mini_gramer_10/domain/providers/mg_artikel_provider.h"
#include "platform/backend/backend_client.h"

#include <QFont>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class MgWizardEkrani : public ui_test::ViewPageFixture
{
protected:
    /** The item's rectangle in \a kok's coordinates. */
    static QRectF kutu(QQuickItem *oge, QQuickItem *kok)
    {
        return oge->mapRectToItem(kok, QRectF(0, 0, oge->width(), oge->height()));
    }
};

} // namespace

TEST_F(MgWizardEkrani, TheEinWordsWizardTakesItsLayoutFromTheWindowWidth)
{
    backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(
        run->client().auth()->currentUser()->id));
    testing_support::await(run->state().entitlementProvider()->load());
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/lernpfad_miniGramer_10"_s, QVariant());
    ASSERT_TRUE(run->waitForPage(u"miniGramerArtikelScreen"_s));
    QQuickItem *wizard = item(u"artikelWizard"_s);
    ASSERT_NE(wizard, nullptr);
    run->click(item(u"artikelKelime_mein"_s));

    const struct
    {
        int width;
        int height;
        const char *kind;
        const char *layout;
        int titleSize;
        const char *shot;
    } sizes[] = {
        {1023, 760, "tablet", "wizardLandscape", 20, nullptr},
        {800, 600, "tablet", "wizardLandscape", 20, "mg_wizard_landscape"},
        {600, 760, "tablet", "wizardLandscape", 20, nullptr},
        {599, 760, "mobile", "wizardPortrait", 24, nullptr},
        {420, 820, "mobile", "wizardPortrait", 24, "mg_wizard_portrait"},
        {1024, 760, "desktop", "wizardDesktop", 28, nullptr},
        {1280, 800, "desktop", "wizardDesktop", 28, "mg_wizard_desktop"},
    };
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.width);
        run->window()->resize(size.width, size.height);
        ASSERT_TRUE(testing_support::waitUntil([&] { return qRound(wizard->width()) == size.width; }));
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return wizard->property("layoutKind").toString() == QLatin1String(size.kind); }));
        QQuickItem *layout = item(QLatin1String(size.layout));
        ASSERT_NE(layout, nullptr);
        EXPECT_TRUE(layout->isVisible());
        // The drills' wizard has no sidebar of steps, in any width.
        EXPECT_EQ(run->item(u"wizardSidebar"_s), nullptr);
        EXPECT_EQ(item(u"wizardTitle"_s)->property("font").value<QFont>().pixelSize(), size.titleSize);

        const QRectF kart = kutu(item(u"artikelKelime_mein"_s), wizard);
        const QRectF baslik = kutu(item(u"wizardTitle"_s), wizard);
        const QRectF ileri = kutu(item(u"wizardNext"_s), wizard);
        if (QLatin1String(size.kind) == u"desktop"_s) {
            // One centred column at most 760 wide, the navigation under the content.
            EXPECT_LE(kart.width(), 760.0);
            EXPECT_NEAR(kart.center().x(), wizard->width() / 2, 2.0);
            EXPECT_GE(ileri.top(), kart.bottom());
            EXPECT_GE(baslik.left(), kart.left() - 1);
        } else if (QLatin1String(size.kind) == u"tablet"_s) {
            // The header in the side panel, the cards beside it, the buttons in the bottom bar.
            EXPECT_LE(baslik.right(), 280.0);
            EXPECT_GE(kart.left(), 280.0);
            EXPECT_GE(ileri.bottom(), wizard->height() - 24);
        } else {
            // One column: the header above the cards; the buttons in the bottom bar.
            EXPECT_GE(kart.top(), baslik.bottom());
            EXPECT_LE(kart.left(), 24.0);
            EXPECT_GE(ileri.bottom(), wizard->height() - 24);
        }
        if (size.shot) {
            QTest::qWait(300);
            shotInEveryLook(QLatin1String(size.shot));
            setLook(u"tr"_s, false);
        }
    }

    // The progress stands at (step + 1) / 3 and moves with the steps; the words survive going back.
    EXPECT_NEAR(item(u"stepProgressBar"_s)->property("progress").toDouble(), 1.0 / 3, 1e-9);
    run->click(item(u"wizardNext"_s));
    ASSERT_NE(item(u"artikelHal_dativ"_s), nullptr);
    EXPECT_NEAR(item(u"stepProgressBar"_s)->property("progress").toDouble(), 2.0 / 3, 1e-9);
    shotInEveryLook(u"mg_wizard_desktop_hal"_s);
    setLook(u"tr"_s, false);
    run->click(item(u"wizardPrevious"_s));
    ASSERT_NE(item(u"artikelKelime_mein"_s), nullptr);
    EXPECT_TRUE(item(u"wizardNext"_s)->property("acik").toBool());
}
