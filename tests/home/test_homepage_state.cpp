// The home screen's state against the test backend, as a guest, a member and an
// administrator: the loads it starts, the hero, the categories and their targets, the
// category pages, the menu, the logout to a guest, the welcome sheet and the today card.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/messenger.h"
#include "core/services/popup_host.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/home/presentation/screens/homepage_screen.h"
#include "features/auth/presentation/screens/mini_gramer_hub_screen.h"
#include "features/home/presentation/widgets/bugun_karti.h"
#include "features/home/presentation/widgets/kategori_sayfasi.h"
#include "features/auth/presentation/widgets/welcome_dialog_sheet.h"
#include "shared/providers/gunluk_calisma_provider.h"
#include "shared/providers/gunluk_hedef_provider.h"
#include "shared/providers/profile_provider.h"
#include "platform/backend/auth_client.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui_test;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// Drives the controllers of the home screen, its category page, the welcome sheet and the today
// card directly from C++, without showing QML. A test usually signs an account in on the AppRun's
// client, writes rows straight into the database with adminExec, starts a load and waits for the
// shared providers before reading the controller. The order matters: rows must be written before
// the load that is meant to see them, and signal spies must be attached before the action they
// observe. Navigation is judged by the navigator's depth and current page. The two offline tests
// need no database.
struct Uye
{
    QString email;
    QString id;
};

/** A confirmed account with its profile columns set, signed in on the run's client. */
Uye signInMember(AppRun &run, const QString &tag, const QString &fullName, const QString &level, bool admin = false)
{
    Uye uye;
    uye.email = makeAccount(tag);
    // The columns are set before the sign-in, so whatever loads the profile or role afterwards
    // finds them. A null QString is written as SQL null and not as an empty text, which lets a
    // test create a member without a name or level.
    backend_test::adminExec(QStringLiteral("update kullanicilar set full_name = %1, current_level = %2, app_role = '%3' "
                                           "where email = '%4'")
                                .arg(fullName.isNull() ? QStringLiteral("null") : u'\'' + fullName + u'\'',
                                     level.isNull() ? QStringLiteral("null") : u'\'' + level + u'\'',
                                     admin ? QStringLiteral("admin") : QStringLiteral("user"), uye.email));
    const AuthResult result = await(AuthRepository(&run.client()).signIn(uye.email, kPassword));
    EXPECT_TRUE(result.isSuccess);
    // The id comes from the client's session; tests use it as the key of the activity and profile
    // rows they write later.
    uye.id = run.client().auth()->currentUser()->id;
    return uye;
}

/** Today's activity of the user \a id: \a sayi answers of the word type \a tur. */
void bugunCalisti(const QString &id, const QString &tur, int sayi, int gunOnce = 0)
{
    // An upsert: a second call for the same user, day and type replaces the count and does not add
    // to it, so 19 followed by 21 leaves 21. On a conflict only calisma_sayi changes, and the
    // points keep their first value. The day is counted back from the database's current_date, so
    // gunOnce 1 means yesterday by its clock. For sayi 4 a new row holds 4 answers and 4 × 8 = 32
    // points.
    backend_test::adminExec(QStringLiteral("insert into user_daily_activity (user_id, tarih, kelime_tur, calisma_sayi, "
                                           "toplam_puan, calisma_oran) values ('%1', current_date - %4, '%2', %3, %3 * 8, 0.8) "
                                           "on conflict (user_id, tarih, kelime_tur) do update set calisma_sayi = excluded.calisma_sayi")
                                .arg(id, tur)
                                .arg(sayi)
                                .arg(gunOnce));
}

// True when none of the three providers is loading at this moment, which does not prove that a
// load has finished. The tests therefore also ask the statistics provider for yuklendi().
bool loadsSettled(AppRun &run)
{
    return !run.state().entitlementProvider()->isLoading() && !run.state().get<ProfileProvider>()->isLoading()
        && !run.state().istatistikProvider()->yukleniyor();
}

// Keeps the menu's order, so one comparison covers which entries exist and where they stand.
QStringList values(const QVariantList &menu)
{
    QStringList out;
    for (const QVariant &entry : menu)
        out.append(entry.toMap().value(QStringLiteral("value")).toString());
    return out;
}

// Asks the controller again on each call, so a change to the route table or role shows up. An
// unknown id gives an empty map whose flags read as false; a misspelt id would thus satisfy an
// EXPECT_FALSE.
QVariantMap kategori(const HomepageController &home, const QString &id)
{
    for (const QVariant &k : home.kategoriler())
        if (k.toMap().value(QStringLiteral("id")).toString() == id)
            return k.toMap();
    return {};
}

// A minimal route definition with only its component filled in. Tests register it to stand for a
// screen that the build may not have.
RouteDef sayfa(const char *component)
{
    return {QString::fromLatin1(component), {}, {}, {}};
}

} // namespace

// Follows a guest from the first load to category taps. The expectations for reading depend on the
// route table, so the test holds whether or not that screen is built.
TEST(HomepageState, AGuestGetsTheGuestHeroOnlyLogoutAndUnbuiltTargetsShownUnavailable)
{
    REQUIRE_TEST_DATABASE();
    // Declared before the run and therefore destroyed after it: the profile directory still exists
    // while the run shuts down. The other tests keep the same order.
    QTemporaryDir profile;
    AppRun run(profile.path());
    signInAsGuest(run);
    // Puts one page on the stack, the base for the depth checks: 1 means that nothing was pushed.
    run.state().navigator()->setInitialRoute(QStringLiteral("/homepage"));

    HomepageController home(&run.state(), nullptr);
    home._loadInitialData();
    // yuklendi() is needed beside loadsSettled() because the statistics must have arrived, not
    // merely be idle.
    ASSERT_TRUE(waitUntil([&] { return loadsSettled(run) && run.state().istatistikProvider()->yuklendi(); }, 15000));

    EXPECT_TRUE(home.misafir());
    EXPECT_FALSE(home.isAdmin());
    EXPECT_EQ(home.heroAd(), texts(run).heroGuest());
    EXPECT_EQ(home.heroBasHarf(), texts(run).heroGuest().left(1).toUpper());
    EXPECT_EQ(values(home.menuGirdileri()), QStringList({"logout"}));

    // Reading and Listening have no screens in this build yet: shown unavailable, and a tap
    // pushes nothing; Word practice opens its page.
    const bool readingBuilt = run.state().routes().contains(QStringLiteral("/lesen_calisma"));
    EXPECT_EQ(kategori(home, "lesen").value("kullanilamaz").toBool(), !readingBuilt);
    EXPECT_FALSE(kategori(home, "kelime").value("kullanilamaz").toBool());
    if (!readingBuilt) {
        home.kategoriTap(QStringLiteral("lesen"));
        EXPECT_EQ(run.state().navigator()->depth(), 1);
    }
    home.kategoriTap(QStringLiteral("kelime"));
    // Asserted, not expected, because the lines below dereference the current page and read its
    // arguments.
    ASSERT_EQ(run.state().navigator()->depth(), 2);
    EXPECT_TRUE(run.state().navigator()->current()->url().toString().endsWith("KategoriSayfasi.qml"));
    const QVariantMap args = run.state().navigator()->current()->arguments().toMap();
    EXPECT_EQ(args.value("kategori").toString(), QStringLiteral("kelime"));
    EXPECT_FALSE(args.value("admin").toBool());

    // Once the route exists, the card opens it.
    run.state().routes().add(QStringLiteral("/lesen_calisma"), sayfa("WelcomeScreen.qml"));
    // The flag follows the route table at the time of the call: the same controller that may have
    // reported the card as unavailable now offers it.
    EXPECT_FALSE(kategori(home, "lesen").value("kullanilamaz").toBool());
    home.kategoriTap(QStringLiteral("lesen"));
    EXPECT_EQ(run.state().navigator()->current()->name(), QStringLiteral("/lesen_calisma"));
}

// Covers the hero's figures, then the marks of today's modules from the database through the
// controller to the category page and its cards.
TEST(HomepageState, AMemberSeesProfileAndFiguresAndTodaysModulesAfterARebuild)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    const Uye uye = signInMember(run, QStringLiteral("home-member"), QStringLiteral("Ayşe Yılmaz"), QStringLiteral("B1"));
    // Four kinds of row: two whose keys lead to a card, one with answers but no card, and one with
    // a card but zero answers. All of them count towards the day's total, but only the first two
    // may mark a module.
    bugunCalisti(uye.id, QStringLiteral("NOUN"), 4);
    bugunCalisti(uye.id, QStringLiteral("kelime_bulma"), 3);
    bugunCalisti(uye.id, QStringLiteral("mg_fiil"), 5);
    bugunCalisti(uye.id, QStringLiteral("artikel"), 0);
    run.state().navigator()->setInitialRoute(QStringLiteral("/homepage"));

    HomepageController home(&run.state(), nullptr);
    // Attached before the load starts, otherwise notifications sent during the call would be
    // missed.
    QSignalSpy hero(&home, &HomepageController::heroChanged);
    home._loadInitialData();
    // While the dashboard loads the figures wait.
    EXPECT_TRUE(home.figurlerBekliyor());
    ASSERT_TRUE(waitUntil([&] { return loadsSettled(run) && run.state().istatistikProvider()->yuklendi(); }, 15000));
    EXPECT_GT(hero.count(), 0);

    EXPECT_FALSE(home.misafir());
    EXPECT_EQ(home.heroAd(), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(home.heroBasHarf(), QStringLiteral("A"));
    EXPECT_EQ(home.seviye(), QStringLiteral("B1"));
    EXPECT_FALSE(home.figurlerBekliyor());
    // 4 + 3 + 5 + 0 = 12; answers of a type without a card are included.
    EXPECT_EQ(home.bugunSoru(), 12);
    // Only today has rows, so the streak is one day.
    EXPECT_EQ(home.streak(), 1);

    // The daily-study state is loaded once per run, from the first build with a session.
    EXPECT_TRUE(run.state().get<GunlukCalismaProvider>()->yuklemeIstendi());

    // Today's modules are computed when the screen rebuilds (a role change), not on every
    // statistics notification; zero answers and keys without a card mark nothing.
    run.state().entitlementProvider()->clear();
    // NOUN leads to the sentence exercise and kelime_bulma to the word search by meaning. mg_fiil
    // has no card and artikel has zero answers, so neither appears.
    EXPECT_EQ(home.bugunRotalarListesi(),
              QStringList({"/anlamdan_kelimeye_calisma", "/cumlede_kelime_calisma"}));

    // The page is opened with that set; a card of the vocabulary exercise opens it once the
    // route exists, and stays unavailable until then.
    home.kategoriTap(QStringLiteral("kelime"));
    // The page controller is created by hand and receives the arguments that the tap stored on the
    // navigator's current page, so the hand-over between the two controllers is tested as well.
    KategoriSayfasiController page(&run.state(), nullptr);
    page.setArguments(run.state().navigator()->current()->arguments());
    // Fetches the entries anew on each call. A route that is not on the page gives an empty map,
    // whose flags read as false.
    auto kart = [&](const QString &route) {
        for (const QVariant &g : page.girdiler())
            if (g.toMap().value("route").toString() == route)
                return g.toMap();
        return QVariantMap();
    };
    const bool vocabularyBuilt = run.state().routes().contains(QStringLiteral("/cumlede_kelime_calisma"));
    EXPECT_TRUE(kart("/cumlede_kelime_calisma").value("bugun").toBool());
    EXPECT_FALSE(kart("/artikel_calisma").value("bugun").toBool());
    EXPECT_EQ(kart("/cumlede_kelime_calisma").value("kullanilamaz").toBool(), !vocabularyBuilt);
    if (!vocabularyBuilt)
        run.state().routes().add(QStringLiteral("/cumlede_kelime_calisma"), sayfa("WelcomeScreen.qml"));
    // Signals are public functions in Qt, so the test can emit the page's own one to announce a
    // change before the entries are read again.
    Q_EMIT page.changed();
    EXPECT_FALSE(kart("/cumlede_kelime_calisma").value("kullanilamaz").toBool());
    page.modulAc(QStringLiteral("/cumlede_kelime_calisma"));
    EXPECT_EQ(run.state().navigator()->current()->name(), QStringLiteral("/cumlede_kelime_calisma"));
    // A route of another category or of an unbuilt module is not opened from here.
    const int depth = run.state().navigator()->depth();
    // Removed explicitly so that the module is unbuilt in any build. The two taps are then refused
    // for different reasons: /istatistikler belongs to ayarlar and not to this page, while the
    // word lists belong here but have no route.
    run.state().routes().remove(QStringLiteral("/kelime_listeleriyle_calisma"));
    page.modulAc(QStringLiteral("/istatistikler"));
    page.modulAc(QStringLiteral("/kelime_listeleriyle_calisma"));
    EXPECT_EQ(run.state().navigator()->depth(), depth);
}

// The full name and level are null here, so the hero has to use kullanici_adi, shown with a
// leading @.
TEST(HomepageState, HeroNameFallsBackToTheUserName)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    const Uye uye = signInMember(run, QStringLiteral("home-nick"), QString(), QString());
    // Written after the sign-in but before loadProfile(), which is the read that counts. The name
    // is built from the first eight characters of the account's id, so the expected text can be
    // formed from the same value.
    backend_test::adminExec(QStringLiteral("update kullanicilar set kullanici_adi = 'deniz_%1' where id = '%2'")
                                .arg(uye.id.left(8), uye.id));
    HomepageController home(&run.state(), nullptr);
    await(run.state().get<ProfileProvider>()->loadProfile());
    EXPECT_EQ(home.heroAd(), QStringLiteral("@deniz_") + uye.id.left(8));
    // The initial is taken from the displayed name, @ included, and not from the user name behind
    // it.
    EXPECT_EQ(home.heroBasHarf(), QStringLiteral("@"));
    // A null level reads as an empty string.
    EXPECT_TRUE(home.seviye().isEmpty());
}

// Checks what the role changes: the target of Games, the tools in the menu and the extra sections
// of category pages, and that clearing the role takes the tools away again.
TEST(HomepageState, AnAdministratorGetsTheToolsMenuAndTheGamesPage)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    signInMember(run, QStringLiteral("home-admin"), QStringLiteral("Admin Kişi"), QStringLiteral("C1"), true);
    run.state().navigator()->setInitialRoute(QStringLiteral("/homepage"));
    // Registered so that the games menu exists as a target in any build.
    run.state().routes().add(QStringLiteral("/oyunlar"), sayfa("WelcomeScreen.qml"));

    HomepageController home(&run.state(), nullptr);
    // Before the role is loaded, Games opens the games menu.
    EXPECT_EQ(home.kategoriHedefi(QStringLiteral("oyun")), QStringLiteral("/oyunlar"));
    await(run.state().entitlementProvider()->load());
    EXPECT_TRUE(home.isAdmin());
    // An empty target stands for the category's own page. Reading keeps its route even for an
    // administrator, since only Games is marked with adminOpensPage.
    EXPECT_TRUE(home.kategoriHedefi(QStringLiteral("oyun")).isEmpty());
    EXPECT_EQ(home.kategoriHedefi(QStringLiteral("lesen")), QStringLiteral("/lesen_calisma"));

    const QVariantList menu = home.menuGirdileri();
    EXPECT_EQ(values(menu), QStringList({"ui_gallery", "user_management", "mobile_size", "logout"}));
    EXPECT_EQ(menu.at(0).toMap().value("text").toString(), texts(run).adminGalleryMenu());
    EXPECT_EQ(menu.at(1).toMap().value("text").toString(), texts(run).homeMenuAdminUsers());
    // The administration screens are not in this build: their entries cannot be chosen.
    const bool usersBuilt = run.state().routes().contains(QStringLiteral("/admin_users"));
    // Both administration entries are compared with the route table, so the test stays valid once
    // their screens are added. mobile_size is expected to be enabled whatever routes exist.
    EXPECT_EQ(menu.at(0).toMap().value("enabled").toBool(),
              run.state().routes().contains(QStringLiteral("/admin_ui_gallery")));
    EXPECT_EQ(menu.at(1).toMap().value("enabled").toBool(), usersBuilt);
    EXPECT_TRUE(menu.at(2).toMap().value("enabled").toBool());
    home.menuSec(QStringLiteral("user_management"));
    // Choosing a disabled entry must not push anything, so the depth stays at 1. If the screen
    // does exist it is popped again, which leaves the home page on top for the Games tap.
    EXPECT_EQ(run.state().navigator()->depth(), usersBuilt ? 2 : 1);
    if (usersBuilt)
        run.state().navigator()->pop();

    // The Games page of an administrator: the game, an empty heading, the writing game.
    home.kategoriTap(QStringLiteral("oyun"));
    KategoriSayfasiController page(&run.state(), nullptr);
    page.setArguments(run.state().navigator()->current()->arguments());
    const QVariantList girdiler = page.girdiler();
    // A heading is an entry of its own in the list, even when its title is empty: one game, one
    // heading, one administrator module.
    ASSERT_EQ(girdiler.size(), 3);
    EXPECT_EQ(girdiler.at(0).toMap().value("route").toString(), QStringLiteral("/kelime_eslestirme_oyunu"));
    EXPECT_EQ(girdiler.at(1).toMap().value("tur").toString(), QStringLiteral("baslik"));
    EXPECT_TRUE(girdiler.at(1).toMap().value("title").toString().isEmpty());
    EXPECT_EQ(girdiler.at(2).toMap().value("route").toString(), QStringLiteral("/kelime_yazma_oyunu"));
    // The heading takes part in the numbering, so the writing game has index 2 although it is the
    // second card.
    EXPECT_EQ(girdiler.at(2).toMap().value("index").toInt(), 2);

    // A member on Learn sees no administrator section; the administrator sees the heading.
    KategoriSayfasiController learn(&run.state(), nullptr);
    // The admin argument alone decides here: the run's role stays administrator for both calls,
    // yet the first one yields only the six ordinary modules.
    learn.setArguments(QVariantMap{{"kategori", "ogren"}, {"admin", false}});
    EXPECT_EQ(learn.girdiler().size(), 6);
    learn.setArguments(QVariantMap{{"kategori", "ogren"}, {"admin", true}});
    // Six modules, one heading and five administrator modules make 12, which puts the heading at
    // index 6.
    ASSERT_EQ(learn.girdiler().size(), 12);
    EXPECT_EQ(learn.girdiler().at(6).toMap().value("title").toString(), texts(run).sectionGramerCalisma());

    // After the role is cleared (a logout) the menu holds only the logout the next time.
    run.state().entitlementProvider()->clear();
    // The same controller is asked again, so the menu must be built from the current role and not
    // kept from the first call.
    EXPECT_EQ(values(home.menuGirdileri()), QStringList({"logout"}));
}

// Loads a named administrator first so that there is a role, a name and a stored preference to
// lose, then checks each of them after the logout.
TEST(HomepageState, LogoutReturnsToAGuestSessionAndReloads)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    const Uye uye = signInMember(run, QStringLiteral("home-logout"), QStringLiteral("Ali Veli"), QStringLiteral("A2"), true);
    // Set to true beforehand, so that the false found at the end must have been written by the
    // logout.
    await(run.prefs().setBool(QStringLiteral("rememberMe"), true));
    run.state().navigator()->setInitialRoute(QStringLiteral("/homepage"));
    HomepageController home(&run.state(), nullptr);
    await(run.state().entitlementProvider()->load());
    await(run.state().get<ProfileProvider>()->loadProfile());
    ASSERT_TRUE(home.isAdmin());
    ASSERT_EQ(home.heroAd(), QStringLiteral("Ali Veli"));

    // Awaited to its end: the checks below do not wait any further, so the guest sign-in and the
    // reload of the statistics must already be complete when logout() finishes.
    await(home.logout());
    const std::optional<AuthUser> user = run.client().auth()->currentUser();
    ASSERT_TRUE(user.has_value());
    EXPECT_TRUE(user->isAnonymous);
    // The guest is a different account, not the old one stripped of its name.
    EXPECT_NE(user->id, uye.id);
    EXPECT_TRUE(home.misafir());
    EXPECT_FALSE(home.isAdmin());
    EXPECT_EQ(home.heroAd(), texts(run).heroGuest());
    // value_or(true) makes a missing entry fail too: the preference has to be stored as false, not
    // just removed.
    EXPECT_FALSE(run.prefs().getBool(QStringLiteral("rememberMe")).value_or(true));
    EXPECT_TRUE(run.state().istatistikProvider()->yuklendi());
    EXPECT_EQ(run.state().messenger()->text(), texts(run).guestLogoutDone());
    EXPECT_EQ(run.state().navigator()->current()->name(), QStringLiteral("/homepage"));
}

// Runs offline, so the anonymous sign-in that follows the logout cannot succeed and the error path
// is taken.
TEST(HomepageState, ALogoutWhoseGuestSignInFailsEndsOnTheWelcomeScreen)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true);
    run.state().navigator()->setInitialRoute(QStringLiteral("/homepage"));
    // A second page makes the depth 2. A depth of 1 afterwards shows that the whole stack was
    // replaced and the welcome screen was not merely pushed on top.
    run.state().navigator()->pushPage(QStringLiteral("KategoriSayfasi.qml"));
    HomepageController home(&run.state(), nullptr);
    // Has to exist before the logout in order to catch the line logged during it.
    testing_support::LogCapture log;
    await(home.logout());
    ASSERT_EQ(run.state().navigator()->depth(), 1);
    EXPECT_EQ(run.state().navigator()->current()->name(), QStringLiteral("/"));
    EXPECT_TRUE(log.contains(QStringLiteral("logoutToGuest error: ")));
    // The confirmation shown after a successful change to a guest must not appear here, and the
    // flag checked next must be down on this path as well.
    EXPECT_TRUE(run.state().messenger()->text().isEmpty());
    EXPECT_FALSE(home.cikisYapiliyor());
}

// Plays the sheet twice on one profile, once with the box left empty and once with it ticked, and
// then dismisses it on a fresh profile without using its close action.
TEST(HomepageState, TheWelcomeSheetShowsUntilItIsClosedWithTheBoxTicked)
{
    QTemporaryDir profile;
    AppRun run(profile.path(), /*offline=*/true, /*welcomeSheet=*/true);
    PopupHost *popups = run.state().popups();

    // One round: whether the box is ticked, and whether a new home screen should show the sheet
    // afterwards.
    struct Adim
    {
        bool kutu;
        bool sonraGosterilir;
    };
    // The order is essential. The unticked round leaves the sheet enabled for the second one; the
    // other way round, the stored true would keep the second sheet from opening.
    for (const Adim adim : {Adim{false, true}, Adim{true, false}}) {
        HomepageController home(&run.state(), nullptr);
        // Started but not awaited, because the call finishes only after the sheet has been closed,
        // which happens further down.
        auto shown = testing_support::start(home._maybeShowWelcome());
        ASSERT_EQ(popups->openCount(), 1);
        PopupRequest *request = popups->openRequests().constFirst();
        EXPECT_TRUE(request->url().toString().endsWith(QStringLiteral("WelcomeDialogSheet.qml")));
        WelcomeDialogSheetController sheet(&run.state(), &run.prefs(), nullptr);
        // Ties the hand-made sheet controller to the open request, so that closing the sheet
        // through the controller also ends the waiting call.
        sheet.setRequest(request);
        if (adim.kutu)
            sheet.toggle();
        await(sheet._close());
        ASSERT_TRUE(waitUntil([&] { return shown->done; }));
        // Closing stores the box in either state. After the first round the key exists with the
        // value false, which is different from having no entry.
        EXPECT_EQ(run.prefs().getBool(QStringLiteral("homepageWelcomeShown")), std::optional<bool>(adim.kutu));
        HomepageController next(&run.state(), nullptr);
        auto again = testing_support::start(next._maybeShowWelcome());
        EXPECT_EQ(popups->openCount(), adim.sonraGosterilir ? 1 : 0);
        // The sheet that opened again after the unticked round has to be closed, or its call would
        // not finish and the next round would count two open sheets. After the ticked round there
        // is nothing to close.
        for (PopupRequest *open : popups->openRequests())
            open->close();
        ASSERT_TRUE(waitUntil([&] { return again->done; }));
    }

    // Dismissing the sheet any other way stores nothing.
    QTemporaryDir fresh;
    // A separate profile directory, since the first one already holds the key and could not show
    // that nothing was written.
    AppRun other(fresh.path(), true, true);
    HomepageController home(&other.state(), nullptr);
    auto shown = testing_support::start(home._maybeShowWelcome());
    ASSERT_EQ(other.state().popups()->openCount(), 1);
    // Closes the request itself and bypasses the sheet's controller, and with it the code that
    // stores the box.
    other.state().popups()->openRequests().constFirst()->close();
    ASSERT_TRUE(waitUntil([&] { return shown->done; }));
    EXPECT_FALSE(other.prefs().contains(QStringLiteral("homepageWelcomeShown")));

    // The four points; without a catalogue their texts are empty.
    WelcomeDialogSheetController bare(nullptr, nullptr, nullptr);
    // The list keeps its four entries without any app state; only the texts depend on the
    // catalogue.
    ASSERT_EQ(bare.noktalar().size(), 4);
    EXPECT_TRUE(bare.noktalar().at(0).toMap().value("text").toString().isEmpty());
    WelcomeDialogSheetController sheet(&other.state(), nullptr, nullptr);
    EXPECT_EQ(sheet.noktalar().at(3).toMap().value("icon").toString(), QStringLiteral("self_improvement_outlined"));
    EXPECT_EQ(sheet.noktalar().at(3).toMap().value("text").toString(), texts(other).welcomeDialogPoint4());
}

// Takes the card through its states: no data, nothing done, active yesterday, just short of the
// goal, goal reached. The confetti belongs to the moment of reaching the goal, not to the state of
// having reached it.
TEST(HomepageState, TheTodayCardFiresConfettiOnceWhenTheGoalIsReached)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    const Uye uye = signInMember(run, QStringLiteral("home-goal"), QStringLiteral("Hedef Kişi"), QString());
    IstatistikProvider *stats = run.state().istatistikProvider();
    const AppLocalizations &t = texts(run);

    // No goal, nothing loaded yet: the short line; loaded, nothing done: the first step.
    {
        HomepageBugunKartiDurumu card(&run.state(), stats, new GunlukHedefProvider(nullptr, &run.client()), nullptr);
        EXPECT_EQ(card.metin(), t.lpTodayShort());
        // The colour settles only after the card's own reads, so it is waited for before the
        // statistics are loaded.
        ASSERT_TRUE(waitUntil([&] { return card.renk() == "secondary"; }));
        await(stats->loadDashboard());
        EXPECT_EQ(card.metin(), t.bugunKartiIlkAdim());
        // Active yesterday only: the line with yesterday's count.
        bugunCalisti(uye.id, QStringLiteral("VERB"), 7, 1);
        await(stats->loadDashboard());
        // Waited for, not compared at once: yesterday's count may arrive later than the dashboard
        // that loadDashboard() waits for.
        EXPECT_TRUE(waitUntil([&] { return card.metin() == t.bugunKartiDun(7); })) << card.metin().toStdString();
        card.acKapa();
        EXPECT_TRUE(card.acik());
        card.acKapa();
        EXPECT_FALSE(card.acik());
    }

    // The goal is written only after the first card's scope has ended. The provider created below
    // is a new one, so it reads the changed preferences.
    backend_test::adminExec(QStringLiteral("update kullanici_profilleri set preferences = "
                                           "'{\"gunluk_hedef\": {\"aktif\": true, \"soru\": 20}}' where id = '%1'")
                                .arg(uye.id));
    // One answer short of the goal of 20. The seven answers from before belong to yesterday and do
    // not count.
    bugunCalisti(uye.id, QStringLiteral("NOUN"), 19);
    await(stats->loadDashboard());

    auto *hedef = new GunlukHedefProvider(nullptr, &run.client());
    HomepageBugunKartiDurumu card(&run.state(), stats, hedef, nullptr);
    // The spy is in place while the card still stands at 19, so a signal sent too early would be
    // counted as well.
    QSignalSpy konfeti(&card, &HomepageBugunKartiDurumu::konfetiIste);
    ASSERT_TRUE(waitUntil([&] { return !hedef->yukleniyor(); }));
    EXPECT_EQ(card.metin(), t.tzProgress(19, 20));
    EXPECT_EQ(card.renk(), QStringLiteral("default"));
    EXPECT_FALSE(card.ulasildi());

    // Replaces the 19 and does not add to it, which is why the text expected below says 21 of 20.
    bugunCalisti(uye.id, QStringLiteral("NOUN"), 21);
    await(stats->loadDashboard());
    EXPECT_TRUE(card.ulasildi());
    EXPECT_EQ(card.metin(), t.tzReached(21, 20));
    EXPECT_EQ(card.renk(), QStringLiteral("success"));
    EXPECT_EQ(card.ikon(), QStringLiteral("emoji_events"));
    // The card has seen the count go from 19 to 21, across the goal. The reload and the toggle
    // that follow leave the goal reached, and no second signal may come from them.
    EXPECT_EQ(konfeti.count(), 1);
    await(stats->loadDashboard());
    card.acKapa();
    EXPECT_EQ(konfeti.count(), 1) << "fires at most once per card";

    // A card made when the goal is already reached never fires.
    auto *hedef2 = new GunlukHedefProvider(nullptr, &run.client());
    // This card meets 21 of 20 from its start, so it sees no crossing, and a further load does not
    // create one.
    HomepageBugunKartiDurumu later(&run.state(), stats, hedef2, nullptr);
    QSignalSpy none(&later, &HomepageBugunKartiDurumu::konfetiIste);
    ASSERT_TRUE(waitUntil([&] { return !hedef2->yukleniyor(); }));
    await(stats->loadDashboard());
    EXPECT_TRUE(later.ulasildi());
    EXPECT_EQ(none.count(), 0);
}

// Guards against a passing wrong text as well as a wrong final one: a count of zero must not be
// named even while yesterday's figure is still being read.
TEST(HomepageState, TheTodayCardNamesYesterdaysCountOnlyWhenThereWasOne)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    const Uye uye = signInMember(run, QStringLiteral("home-yesterday"), QStringLiteral("Dün Yok"), QString());
    IstatistikProvider *stats = run.state().istatistikProvider();
    const AppLocalizations &t = texts(run);

    // Active today, nothing yesterday: never "0 questions yesterday", not even while it is read.
    bugunCalisti(uye.id, QStringLiteral("NOUN"), 5);
    await(stats->loadDashboard());
    {
        HomepageBugunKartiDurumu card(&run.state(), stats, new GunlukHedefProvider(nullptr, &run.client()), nullptr);
        // Collects the first text and then the text at each change, so a line that was visible
        // only for a moment is still found afterwards.
        QStringList lines{card.metin()};
        QObject::connect(&card, &HomepageBugunKartiDurumu::changed, &card, [&] { lines.append(card.metin()); });
        ASSERT_TRUE(waitUntil([&] { return card.metin() == t.bugunKartiAktif(); }));
        // Keeps the event loop running, so that a late answer still has the chance to change the
        // line before it is checked again.
        QTest::qWait(500);
        EXPECT_EQ(card.metin(), t.bugunKartiAktif());
        EXPECT_FALSE(lines.contains(t.bugunKartiDun(0))) << lines.join(u'|').toStdString();
    }

    // With answers yesterday the line names them.
    bugunCalisti(uye.id, QStringLiteral("VERB"), 3, 1);
    // A new card without another loadDashboard(): the row for yesterday was added after the last
    // load, so the card has to fetch that count itself.
    HomepageBugunKartiDurumu card(&run.state(), stats, new GunlukHedefProvider(nullptr, &run.client()), nullptr);
    EXPECT_TRUE(waitUntil([&] { return card.metin() == t.bugunKartiDun(3); })) << card.metin().toStdString();
}

// Checks the pair ortuldu() and yenidenGorundu(): only a return from being covered starts a
// reload, and during it the hero goes on showing the figures it has.
TEST(HomepageState, BackOnTopTheStatisticsAndMarksAreReadAgainWhileTheOldFiguresStay)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    const Uye uye = signInMember(run, QStringLiteral("home-again"), QStringLiteral("Geri Dönen"), QString());
    bugunCalisti(uye.id, QStringLiteral("NOUN"), 4);
    run.state().navigator()->setInitialRoute(QStringLiteral("/homepage"));
    IstatistikProvider *stats = run.state().istatistikProvider();

    HomepageController home(&run.state(), nullptr);
    home.baslat();
    ASSERT_TRUE(waitUntil([&] { return loadsSettled(run) && stats->yuklendi(); }, 15000));
    ASSERT_EQ(home.bugunSoru(), 4);
    EXPECT_TRUE(home.bugunRotalarListesi().isEmpty() || !home.bugunRotalarListesi().contains("/anlamdan_kelimeye_calisma"));

    // Shown again without a page in between: nothing is read.
    home.yenidenGorundu();
    EXPECT_FALSE(stats->yukleniyor());

    // A session on a page above answers more; back on top the figures are read again.
    home.ortuldu();
    // The 6 replaces the 4 answers stored earlier; with the 3 of kelime_bulma the new total is 9.
    bugunCalisti(uye.id, QStringLiteral("NOUN"), 6);
    bugunCalisti(uye.id, QStringLiteral("kelime_bulma"), 3);
    // What the hero would have shown at one notification.
    struct Gorulen
    {
        bool bekliyor;
        int bugun;
    };
    QList<Gorulen> gorulen;
    QObject::connect(&home, &HomepageController::heroChanged, &home,
                     [&] { gorulen.append({home.figurlerBekliyor(), home.bugunSoru()}); });
    home.yenidenGorundu();
    // Checked directly after the call, so the reload must have begun before yenidenGorundu()
    // returns.
    EXPECT_TRUE(stats->yukleniyor());
    ASSERT_TRUE(waitUntil([&] { return !stats->yukleniyor() && home.bugunSoru() == 9; }, 15000));
    // At each notification the total was either the old 4 or the new 9; a zero or a partial sum
    // would mean that the old figures were dropped before the new ones arrived.
    for (const Gorulen &g : gorulen) {
        EXPECT_FALSE(g.bekliyor) << "the figures never wait for the reload";
        EXPECT_TRUE(g.bugun == 4 || g.bugun == 9) << g.bugun;
    }
    EXPECT_TRUE(stats->yuklendi());
    // The marks are waited for separately, as they may follow later than the total.
    EXPECT_TRUE(waitUntil([&] { return home.bugunRotalarListesi().contains("/anlamdan_kelimeye_calisma"); }));

    // The page opened now carries the new marks.
    home.kategoriTap(QStringLiteral("kelime"));
    // The marks travel in the page's arguments, so they must be up to date before the tap.
    EXPECT_TRUE(run.state().navigator()->current()->arguments().toMap().value("bugunRotalar").toStringList().contains(
        QStringLiteral("/anlamdan_kelimeye_calisma")));
}

// The page is created for a guest and stays alive while the session changes beneath it. It has to
// notice the new member by itself, without new arguments.
TEST(HomepageState, ACategoryPageDropsItsGuestBandWhenTheGuestSignsIn)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    signInAsGuest(run);
    KategoriSayfasiController page(&run.state(), nullptr);
    page.setArguments(QVariantMap{{QStringLiteral("kategori"), QStringLiteral("ayarlar")}});
    ASSERT_TRUE(page.misafir());
    QSignalSpy changed(&page, &KategoriSayfasiController::changed);
    // Signs in on the same client and so replaces the guest session that the page refers to.
    signInMember(run, QStringLiteral("category-band"), QStringLiteral("Bant Kişi"), QStringLiteral("A1"));
    EXPECT_FALSE(page.misafir());
    // At least one notification is required; their exact number is not part of the rule.
    EXPECT_GE(changed.count(), 1);
}

// Taps unavailable cards in three places and expects the same from each: one message and no
// navigation.
TEST(HomepageState, CardsOfModulesNotBuiltYetSayTheyAreComingSoon)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    signInAsGuest(run);
    run.state().navigator()->setInitialRoute(QStringLiteral("/homepage"));
    Messenger *messenger = run.state().messenger();
    const QString message = texts(run).comingSoonMessage();

    HomepageController home(&run.state(), nullptr);
    KategoriSayfasiController page(&run.state(), nullptr);
    page.setArguments(QVariantMap{{QStringLiteral("kategori"), QStringLiteral("entegrasyon")}});
    MiniGramerHubController hub(&run.state(), nullptr);
    // Stays −1 when all cards of the hub have their screens; the hub's row is then left out.
    // Otherwise it is the position of the first card without one, the value that kartAc() is
    // given.
    int hubUnbuilt = -1;
    const QVariantList cards = hub.kartlar();
    for (int i = 0; i < cards.size() && hubUnbuilt < 0; ++i)
        if (!cards.at(i).toMap().value(QStringLiteral("kullanilabilir")).toBool())
            hubUnbuilt = i;

    // One tap per row. applies is worked out from what the build contains, so a row drops out once
    // its screen exists; the announced guide is tested in any build.
    const struct
    {
        const char *ad;
        std::function<void()> tap;
        bool applies;
    } rows[] = {
        {"a category without its screen", [&] { home.kategoriTap(QStringLiteral("lesen")); },
         !run.state().routes().contains(QStringLiteral("/lesen_calisma"))},
        {"an announced module", [&] { page.modulAc(QStringLiteral("/avusturya_rehberi")); }, true},
        {"a drill of the hub without its screen", [&] { hub.kartAc(hubUnbuilt); }, hubUnbuilt >= 0},
    };
    for (const auto &row : rows) {
        if (!row.applies)
            continue;
        // Hidden before the serial is read, so that neither an old message nor the hiding itself
        // can affect the comparison.
        messenger->hide();
        const int serial = messenger->serial();
        const int depth = run.state().navigator()->depth();
        row.tap();
        // The text alone could be left over from the row before; the serial going up by exactly
        // one proves a single new message for this tap.
        EXPECT_EQ(messenger->serial(), serial + 1) << row.ad;
        EXPECT_EQ(messenger->text(), message) << row.ad;
        EXPECT_EQ(run.state().navigator()->depth(), depth) << row.ad;
    }

    // A route of another category is still not opened from a page, and says nothing.
    const int serial = messenger->serial();
    page.modulAc(QStringLiteral("/istatistikler"));
    // An unchanged serial shows that the refused tap was silent, unlike the taps on announced or
    // unbuilt modules.
    EXPECT_EQ(messenger->serial(), serial);
}
