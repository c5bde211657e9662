// The administration screens in the application's window on the local backend: from the home
// screen's menu an administrator searches the user list, opens a user, changes the role (after
// confirming) and sees it in the badge and the history; members get the empty page and are sent
// back; the gallery in its two-pane and narrow layouts. Screenshots in Turkish and
// Arabic, light and dark.

#include "view_page_fixture.h"

#include "app/navigator.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/entitlement/entitlement_provider.h"

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

void adminYaz(QWindow *window, const QString &metin)
{
    for (const QChar c : metin)
        QTest::keyClick(window, c.toLatin1());
}

class AdminEkranlari : public ViewPageFixture
{
protected:
    void SetUp() override
    {
        ViewPageFixture::SetUp();
        if (!run)
            return;
        kendiId = run->client().auth()->currentUser()->id;
    }

    /** Makes the signed-in member an administrator (or not) and reads the role again. */
    void rolVer(bool yonetici)
    {
        backend_test::adminExec(u"update kullanicilar set app_role = '%1' where id = '%2'"_s
                                    .arg(yonetici ? u"admin"_s : u"user"_s, kendiId));
        await(run->state().entitlementProvider()->load());
    }

    bool gorunur(const QString &name)
    {
        QQuickItem *i = run->item(name);
        return i && i->isVisible();
    }

    /** The top page's name once the route stack settled. */
    QString ustSayfa() { return page() ? page()->objectName() : QString(); }

    QString kendiId;
};

} // namespace

TEST_F(AdminEkranlari, AnAdministratorSearchesOpensAUserChangesTheRoleAndSeesItInTheHistory)
{
    // A user of the list to change, with a name and an address no one else has.
    const QString hedefEmail = makeAccount(u"admin-ekran-hedef"_s);
    backend_test::adminExec(u"update kullanicilar set full_name = 'Kerstin Probe' where email = '%1'"_s.arg(hedefEmail));
    rolVer(true);
    setLook(u"tr"_s, false);
    const AppLocalizations &t = texts(*run);

    // Home, the menu, user management.
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->click(item(u"homepageMore"_s));
    QQuickItem *menu = item(u"homepageMenu_user_management"_s);
    ASSERT_NE(menu, nullptr);
    QTest::qWait(300);
    run->click(menu);
    ASSERT_TRUE(run->waitForPage(u"adminUsersScreen"_s));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"adminUserRow_0"_s); }, 8000));
    EXPECT_TRUE(gorunur(u"adminUsersRefresh"_s));
    shotInEveryLook(u"admin-users"_s);
    setLook(u"tr"_s, false);

    // The search: only the typed account is left once the field rests.
    QQuickItem *alan = item(u"adminUsersSearch"_s);
    ASSERT_TRUE(waitUntil([&] { return alan->hasActiveFocus(); }));
    adminYaz(run->window(), hedefEmail.section(u'@', 0, 0));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *liste = run->item(u"adminUsersList"_s);
        return liste && liste->property("count").toInt() == 1 && gorunur(u"adminUserRow_0"_s);
    }, 8000));
    EXPECT_EQ(textBelow(item(u"adminUserRow_0"_s), u"adminUserRowTitle"_s), hedefEmail);
    EXPECT_TRUE(textBelow(item(u"adminUserRow_0"_s), u"adminUserRowSubtitle"_s).endsWith(u" · Kerstin Probe"_s));

    // A search without a match says so.
    adminYaz(run->window(), u"zzz"_s);
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"adminUsersEmpty"_s); }, 8000));
    EXPECT_EQ(text(u"adminUsersEmpty"_s), t.adminUsersSearchEmpty());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(run->window(), Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"adminUserRow_0"_s); }, 8000));

    // The details: no history yet; the role change asks first.
    run->click(item(u"adminUserRow_0"_s));
    ASSERT_TRUE(run->waitForPage(u"adminUserDetailScreen"_s));
    EXPECT_EQ(text(u"adminUserDetailTitle"_s), hedefEmail);
    EXPECT_EQ(text(u"adminUserDetailName"_s), u"Kerstin Probe"_s);
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"adminUserHistoryEmpty"_s); }, 8000));
    EXPECT_EQ(textBelow(item(u"adminUserDetailRole"_s), u"adminRolRozetiMetni"_s), t.roleUser());

    run->click(item(u"adminUserRoleChange"_s));
    ASSERT_NE(item(u"confirmationConfirm"_s), nullptr);
    EXPECT_TRUE(text(u"confirmationMessage"_s).contains(t.roleUser() + u" → "_s + t.roleAdmin()));
    run->click(item(u"confirmationConfirm"_s));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"adminUserHistoryRow_0"_s); }, 8000));
    EXPECT_EQ(textBelow(item(u"adminUserHistoryRow_0"_s), u"adminUserHistoryRoles"_s),
              t.roleUser() + u" → "_s + t.roleAdmin());
    EXPECT_TRUE(textBelow(item(u"adminUserHistoryRow_0"_s), u"adminUserHistoryWho"_s)
                    .startsWith(run->client().auth()->currentUser()->email + u" · "_s));
    EXPECT_EQ(textBelow(item(u"adminUserDetailRole"_s), u"adminRolRozetiMetni"_s), t.roleAdmin());
    EXPECT_EQ(backend_test::adminValue(u"select app_role from kullanicilar where email = '%1'"_s.arg(hedefEmail)),
              u"admin"_s);
    QTest::qWait(4500); // the snack bar goes before the screenshots
    shotInEveryLook(u"admin-user-detail"_s);

    // Back in the list, it was loaded again: the row's badge shows the new role.
    run->state().navigator()->pop();
    ASSERT_TRUE(run->waitForPage(u"adminUsersScreen"_s));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *row = run->item(u"adminUserRow_0"_s);
        return row && row->isVisible() && textBelow(row, u"adminRolRozetiMetni"_s) == texts(*run).roleAdmin();
    }, 8000));
}

TEST_F(AdminEkranlari, MembersGetTheEmptyPageAndAreSentBack)
{
    rolVer(false);
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    for (const QString &rota : {u"/admin_users"_s, u"/admin_user_detail"_s}) {
        ASSERT_TRUE(waitUntil([&] { return !run->state().entitlementProvider()->isLoading(); }));
        run->state().navigator()->pushNamed(rota);
        ASSERT_TRUE(waitUntil([&] { return ustSayfa() == u"homepage"_s && run->state().navigator()->depth() == 1; }, 8000))
            << rota.toStdString();
        EXPECT_FALSE(gorunur(u"adminUsersList"_s));
    }
    // The empty page itself, when nothing lies below to go back to.
    run->state().navigator()->pushNamedAndRemoveUntil(u"/admin_users"_s);
    ASSERT_TRUE(run->waitForPage(u"adminUsersScreen"_s));
    QTest::qWait(300);
    EXPECT_FALSE(gorunur(u"adminUsersSearch"_s));
    EXPECT_FALSE(gorunur(u"profilAppBar"_s)) << "no app bar on the empty page";
}

TEST_F(AdminEkranlari, TheGalleryInTwoPanesAndNarrow)
{
    rolVer(true);
    setLook(u"tr"_s, false);
    run->openOn(u"/homepage"_s);
    ASSERT_TRUE(run->waitForPage(u"homepage"_s));
    run->state().navigator()->pushNamed(u"/admin_ui_gallery"_s);
    ASSERT_TRUE(run->waitForPage(u"adminUiGalleryScreen"_s));
    // Wide: the list beside the first entry's demo.
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"galleryMasterList"_s) && gorunur(u"snackBarHelperDemo"_s); }));
    EXPECT_FALSE(gorunur(u"galleryBack"_s));
    run->click(item(u"galleryTile_accuracy_ring"_s));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"accuracyRingDemo"_s); }));
    EXPECT_EQ(text(u"demoAccuracyText"_s), texts(*run).galleryAccuracyValue() + u": %73"_s);
    shotInEveryLook(u"admin-gallery"_s);
    setLook(u"tr"_s, false);

    run->click(item(u"galleryTile_wizard_cards"_s));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"wizardCardsDemo"_s); }));
    run->click(item(u"demoLevel_A2"_s));
    EXPECT_FALSE(item(u"demoLevel_A2"_s)->property("selected").toBool());
    run->click(item(u"demoLevel_C1"_s));
    EXPECT_TRUE(item(u"demoLevel_C1"_s)->property("selected").toBool());

    // Narrow: the selected entry alone with the way back; back shows the list.
    run->window()->resize(480, 760);
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"galleryBack"_s) && gorunur(u"wizardCardsDemo"_s); }));
    EXPECT_FALSE(gorunur(u"galleryMasterList"_s));
    run->click(item(u"galleryBack"_s));
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"galleryMasterList"_s); }));
    EXPECT_FALSE(gorunur(u"galleryDetailView"_s));
    shotInEveryLook(u"admin-gallery-narrow"_s);
    // Wide again with nothing chosen: the placeholder.
    run->window()->resize(1100, 760);
    ASSERT_TRUE(waitUntil([&] { return gorunur(u"galleryEmptyDetail"_s); }));
}
