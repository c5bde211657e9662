// The settings, profile, help and licence screens in a running app: the interface language and
// the theme change everything at once, the today card's question leads to the goal band, a
// profile is edited and an account deleted into a fresh guest session. Screenshots in Turkish
// and Arabic go to the build's screenshot folder.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "features/profile/presentation/screens/profile_screen.h"
#include "core/services/messenger.h"
#include "shared/data/repositories/auth_repository.h"
#include "features/home/presentation/widgets/bugun_karti.h"
#include "shared/providers/gunluk_hedef_provider.h"
#include "shared/providers/profile_provider.h"
#include "platform/backend/auth_client.h"
#include "l10n/app_localizations_lookup.h"
#include "shared/providers/locale_provider.h"
#include "features/profile/presentation/screens/profile_screen.h"
#include "shared/presentation/sayi_metni.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace ui_test;
using testing_support::await;
using testing_support::waitUntil;

namespace {

// Types the text key by key into the focused item, as a learner would.
void typeInto(QWindow *window, const QString &text)
{
    // The events go to the window, which passes them to whichever item has the focus, so the
    // caller has to focus the field first. Key_unknown with the character as its text also works
    // for letters such as "ç" or "ü" that have no key code of their own on many layouts.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, c, Qt::NoModifier);
}

using ui_test::shotPath;

QString textOf(AppRun &run, const char *objectName)
{
    // A missing item gives an empty string, so a comparison with a real text fails with a readable
    // message and does not crash the run.
    QQuickItem *item = run.item(QString::fromLatin1(objectName));
    return item ? item->property("text").toString() : QString();
}

bool onRoute(AppRun &run, const QString &name)
{
    // While pages change there may be no current page or no route entry on it. Both cases count as
    // "not there", which lets the function be polled inside waitUntil.
    QQuickItem *page = run.currentPage();
    auto *entry = page ? page->property("routeEntry").value<RouteEntry *>() : nullptr;
    return entry && entry->name() == name;
}

} // namespace

TEST(SettingsScreen, TheInterfaceLanguageSwitchesTheWholeAppAtOnce)
{
    // The directory is shared by both runs below and is the only thing that passes from one to the
    // other. The inner blocks end the first app before the second one starts, so the second sees
    // what was stored and not what was in memory.
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path(), /*offline=*/true);
        await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
        // The settings are pushed on top of the homepage and not opened as the first page, because
        // the test later pops them and expects to find the homepage underneath.
        run.openOn(QStringLiteral("/homepage"));
        run.state().navigator()->pushNamed(QStringLiteral("/ayarlar"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("settingsScreen")));
        EXPECT_EQ(textOf(run, "profilBaslik"), texts(run).settings());
        EXPECT_FALSE(run.item(QStringLiteral("contentLanguageCard"))->isVisible()) << "only for a German interface";
        EXPECT_TRUE(run.item(QStringLiteral("language_tr"))->property("selected").toBool());

        run.click(run.waitForItem(QStringLiteral("language_de")));
        // The catalogue is waited for first; after that the title must already be the German one.
        // It is compared with a catalogue looked up separately, so the test does not compare the
        // app's text with itself.
        ASSERT_TRUE(waitUntil([&] { return run.state().catalogue()->languageCode() == QLatin1String("de"); }));
        const std::unique_ptr<AppLocalizations> de = lookupAppLocalizations(u"de");
        EXPECT_EQ(textOf(run, "profilBaslik"), de->settings());
        EXPECT_TRUE(run.item(QStringLiteral("language_de"))->property("selected").toBool());
        EXPECT_FALSE(run.item(QStringLiteral("language_tr"))->property("selected").toBool());
        ASSERT_TRUE(waitUntil([&] { return run.item(QStringLiteral("contentLanguageCard"))->isVisible(); }));
        // The entry for German must not exist at all, whereas the whole card is merely hidden for
        // other interface languages. That is why one check looks for a null item and the others
        // for visibility.
        EXPECT_EQ(run.item(QStringLiteral("content_de")), nullptr) << "German is no content language";
        EXPECT_TRUE(run.item(QStringLiteral("content_en"))->property("selected").toBool()) << "English without a choice";
        run.click(run.waitForItem(QStringLiteral("content_uk")));
        // The choice is awaited in the provider, because the step to Arabic below has to prove
        // that this same "uk" survives while its card is hidden.
        ASSERT_TRUE(waitUntil([&] { return run.state().localeProvider()->contentChoice() == QLatin1String("uk"); }));

        // The page below follows too, without being opened again.
        run.state().navigator()->pop();
        ASSERT_TRUE(run.waitForPage(QStringLiteral("homepage")));
        run.state().navigator()->pushNamed(QStringLiteral("/ayarlar"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("settingsScreen")));
        // Arabic covers two things at once: the layout turns from right to left, and the
        // content-language card, visible until now for German, has to disappear on the page that
        // is already open.
        run.click(run.waitForItem(QStringLiteral("language_ar")));
        ASSERT_TRUE(waitUntil([&] { return run.state().localeProvider()->rightToLeft(); }));
        EXPECT_TRUE(waitUntil([&] { return !run.item(QStringLiteral("contentLanguageCard"))->isVisible(); }))
            << "the content-language block is for a German interface only";
        EXPECT_EQ(run.state().localeProvider()->contentChoice(), QStringLiteral("uk")) << "the stored choice stays";
        QTest::qWait(100);
        EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("settings_ar"))));
    }
    // The choice is kept for the next start.
    {
        AppRun again(profile.path(), /*offline=*/true);
        again.openOn(QStringLiteral("/ayarlar"));
        ASSERT_TRUE(again.waitForPage(QStringLiteral("settingsScreen")));
        // No language is set in this run, so "ar" can only come from the profile directory. It was
        // the last of the three languages used in the first run.
        EXPECT_EQ(again.state().localeProvider()->languageCode(), QStringLiteral("ar"));
    }
    // The log is read after both apps have been destroyed, so warnings given while they shut down
    // count as well.
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(SettingsScreen, ThemeVersionAndTheTodayCardsQuestion)
{
    QTemporaryDir profile;
    testing_support::LogCapture log;
    {
        AppRun run(profile.path(), /*offline=*/true);
        await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
        run.openOn(QStringLiteral("/homepage"));

        // The today card's question opens the settings at the goal band.
        HomepageBugunKartiDurumu card(&run.state(), run.state().istatistikProvider(), new GunlukHedefProvider, nullptr);
        // The card's controller is called directly, without the card's view. It has to open the
        // settings and pass on the wish to land at the goal band.
        card.hedefAyarla();
        ASSERT_TRUE(run.waitForPage(QStringLiteral("settingsScreen")));
        QQuickItem *band = run.item(QStringLiteral("gunlukHedefBandi"));
        ASSERT_NE(band, nullptr);
        // The page can be current before the focus has moved, so the focus is waited for. Opening
        // the settings alone would not be enough: the band itself has to hold the active focus.
        ASSERT_TRUE(waitUntil([&] { return band->hasActiveFocus(); }));

        run.click(run.waitForItem(QStringLiteral("segment_2")));
        // Segment 2 is dark and segment 1 is light. The mode and the effective darkness are
        // checked separately, since the first is the user's choice and the second is what the
        // interface is drawn with.
        EXPECT_EQ(run.state().themeProvider()->themeMode(), ThemeProvider::ThemeMode::Dark);
        EXPECT_TRUE(run.state().themeProvider()->effectiveDark());
        // The same segment is clicked twice to show that the control selects and does not toggle:
        // a second click must not fall back to another mode.
        run.click(run.waitForItem(QStringLiteral("segment_2")));
        EXPECT_EQ(run.state().themeProvider()->themeMode(), ThemeProvider::ThemeMode::Dark) << "choosing it again changes nothing";
        run.click(run.waitForItem(QStringLiteral("segment_1")));
        EXPECT_EQ(run.state().themeProvider()->themeMode(), ThemeProvider::ThemeMode::Light);
        // Only the presence of a version is checked, so the test does not have to change with each
        // release.
        EXPECT_FALSE(run.item(QStringLiteral("versionRow"))->property("subtitle").toString().isEmpty());
        QTest::qWait(100);
        EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("settings_tr"))));

        // Licences: the sources, then the components with their installed licence texts.
        run.click(run.waitForItem(QStringLiteral("licensesRow")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("licenseScreen")));
        run.click(run.waitForItem(QStringLiteral("openSourceLicenses")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("openSourceLicensesScreen")));
        EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("licenses_tr"))));
        // The entries are named by their position, so component_0 is the first in the list. Its
        // text has to mention Qt, which ties the order of the components to this test.
        run.click(run.waitForItem(QStringLiteral("component_0")));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("licenseTextScreen")));
        EXPECT_TRUE(run.item(QStringLiteral("licenseText"))->property("text").toString().contains(QLatin1String("Qt")));

        run.state().navigator()->pushNamed(QStringLiteral("/yardim"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("helpScreen")));
        EXPECT_FALSE(run.item(QStringLiteral("ttsHelpBody"))->isVisible());
        run.click(run.waitForItem(QStringLiteral("ttsHelpEntry")));
        // The body is checked right after the click, without waiting, so it has to become visible
        // while the click is handled. The pause that follows serves the screenshot.
        EXPECT_TRUE(run.item(QStringLiteral("ttsHelpBody"))->isVisible());
        QTest::qWait(250);
        EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("help_tr"))));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(ProfileScreen, AGuestIsInvitedAndHasNoAccountSection)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    // Declared after the app, this object is destroyed before it, so the app is still alive when
    // its destructor runs. Swapping the two lines would reverse that order.
    const WritesSettled settled;
    signInAsGuest(run);
    run.openOn(QStringLiteral("/profil"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("profileScreen")));
    // The invitation gets up to eight seconds because the profile is loaded from the backend
    // first. The two items below exist for a guest too and are only hidden, so isVisible is asked
    // and not their absence.
    ASSERT_NE(run.waitForItem(QStringLiteral("profilMisafirKarti"), 8000), nullptr);
    EXPECT_FALSE(run.item(QStringLiteral("profilHesap"))->isVisible());
    EXPECT_FALSE(run.item(QStringLiteral("profilHata"))->isVisible());
}

TEST(ProfileScreen, EditSaveAndDeleteTheAccountIntoAFreshGuestSession)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("profilekran"));
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
    ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
    // The id is kept now because the session is replaced after the deletion. The later checks need
    // the old id to show that the new guest is someone else and that the old rows are gone.
    const QString id = run.client().auth()->currentUser()->id;
    run.openOn(QStringLiteral("/homepage"));
    run.state().navigator()->pushNamed(QStringLiteral("/profil"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("profileScreen")));
    ASSERT_NE(run.waitForItem(QStringLiteral("profilBaslikKutusu"), 8000), nullptr);
    EXPECT_FALSE(run.item(QStringLiteral("profilMisafirKarti"))->isVisible());
    EXPECT_FALSE(run.item(QStringLiteral("profilKullaniciAdiSatiri"))->isVisible()) << "no user name yet";

    run.click(run.waitForItem(QStringLiteral("profilDuzenle")));
    // The values are set through the provider and not typed, which keeps this test on saving and
    // deleting. Typing into the form has its own test further down.
    ProfileProvider *p = run.state().get<ProfileProvider>();
    ASSERT_TRUE(p->duzenlemeModu());
    p->setEditFullName(QStringLiteral("Deniz Kaya"));
    p->setEditCurrentLevelText(QStringLiteral("A2"));
    run.click(run.waitForItem(QStringLiteral("profilKaydet")));
    // Both conditions are needed. Leaving the edit mode shows that the save was accepted, and the
    // end of saving shows that nothing is still under way; a refused save keeps the form open and
    // lets this wait run out.
    ASSERT_TRUE(waitUntil([&] { return !p->duzenlemeModu() && !p->isSaving(); }, 8000));
    // The row is read directly from the database, past the app's own copy. Joining with || gives
    // null as soon as one part is null, so the text matches only when both the name and the level
    // were stored.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select full_name || ' ' || current_level from kullanicilar where id = '%1'").arg(id)),
              QStringLiteral("Deniz Kaya A2"));
    ASSERT_TRUE(waitUntil([&] { return textOf(run, "profilAd") == QLatin1String("Deniz Kaya"); }));
    QTest::qWait(100);
    EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("profile_tr"))));

    // Deletion: the confirmation, then the sheet that wants the registered address.
    run.click(run.waitForItem(QStringLiteral("profilHesabiSil")));
    run.click(run.waitForItem(QStringLiteral("confirmationConfirm")));
    QQuickItem *button = run.waitForItem(QStringLiteral("deleteAccountButton"));
    ASSERT_NE(button, nullptr);
    // The button is found and asserted once, then the same pointer is watched through three
    // states: disabled with nothing typed, disabled with a wrong address, enabled with the right
    // one.
    EXPECT_FALSE(button->isEnabled()) << "nothing typed yet";
    QQuickItem *field = run.waitForItem(QStringLiteral("deleteEmailField"));
    field->forceActiveFocus();
    typeInto(run.window(), QStringLiteral("wrong@example.org"));
    ASSERT_TRUE(waitUntil([&] { return run.item(QStringLiteral("deleteEmailMismatch"))->isVisible(); }));
    EXPECT_FALSE(button->isEnabled());
    field->setProperty("text", QString());
    typeInto(run.window(), QStringLiteral(" ") + email.toUpper());
    ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }));
    run.click(button);

    // Deleting the account, ending its session, starting a guest session and going to the homepage
    // all fall into this wait, hence the longer limit.
    ASSERT_TRUE(waitUntil([&] { return onRoute(run, QStringLiteral("/homepage")); }, 15000));
    // The user is optional, so its presence is asserted before it is dereferenced. A guest with a
    // different id proves a new session; the old account merely marked as anonymous would fail the
    // comparison of the ids.
    ASSERT_TRUE(run.client().auth()->currentUser().has_value());
    EXPECT_TRUE(run.client().auth()->currentUser()->isAnonymous);
    EXPECT_NE(run.client().auth()->currentUser()->id, id);
    // Both tables are counted, because the sign-in record and the profile row are separate and
    // removing one does not by itself show that the other is gone.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from auth.users where id = '%1'").arg(id)),
              QStringLiteral("0"));
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from kullanicilar where id = '%1'").arg(id)),
              QStringLiteral("0"));
}

// The edit form reads the way the interface does: a field's icon leads it (at the left in Turkish,
// at the right in Arabic) and stands beside the typed text, not over it; the dice that suggests a
// user name follows its field.
// The join date in the language's own order, with the plain digits every other figure of the
// interface has, Arabic too.
TEST(ProfileScreen, TheJoinDateWritesTheDigitsOfTheRestOfTheInterface)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("profiltarih"));
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
    run.openOn(QStringLiteral("/homepage"));
    run.state().navigator()->pushNamed(QStringLiteral("/profil"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("profileScreen")));
    auto *ctrl = run.currentPage()->findChild<ProfileScreenController *>();
    ASSERT_NE(ctrl, nullptr);
    // The controller exists before the profile has arrived, and its date is empty until then.
    // Waiting for a text here also ensures that profile() may be dereferenced on the next line.
    ASSERT_TRUE(waitUntil([&] { return !ctrl->joinDate().isEmpty(); }, 8000));
    // The day is taken in local time, as the learner sees it: an account made at 22:30 UTC belongs
    // to the next day in a zone three hours ahead. Using the UTC date would make the comparison
    // fail around midnight.
    const QDate created = run.state().get<ProfileProvider>()->profile()->createdAt.toLocalTime().date();
    // The two ranges are the Arabic-Indic digits and their extended forms used for Persian and
    // Urdu. A locale-aware date format may produce them for Arabic, and the date must contain
    // none.
    const QRegularExpression ownDigits(QStringLiteral("[\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]"));
    for (const QString &language : {QStringLiteral("tr"), QStringLiteral("en"), QStringLiteral("ar")}) {
        SCOPED_TRACE(language.toStdString());
        await(run.state().localeProvider()->setLocale(AppLocale{language, {}}));
        QTest::qWait(100);
        const auto texts = lookupAppLocalizations(language);
        // The same controller is asked after each change of language, so the date has to be
        // rebuilt without opening the page again. The expected text is made with a catalogue
        // looked up for that language.
        EXPECT_EQ(ctrl->joinDate(), sayi::kisaTarih(created, texts.get()));
        EXPECT_FALSE(ctrl->joinDate().contains(ownDigits)) << ctrl->joinDate().toStdString();
        EXPECT_TRUE(ctrl->joinDate().contains(QString::number(created.day()))) << ctrl->joinDate().toStdString();
    }
    await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
}

TEST(ProfileScreen, TheEditFormsIconsLeadTheirFieldsInEitherDirection)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("profilyon"));
    QTemporaryDir profile;
    AppRun run(profile.path());
    const WritesSettled settled;
    ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
    run.openOn(QStringLiteral("/homepage"));
    run.state().navigator()->pushNamed(QStringLiteral("/profil"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("profileScreen")));
    run.click(run.waitForItem(QStringLiteral("profilDuzenle"), 8000));
    ASSERT_TRUE(run.state().get<ProfileProvider>()->duzenlemeModu());
    for (const QString &language : {QStringLiteral("tr"), QStringLiteral("ar")}) {
        SCOPED_TRACE(language.toStdString());
        const bool rtl = language == QLatin1String("ar");
        await(run.state().localeProvider()->setLocale(AppLocale{language, {}}));
        QTest::qWait(300);
        for (const char *name : {"profilAdAlani", "profilEpostaAlani", "profilKullaniciAdiAlani"}) {
            // The named item is the whole edit field; the input inside it is called "alan".
            // value(0) gives null for an empty list, so a field without a visible input fails at
            // the assertion and does not crash.
            QQuickItem *field = ui_test::visibleItems(run.waitForItem(QLatin1String(name)), QStringLiteral("alan")).value(0);
            ASSERT_NE(field, nullptr) << name;
            QQuickItem *icon = nullptr;
            for (QQuickItem *child : field->childItems()) {
                // The icon has no name of its own to search for and is recognised by having the
                // flipInRtl property, which other children of the field are expected not to have.
                if (child->metaObject()->indexOfProperty("flipInRtl") >= 0)
                    icon = child;
            }
            ASSERT_NE(icon, nullptr) << name;
            const QRectF box = ui_test::sceneRect(field);
            const QRectF mark = ui_test::sceneRect(icon);
            // The icon within the padding on the field's leading side, where no text is drawn.
            const double start = rtl ? box.right() - field->property("rightPadding").toDouble()
                                     : box.left() + field->property("leftPadding").toDouble();
            // With a field from 100 to 400 and a leading padding of 48, the icon must end by 148
            // in Turkish and begin at 352 or later in Arabic. The half pixel allows for rounding.
            if (rtl)
                EXPECT_GE(mark.left(), start - 0.5) << name;
            else
                EXPECT_LE(mark.right(), start + 0.5) << name;
            // The centres are compared as well, because the edge test alone does not say which
            // half of the field the icon is in: right of the middle must be true exactly for
            // Arabic.
            EXPECT_EQ(mark.center().x() > box.center().x(), rtl) << name;
        }
        const QRectF user = ui_test::sceneRect(run.item(QStringLiteral("profilKullaniciAdiAlani")));
        const QRectF dice = ui_test::sceneRect(run.item(QStringLiteral("profilKullaniciAdiOner")));
        // One comparison covers both directions: the dice must be left of the field's centre in
        // Arabic and not left of it in Turkish.
        EXPECT_EQ(dice.center().x() < user.center().x(), rtl) << "the dice after its field";
        if (rtl)
            EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("profile_edit_ar"))));
    }
    await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
}

namespace {

/** The text field inside the profile's edit field \a objectName. */
QQuickItem *inputOf(AppRun &run, const char *objectName)
{
    // The inputs of all edit fields share the name "alan", so the search has to start from the
    // outer field. Looking for "alan" in the whole window could return another field's input.
    QQuickItem *field = run.waitForItem(QString::fromLatin1(objectName));
    return field ? field->findChild<QQuickItem *>(QStringLiteral("alan")) : nullptr;
}

/** Replaces what the field holds by typing, as a learner would. */
void retype(AppRun &run, const char *objectName, const QString &text)
{
    QQuickItem *input = inputOf(run, objectName);
    // A failing assertion leaves only this helper, not the test that called it, so the caller goes
    // on and reports its own failures afterwards.
    ASSERT_NE(input, nullptr) << objectName;
    input->forceActiveFocus();
    // The old content is selected and deleted by keys and not by setting the property, so the form
    // goes through the same events as with a real user. An empty text simply leaves the field
    // empty.
    QTest::keySequence(run.window(), QKeySequence::SelectAll);
    QTest::keyClick(run.window(), Qt::Key_Backspace);
    typeInto(run.window(), text);
}

/** Every text shown in the window's items, joined. */
QString shownTexts(QQuickItem *root)
{
    QString all;
    // A hidden item ends the descent, so texts in closed parts of the page are not collected. Only
    // string properties count, and each text ends with a line break so that neighbouring texts
    // cannot join into a word that is not on the screen.
    if (root->isVisible()) {
        const QVariant text = root->property("text");
        if (text.typeId() == QMetaType::QString)
            all += text.toString() + QLatin1Char('\n');
        for (QQuickItem *child : root->childItems())
            all += shownTexts(child);
    }
    return all;
}

} // namespace

TEST(ProfileScreen, ARefusedSaveKeepsTheFormAndEveryTypedFieldAndNamesTheReasonAtItsField)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("profilred"));
    QTemporaryDir profile;
    testing_support::LogCapture log;
    AppRun run(profile.path());
    const WritesSettled settled;
    await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
    ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
    const QString id = run.client().auth()->currentUser()->id;
    run.openOn(QStringLiteral("/homepage"));
    run.state().navigator()->pushNamed(QStringLiteral("/profil"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("profileScreen")));
    ASSERT_NE(run.waitForItem(QStringLiteral("profilBaslikKutusu"), 8000), nullptr);
    run.click(run.waitForItem(QStringLiteral("profilDuzenle")));
    ProfileProvider *p = run.state().get<ProfileProvider>();
    ASSERT_TRUE(waitUntil([&] { return p->duzenlemeModu(); }));
    const AppLocalizations &t = texts(run);
    // Both helpers look the item up again at each call, so they read the present state of the form
    // after a save and hold no pointer that a rebuilt view could leave behind.
    const auto fieldError = [&](const char *name) { return run.item(QString::fromLatin1(name))->property("error").toString(); };
    const auto fieldText = [&](const char *name) { return inputOf(run, name)->property("text").toString(); };

    // Each refusal the save can meet: the user name's pattern, the reserved names, the stricter
    // address check. The form stays with every typed field, the reason stands at its field and in
    // the snack bar, and no failure's own text is shown.
    struct Case
    {
        const char *name;
        const char *email;
        const char *field;
        QString reason;
    } cases[] = {
        {"ab", nullptr, "profilKullaniciAdiAlani", *t.text(u"kullaniciAdiGecersiz")},
        {"admin", nullptr, "profilKullaniciAdiAlani", *t.text(u"kullaniciAdiAyrilmis")},
        {"deniz_k", "deniz@example", "profilEpostaAlani", *t.text(u"emailInvalid")},
    };
    // The passes build on one another: the form is opened once, and a refusal has to leave it open
    // for the next row. If one pass lost the form, the following ones would fail as well.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        retype(run, "profilAdAlani", QStringLiteral("Deniz Kaya"));
        retype(run, "profilKullaniciAdiAlani", QString::fromLatin1(c.name));
        retype(run, "profilDilAlani", QStringLiteral("Türkçe"));
        if (c.email)
            retype(run, "profilEpostaAlani", QString::fromLatin1(c.email));
        // The address is read back from the field, because the first two rows do not type one. The
        // comparison after the save then holds for the registered address and for the typed one.
        const QString typedEmail = fieldText("profilEpostaAlani");
        run.click(run.waitForItem(QStringLiteral("profilKaydet")));
        ASSERT_TRUE(waitUntil([&] { return run.state().messenger()->isVisible() && !p->isSaving(); }, 8000));
        EXPECT_EQ(run.state().messenger()->text(), c.reason);
        QTest::qWait(50);
        EXPECT_FALSE(run.item(QStringLiteral("profilHata"))->isVisible()) << "the form stays";
        EXPECT_TRUE(run.item(QStringLiteral("profilKisisel"))->isVisible());
        EXPECT_TRUE(p->duzenlemeModu());
        EXPECT_EQ(fieldText("profilAdAlani"), QStringLiteral("Deniz Kaya"));
        EXPECT_EQ(fieldText("profilKullaniciAdiAlani"), QString::fromLatin1(c.name));
        EXPECT_EQ(fieldText("profilDilAlani"), QStringLiteral("Türkçe"));
        EXPECT_EQ(fieldText("profilEpostaAlani"), typedEmail);
        EXPECT_EQ(fieldError(c.field), c.reason);
        // The reason may stand at one field only. The names are compared with qstrcmp, since
        // comparing the pointers would test the addresses of the literals and not their
        // characters.
        for (const char *other : {"profilAdAlani", "profilKullaniciAdiAlani", "profilEpostaAlani", "profilDilAlani"}) {
            if (qstrcmp(other, c.field) != 0)
                EXPECT_EQ(fieldError(other), QString()) << other;
        }
        // The whole window is searched, not just the form. "Exception" would reveal a failure's
        // raw prefix and "kullaniciAdi" one of the keys, such as kullaniciAdiGecersiz, shown in
        // place of its translation.
        const QString shown = shownTexts(run.window()->contentItem());
        EXPECT_FALSE(shown.contains(QLatin1String("Exception"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QLatin1String("kullaniciAdi"))) << shown.toStdString();
        if (qstrcmp(c.name, "ab") == 0) {
            QTest::qWait(100);
            EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("profile_refused_tr"))));
        }
        // Typing on in the refused field takes its reason away.
        inputOf(run, c.field)->forceActiveFocus();
        // A real key press is used, so "ab" becomes "abx" and the form's own handling of an edit
        // has to clear the error. The next row, or the save after the loop, replaces the name
        // again.
        typeInto(run.window(), QStringLiteral("x"));
        EXPECT_TRUE(waitUntil([&] { return fieldError(c.field).isEmpty(); }));
        // The registered address is put back after the row that spoiled it; otherwise the last
        // save below would be refused for the address and not accepted for the name.
        if (c.email)
            retype(run, "profilEpostaAlani", email);
    }

    // A name that passes is saved, with everything typed before.
    retype(run, "profilKullaniciAdiAlani", QStringLiteral("deniz_k%1").arg(QRandomGenerator::global()->bounded(100000)));
    // The number at the end is random, so that repeated runs do not ask for a name that is already
    // taken. With at most five digits the name stays at twelve characters or fewer, well within
    // the pattern. It is read back here for the database check.
    const QString name = fieldText("profilKullaniciAdiAlani");
    run.click(run.waitForItem(QStringLiteral("profilKaydet")));
    ASSERT_TRUE(waitUntil([&] { return !p->duzenlemeModu() && !p->isSaving(); }, 8000)) << p->errorMessage().toStdString();
    // Besides the new name, the row has to hold the full name and the language typed during the
    // refused attempts. This shows that the refusals lost nothing between the form and the save.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select full_name || ' ' || kullanici_adi || ' ' || native_language "
                                                      "from kullanicilar where id = '%1'").arg(id)),
              QStringLiteral("Deniz Kaya %1 Türkçe").arg(name));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(ProfileScreen, ThePictureChooserOpensAndACancelChangesNothing)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("profilresim"));
    QTemporaryDir profile;
    testing_support::LogCapture log;
    AppRun run(profile.path());
    const WritesSettled settled;
    await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
    ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
    const QString id = run.client().auth()->currentUser()->id;
    run.openOn(QStringLiteral("/homepage"));
    run.state().navigator()->pushNamed(QStringLiteral("/profil"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("profileScreen")));
    ASSERT_NE(run.waitForItem(QStringLiteral("profilBaslikKutusu"), 8000), nullptr);

    // Profil → the camera badge → "Galeriden Seç": the chooser opens in the window.
    run.click(run.waitForItem(QStringLiteral("profilAvatar")));
    run.click(run.waitForItem(QStringLiteral("fotoGaleri")));
    // The chooser is looked up as a QObject below the page, since a dialog need not be a visual
    // item. There is no wait for it, so it has to exist once the click has been handled; only its
    // becoming visible is polled.
    QObject *dialog = run.currentPage()->findChild<QObject *>(QStringLiteral("profilResimDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->property("visible").toBool(); })) << "the chooser did not open";
    QTest::qWait(200);
    EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("profile_picture_chooser"))));

    // Escape cancels it: no picture, no message, the profile as it was.
    QTest::keyClick(run.window(), Qt::Key_Escape);
    // The pointer is still read after the dialog has closed, so cancelling must hide the chooser
    // and not destroy it.
    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); })) << "Escape did not close the chooser";
    // That something does not happen cannot be waited for, so a short pause gives a late message
    // or an upload the chance to appear before the checks.
    QTest::qWait(200);
    EXPECT_FALSE(run.state().messenger()->isVisible());
    EXPECT_FALSE(run.state().get<ProfileProvider>()->isSaving());
    EXPECT_TRUE(run.item(QStringLiteral("profilBaslikKutusu"))->isVisible());
    // Uploads lie under a folder named after the user's id, so the count covers this account only.
    // arg() replaces %1 and leaves the single percent sign, which SQL reads as its wildcard.
    EXPECT_EQ(backend_test::adminValue(QStringLiteral("select count(*) from storage.objects where bucket_id = 'avatars' "
                                                      "and name like '%1/%'").arg(id)),
              QStringLiteral("0"));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

// Where the picture chooser cannot be made (its dialog's view does not load in the engine, or there
// is no engine: the case here, a screen's controller made outside the view), the learner is told
// so after "Galeriden Seç", no chooser is asked for, and the app goes on.
TEST(ProfileScreen, WhereThePictureChooserCannotBeMadeTheLearnerIsToldAndTheAppGoesOn)
{
    REQUIRE_TEST_DATABASE();
    const QString email = makeAccount(QStringLiteral("profilsecici"));
    QTemporaryDir profile;
    testing_support::LogCapture log;
    AppRun run(profile.path());
    const WritesSettled settled;
    await(run.state().localeProvider()->setLocale(AppLocale{QStringLiteral("tr"), {}}));
    ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
    run.openOn(QStringLiteral("/homepage"));
    run.state().navigator()->pushNamed(QStringLiteral("/profil"));
    ASSERT_TRUE(run.waitForPage(QStringLiteral("profileScreen")));
    ASSERT_NE(run.waitForItem(QStringLiteral("profilBaslikKutusu"), 8000), nullptr);

    // The second controller shares the running app's state, so its sheet and its message appear in
    // the same window, but it was not created by the view and thus has no engine to make a chooser
    // with.
    ProfileScreenController outside(&run.state(), nullptr);
    int asked = 0;
    // pickImage is the signal that asks for the chooser. Counting it shows later that the failure
    // was noticed before the request and not after it.
    QObject::connect(&outside, &ProfileScreenController::pickImage, &outside, [&] { ++asked; });
    outside.changePhoto();
    run.click(run.waitForItem(QStringLiteral("fotoGaleri")));
    ASSERT_TRUE(waitUntil([&] { return run.state().messenger()->isVisible(); }, 5000)) << "the learner is told";
    EXPECT_EQ(run.state().messenger()->kind(), Messenger::Error);
    // The text is compared with the catalogue's own entry, so the learner gets a translated
    // sentence and not a technical message.
    EXPECT_EQ(run.state().messenger()->text(), *texts(run).text(u"photoPickerUnavailable"));
    QTest::qWait(200);
    EXPECT_EQ(asked, 0) << "no chooser is asked for";
    // The sheet with the choice of source must have closed too. Left open, it would lie over the
    // page and get in the way of the clicks that follow.
    EXPECT_EQ(run.state().popups()->openCount(), 0);

    // The app goes on: the profile is edited as before, and its own chooser still opens.
    EXPECT_TRUE(onRoute(run, QStringLiteral("/profil")));
    run.click(run.waitForItem(QStringLiteral("profilDuzenle")));
    ASSERT_TRUE(waitUntil([&] { return run.state().get<ProfileProvider>()->duzenlemeModu(); }));
    EXPECT_TRUE(run.item(QStringLiteral("profilKaydet"))->isVisible());
    run.click(run.waitForItem(QStringLiteral("profilAvatar")));
    run.click(run.waitForItem(QStringLiteral("fotoGaleri")));
    // This is the chooser of the page's own controller. That it opens shows that the failure of
    // the outside controller was not remembered anywhere in the shared state.
    QObject *dialog = run.currentPage()->findChild<QObject *>(QStringLiteral("profilResimDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->property("visible").toBool(); })) << "the chooser did not open";
    QTest::keyClick(run.window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

// A square picture is cut to the avatar's circle: at each of the four corners of its square the
// header shows, in either direction of the interface.
TEST(ProfileScreen, TheAvatarsPictureStaysInsideItsCircle)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir pictures;
    const QString picturePath = pictures.filePath(QStringLiteral("kare.png"));
    // A plain, full green makes the picture easy to tell from the header around it. Its corners
    // are as green as its middle, so any corner that is not cut shows up at once.
    QImage square(240, 240, QImage::Format_RGB32);
    square.fill(QColor(0, 255, 0));
    ASSERT_TRUE(square.save(picturePath));
    // The limits leave room for the small colour changes of scaling and drawing, while a blend
    // with the header at the circle's edge may fall on either side. The samples below therefore
    // keep six units away from the edge.
    const auto isPicture = [](const QColor &c) { return c.green() > 200 && c.red() < 90 && c.blue() < 90; };
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 10 && std::abs(a.green() - b.green()) <= 10 && std::abs(a.blue() - b.blue()) <= 10;
    };
    const auto name = [](const QColor &c) { return c.name().toStdString(); };

    for (const char *language : {"tr", "ar"}) {
        SCOPED_TRACE(language);
        const QString email = makeAccount(QStringLiteral("profilyuvarlak"));
        QTemporaryDir profile;
        testing_support::LogCapture log;
        AppRun run(profile.path());
        const WritesSettled settled;
        await(run.state().localeProvider()->setLocale(AppLocale{QString::fromLatin1(language), {}}));
        ASSERT_TRUE(await(AuthRepository(&run.client()).signIn(email, kPassword)).isSuccess);
        // The address is written straight into the row before the profile is opened, which leaves
        // the upload out of this test. Passing both values in one arg() call keeps a percent sign
        // inside the URL from being taken for a place marker.
        backend_test::adminExec(QStringLiteral("update kullanicilar set profile_picture_url = '%1' where id = '%2'")
                                    .arg(QUrl::fromLocalFile(picturePath).toString(), run.client().auth()->currentUser()->id));
        run.openOn(QStringLiteral("/homepage"));
        run.state().navigator()->pushNamed(QStringLiteral("/profil"));
        ASSERT_TRUE(run.waitForPage(QStringLiteral("profileScreen")));
        ASSERT_NE(run.waitForItem(QStringLiteral("profilBaslikKutusu"), 8000), nullptr);
        QQuickItem *picture = run.waitForItem(QStringLiteral("profilAvatarResmi"));
        ASSERT_NE(picture, nullptr);
        // Read and drawn (an Image would say so by its status).
        ASSERT_TRUE(waitUntil([&] { return picture->property("ready").toBool() || picture->property("status").toInt() == 1; }, 8000))
            << "the picture is shown";
        QTest::qWait(200);
        EXPECT_TRUE(run.screenshot(shotPath(QStringLiteral("profile_avatar_%1").arg(QLatin1String(language)))));

        const QImage shot = run.window()->grabWindow();
        const qreal dpr = shot.devicePixelRatio();
        // The grabbed image is in device pixels while the scene uses logical ones. At a ratio of 2
        // the scene point (100, 50) is read at pixel (200, 100); without the factor the samples
        // would miss the avatar on such a screen.
        const auto at = [&](QPointF p) { return shot.pixelColor((p * dpr).toPoint()); };
        const QRectF box = sceneRect(picture);
        const QPointF centre = box.center();
        const qreal r = std::min(box.width(), box.height()) / 2;
        // The samples need a minimum size. A point at r + 6 on the diagonal is about 0.71 · (r +
        // 6) from the centre on each axis and lies inside the square only if r is above roughly
        // 14.5. With a smaller picture it would miss the corner that has to be cut.
        ASSERT_GT(r, 20);
        EXPECT_TRUE(isPicture(at(centre))) << name(at(centre));

        // (-1, -1) is the top left; the camera badge covers the bottom right.
        for (const QPointF d : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
            SCOPED_TRACE(testing::Message() << "corner " << d.x() << "," << d.y());
            // Dividing by the root of two gives a step of length one. With r = 48 the inner sample
            // is 42 from the centre, about 29.7 on each axis, and the outer one 54, about 38.2,
            // still inside the square that reaches to 48.
            const QPointF diagonal = d / std::sqrt(2.0);
            const QPointF inside = centre + diagonal * (r - 6);
            if (d.x() < 0 || d.y() < 0)
                EXPECT_TRUE(isPicture(at(inside))) << "inside the circle: " << name(at(inside));
            // The right and bottom edges of a rectangle lie just past its last pixel. For a box
            // from 0 to 96 the samples are 2 and 93, both two pixels in from the first pixel 0 and
            // the last pixel 95.
            const QPointF corner(d.x() < 0 ? box.left() + 2 : box.right() - 3, d.y() < 0 ? box.top() + 2 : box.bottom() - 3);
            const QPointF outside = centre + diagonal * (r + 6);
            for (const QPointF p : {corner, outside})
                EXPECT_FALSE(isPicture(at(p))) << "outside the circle at " << p.x() << "," << p.y() << ": " << name(at(p));
            // For this corner the badge may be what is drawn, so it only has to be free of the
            // picture's green. Comparing it with the header would fail on the badge's colour.
            if (d.x() > 0 && d.y() > 0)
                continue;
            // Outside the circle the header shows as it does beside the square.
            const QPointF beside(d.x() < 0 ? box.left() - 4 : box.right() + 4, outside.y());
            // Both points have the same height, so a header whose colour changes from top to
            // bottom does not disturb the comparison. It also catches a corner filled with some
            // other colour, which the test for green alone would let through.
            EXPECT_TRUE(near(at(outside), at(beside))) << name(at(outside)) << " beside " << name(at(beside));
        }
        EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
    }
}
