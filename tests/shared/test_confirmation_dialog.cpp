/*
 * Exercises the confirmation dialog at two levels. The fixture tests open it in a real window,
 * find its items by object name, press buttons or keys and read texts and colours back; the later
 * tests answer a bare popup host's request directly, with no view at all. In both, the answer has
 * three states: true for confirm, false for cancel and no value for a dismissal. A started dialog
 * runs on while the test goes on, so a test first acts on it, then waits for the pending result to
 * be done before reading it. Tests that open several dialogs in one window also wait for the old
 * one to go.
 */
#include "root_view_fixture.h"
#include "core/theme/app_theme.h"
#include "shared/presentation/widgets/dialogs/confirmation_dialog.h"

#include <QTimer>

using testing_support::Pending;

namespace {

class ConfirmationDialogTest : public RootViewFixture
{
protected:
    // Starts the dialog without waiting for its answer, so that the test can click in it
    // meanwhile. Keep the returned object until the dialog has ended: its done and value fields
    // are the only way to the outcome.
    std::unique_ptr<Pending<std::optional<bool>>> ask(ConfirmationDialog::Options options = {})
    {
        return testing_support::start(ConfirmationDialog::show(
            *app->popups(), QStringLiteral("Bu liste silinsin mi?"), QStringLiteral("Listeyi sil"), options));
    }

    QString textOf(const char *objectName)
    {
        // A missing label gives an empty string, so the caller's comparison fails with a readable
        // message instead of crashing.
        QObject *label = find<QQuickItem>(QString::fromLatin1(objectName), false);
        return label ? label->property("text").toString() : QString();
    }

    // The label is the button's contentItem, and it carries the text colour. The button must
    // already be there, as the result of the lookup is used unchecked.
    QQuickItem *confirmLabel() { return find(QStringLiteral("confirmationConfirm"))->property("contentItem").value<QQuickItem *>(); }

    /** The text colour of a label, or of a button's label when \a button. */
    QColor textColourOf(const char *objectName, bool button = false)
    {
        // An item that isn't found gives an invalid QColor, which equals no theme colour.
        QQuickItem *item = find(QString::fromLatin1(objectName), false);
        if (item && button)
            item = item->property("contentItem").value<QQuickItem *>();
        return item ? item->property("color").value<QColor>() : QColor();
    }
};

} // namespace

TEST_F(ConfirmationDialogTest, ConfirmGivesTrue)
{
    startRoot();
    // The options are, in order, the confirm text, whether the action is destructive, and the icon
    // name; an empty name shows no icon.
    auto pending = ask({QStringLiteral("Sil"), false, {}});
    EXPECT_EQ(textOf("confirmationTitle"), QStringLiteral("Listeyi sil"));
    EXPECT_EQ(textOf("confirmationMessage"), QStringLiteral("Bu liste silinsin mi?"));
    EXPECT_EQ(textOf("confirmationConfirm"), QStringLiteral("Sil"));
    // Without an icon the item still exists in the view and is only hidden, so it is looked up and
    // asked for its visibility.
    EXPECT_FALSE(find(QStringLiteral("confirmationIcon"), false)->isVisible());
    click(find(QStringLiteral("confirmationConfirm")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
    // The outer optional says that the dialog has ended, the inner one holds the answer. A
    // dismissal would be a set outer value with an empty inner one.
    EXPECT_EQ(pending->value, std::optional<std::optional<bool>>(true));
    // The answer can arrive before the host has let go of the popup, so the count is waited for
    // rather than read once.
    EXPECT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));
}

TEST_F(ConfirmationDialogTest, CancelGivesFalse)
{
    startRoot();
    auto pending = ask();
    // The toolkit's own labels without confirmText, in the interface language (Turkish here).
    EXPECT_EQ(textOf("confirmationConfirm"), QStringLiteral("Tamam"));
    EXPECT_EQ(textOf("confirmationCancel"), QStringLiteral("İptal"));
    click(find(QStringLiteral("confirmationCancel")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
    EXPECT_EQ(pending->value, std::optional<std::optional<bool>>(false));
}

TEST_F(ConfirmationDialogTest, DismissingGivesNothing)
{
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "tap outside");
        // Both ways share one window, so only the first round starts the view.
        if (!window)
            startRoot();
        auto pending = ask();
        // The dialog has to be on screen before the key or the tap is sent, or the input would
        // reach the page behind it.
        QQuickItem *confirm = find(QStringLiteral("confirmationConfirm"));
        ASSERT_NE(confirm, nullptr);
        if (byEscape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }));
        // Checked first, because an empty outer value would mean that no result came at all, not
        // that the dialog was dismissed.
        ASSERT_TRUE(pending->value.has_value());
        EXPECT_EQ(*pending->value, std::nullopt);
        ASSERT_TRUE(testing_support::waitUntil([&] { return app->popups()->openCount() == 0; }));
        // The closed dialog's items can outlive the open count. Without this wait the next round's
        // lookup could return the old button. The result isn't checked, as this only tidies up
        // between rounds.
        testing_support::waitUntil([&] { return !window->findChild<QQuickItem *>(QStringLiteral("confirmationConfirm")); });
    }
}

TEST_F(ConfirmationDialogTest, ColoursComeFromTheThemeInLightAndDark)
{
    startRoot();
    for (const auto mode : {ThemeProvider::ThemeMode::Light, ThemeProvider::ThemeMode::Dark}) {
        const bool dark = mode == ThemeProvider::ThemeMode::Dark;
        SCOPED_TRACE(dark ? "dark" : "light");
        testing_support::await(app->themeProvider()->setThemeMode(mode));
        // The expected colours are taken from the theme itself, so a change of palette needs no
        // change here.
        const AppTheme theme = dark ? AppTheme::darkTheme() : AppTheme::lightTheme();
        // The theme's switch animates; wait until the view draws with the new theme.
        ASSERT_TRUE(testing_support::waitUntil([&] { return app->themeController()->current() == theme; }));

        auto plain = ask({QStringLiteral("Kaydet"), false, {}});
        QQuickItem *confirm = find(QStringLiteral("confirmationConfirm"));
        ASSERT_NE(confirm, nullptr);
        // An ordinary confirm button is filled, so its label takes the colour meant for text on
        // the primary colour. The destructive one below is flat and takes the error colour
        // instead.
        EXPECT_EQ(confirmLabel()->property("color").value<QColor>(), theme.scheme.onPrimary);
        EXPECT_EQ(textColourOf("confirmationTitle"), theme.scheme.onSurface);
        EXPECT_EQ(textColourOf("confirmationCancel", true), theme.accent);
        click(confirm);
        // Waits for the answer and for the empty host together, as the destructive dialog opens in
        // the same window next.
        ASSERT_TRUE(testing_support::waitUntil([&] { return plain->done && app->popups()->openCount() == 0; }));
        testing_support::waitUntil([&] { return !window->findChild<QQuickItem *>(QStringLiteral("confirmationConfirm")); });

        auto destructive = ask({QStringLiteral("Hesabı sil"), true, QStringLiteral("delete_forever")});
        EXPECT_EQ(textOf("confirmationConfirm"), QStringLiteral("Hesabı sil"));
        EXPECT_EQ(confirmLabel()->property("color").value<QColor>(), theme.semantic.error);
        EXPECT_TRUE(find(QStringLiteral("confirmationConfirm"))->property("flat").toBool()) << "a text button";
        EXPECT_EQ(textOf("confirmationIcon"), QStringLiteral("delete_forever"));
        EXPECT_EQ(textColourOf("confirmationIcon"), theme.semantic.error);
        click(find(QStringLiteral("confirmationConfirm")));
        ASSERT_TRUE(testing_support::waitUntil([&] { return destructive->done; }));
        EXPECT_EQ(destructive->value, std::optional<std::optional<bool>>(true));
        testing_support::waitUntil([&] { return !window->findChild<QQuickItem *>(QStringLiteral("confirmationConfirm")); });
    }
}

TEST_F(ConfirmationDialogTest, ButtonsSpeakTheInterfaceLanguage)
{
    startRoot();
    // The toolkit's own labels, in the language of the interface; Romanian, for which the
    // system has no toolkit translation, from our own table.
    const struct
    {
        const char *language;
        const char *cancel;
        const char *ok;
    } cases[] = {
        {"tr", "İptal", "Tamam"},
        {"de", "Abbrechen", "OK"},
        {"ro", "Anulează", "OK"},
        {"ru", "Отмена", "OK"},
        {"en", "Cancel", "OK"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the dialog opens, so each round's labels are made in the new
        // language.
        testing_support::await(app->localeProvider()->setLocale(AppLocale{QString::fromLatin1(c.language), {}}));
        auto pending = ask();
        ASSERT_NE(find(QStringLiteral("confirmationCancel")), nullptr);
        // The table holds narrow strings with letters such as "İ" and Cyrillic ones, so they are
        // read as UTF-8; Latin-1 would garble them.
        EXPECT_EQ(textOf("confirmationCancel"), QString::fromUtf8(c.cancel));
        EXPECT_EQ(textOf("confirmationConfirm"), QString::fromUtf8(c.ok));
        click(find(QStringLiteral("confirmationCancel")));
        ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done && app->popups()->openCount() == 0; }));
        testing_support::waitUntil([&] { return !window->findChild<QQuickItem *>(QStringLiteral("confirmationConfirm")); });
    }
}

// QVariant would turn both 1 and the text "true" into true by conversion. The answer goes by the
// stored type instead, so that those, like an empty or null result, count as no answer.
TEST(ConfirmationDialogAnswer, OnlyABooleanResultIsAnAnswer)
{
    EXPECT_EQ(ConfirmationDialog::answer(QVariant(true)), true);
    EXPECT_EQ(ConfirmationDialog::answer(QVariant(false)), false);
    EXPECT_EQ(ConfirmationDialog::answer(QVariant()), std::nullopt);
    EXPECT_EQ(ConfirmationDialog::answer(QVariant::fromValue(nullptr)), std::nullopt);
    EXPECT_EQ(ConfirmationDialog::answer(QVariant(QStringLiteral("true"))), std::nullopt);
    EXPECT_EQ(ConfirmationDialog::answer(QVariant(1)), std::nullopt);
}

namespace {

/** Answers the next dialog of \a host with \a result, then deletes the finished request at once. */
void answerNextDialog(PopupHost &host, std::function<void(PopupRequest *)> answer)
{
    // The handle exists only once connect() has returned, yet the handler needs it to disconnect
    // itself, so both share it through a pointer.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&host, &PopupHost::requested, &host, [connection, answer](PopupRequest *request) {
        // Cutting the connection first limits each call of this helper to one dialog.
        QObject::disconnect(*connection);
        EXPECT_EQ(request->kind(), PopupRequest::Dialog);
        EXPECT_TRUE(request->dismissible());
        EXPECT_EQ(request->url().toString(), QStringLiteral("qrc:/qt/qml/Quillavar/ConfirmationDialog.qml"));
        // The answer comes from the event loop, not from inside the signal, so the code that
        // opened the request can first get to its waiting point. With the request as context, the
        // timer does nothing if the request is gone by then.
        QTimer::singleShot(0, request, [request, answer] {
            answer(request);
            // The host deletes a finished request; let that happen before anything else runs.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    });
}

} // namespace

TEST(ConfirmationDialogOnPopupHost, ResultIsTrueFalseOrNothing)
{
    const struct
    {
        const char *name;
        // What the request is closed with; an empty variant stands for a dismissal.
        QVariant result;
        std::optional<bool> expected;
    } cases[] = {
        {"confirmed", QVariant(true), true},
        {"cancelled", QVariant(false), false},
        {"dismissed", QVariant(), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PopupHost host;
        QVariantMap shown;
        // Must be connected before show() below, which raises the request. The properties are
        // copied before closing, since the request is deleted straight afterwards.
        answerNextDialog(host, [&](PopupRequest *request) {
            shown = request->properties();
            request->close(c.result);
        });
        // Holding this answer after the request's deletion shows that show() doesn't depend on the
        // request living on. The 5000 ms limit keeps a lost answer from blocking the test.
        const std::optional<bool> answer = testing_support::await(
            ConfirmationDialog::show(host, QStringLiteral("Emin misin?"), QStringLiteral("Sil"),
                                     {QStringLiteral("Evet"), true, QStringLiteral("warning")}),
            5000);
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(shown.value(QStringLiteral("message")).toString(), QStringLiteral("Emin misin?"));
        EXPECT_EQ(shown.value(QStringLiteral("title")).toString(), QStringLiteral("Sil"));
        EXPECT_EQ(shown.value(QStringLiteral("confirmText")).toString(), QStringLiteral("Evet"));
        EXPECT_TRUE(shown.value(QStringLiteral("destructive")).toBool());
        EXPECT_EQ(shown.value(QStringLiteral("icon")).toString(), QStringLiteral("warning"));
        EXPECT_EQ(host.openCount(), 0);
    }
}

// Someone waiting for an answer must not hang when the host is destroyed under an open dialog: the
// wait ends as a dismissal.
TEST(ConfirmationDialogOnPopupHost, HostGoingAwayCountsAsDismissed)
{
    auto host = std::make_unique<PopupHost>();
    auto pending = testing_support::start(ConfirmationDialog::show(*host, QStringLiteral("m"), QStringLiteral("t")));
    // The dialog is open as soon as start() returns, with no turn of the event loop, so the host
    // is really destroyed in the middle of the wait.
    ASSERT_EQ(host->openCount(), 1);
    host.reset();
    ASSERT_TRUE(testing_support::waitUntil([&] { return pending->done; }, 2000));
    ASSERT_TRUE(pending->value.has_value());
    EXPECT_EQ(*pending->value, std::nullopt);
}
