// The exercise screens by the keyboard in the real root window on the local backend: Back
// (Escape, Alt+Left, the mouse's back button) over a guided tour skips the tour and leaves the
// page as it was; a tour goes with its page; after the tour the focus is on what the learner
// sees; the arrows move between answers; a new question puts the focus on its first answer;
// the statistics dashboard scrolls by the keyboard; the focus after a page's entry is on a
// control that is shown.

#include "backend_test_support.h"
#include "prufung_test_adimi.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "features/odev/domain/providers/odev_provider.h"
#include "features/odev/presentation/odev_ekran.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"
#include "shared/domain/lernpfad_args.h"
#include "shared/presentation/result_sheet/sonuc_geri_sayimi.h"
#include "shared/presentation/widgets/focus/focus_helper.h"
#include "shared/presentation/widgets/focus/key_hold.h"
#include "shared/presentation/widgets/focus/option_keys.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QImage>
#include <QSignalSpy>

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;
using artikel_calisma::ArtikelProvider;

namespace {

void pressKey(AppRun &run, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(run.window(), key, modifiers);
    QTest::qWait(30);
}

QQuickItem *focusedItem(AppRun &run)
{
    return run.window()->activeFocusItem();
}

QString focusedName(AppRun &run)
{
    QQuickItem *item = focusedItem(run);
    if (!item)
        return u"<none>"_s;
    if (!item->objectName().isEmpty())
        return item->objectName();
    // Unnamed: its class and the nearest named item around it.
    QString path = QString::fromLatin1(item->metaObject()->className());
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            return path + u" in "_s + up->objectName();
    }
    return path;
}

/** Whether the item with the keyboard shows a mark: a control's own, or a focus ring drawn for it. */
bool focusMarked(AppRun &run)
{
    QQuickItem *item = focusedItem(run);
    if (!item)
        return false;
    if (item->metaObject()->indexOfProperty("visualFocus") >= 0)
        return item->property("visualFocus").toBool();
    return focusRingShownFor(run.window()->contentItem(), item);
}

/** Whether the item with the keyboard is a shown control: visible, with a size, not a mere container. */
bool focusOnShownControl(AppRun &run)
{
    QQuickItem *item = focusedItem(run);
    return item && item->isVisible() && item->width() > 0 && item->height() > 0 && item->activeFocusOnTab();
}

/** The tour's overlay while one is up. */
QQuickItem *overlay(AppRun &run)
{
    QQuickItem *item = run.window()->findChild<QQuickItem *>(u"coachMarkOverlay"_s);
    return item && item->isVisible() ? item : nullptr;
}

bool overlayGone(AppRun &run)
{
    return waitUntil([&] { return overlay(run) == nullptr; }, 3000);
}

/** One way of going Back. */
struct BackWay
{
    const char *name;
    std::function<void(AppRun &)> go;
};

const std::vector<BackWay> &backWays()
{
    static const std::vector<BackWay> ways{
        {"Escape", [](AppRun &run) { pressKey(run, Qt::Key_Escape); }},
        {"Alt+Left", [](AppRun &run) { pressKey(run, Qt::Key_Left, Qt::AltModifier); }},
        {"mouse Back", [](AppRun &run) {
             QTest::mouseClick(run.window(), Qt::BackButton, {}, QPoint(20, run.window()->height() / 2));
             QTest::qWait(30);
         }},
    };
    return ways;
}

/** A new member on the article exercise, a free session under way, its tutorial not yet seen. */
struct ArtikelPenceresi
{
    QTemporaryDir profile;
    std::unique_ptr<AppRun> run;
    ArtikelProvider *p = nullptr;

    ArtikelPenceresi()
    {
        run = std::make_unique<AppRun>(profile.path());
        await(run->client().auth()->signUp(backend_test::uniqueEmail(u"artkey"_s), kPassword));
        p = run->state().get<ArtikelProvider>();
        p->updateSesEfekti(false);
        p->updateOtomatikSeslendirme(false);
        p->updateBeklemeSuresiSaniye(1);
        run->openOn(u"/homepage"_s);
        run->state().navigator()->pushNamed(u"/artikel_calisma"_s);
        EXPECT_TRUE(run->waitForPage(u"artikelCalismaScreen"_s));
        run->click(run->waitForItem(u"modCard_serbest"_s, 10000));
        run->click(run->waitForItem(u"modContinueButton"_s, 10000));
        // The wizard: A1, then its settings, then the quiz.
        EXPECT_TRUE(waitUntil([&] { return p->kelimeSayilariYuklendi(); }, 10000));
        run->click(run->waitForItem(u"artikelSeviye_A1"_s, 10000));
        EXPECT_TRUE(waitUntil([&] { return p->seciliSeviyeler() == QStringList{u"A1"_s}; }));
        run->click(run->waitForItem(u"wizardNext"_s, 10000));
        EXPECT_NE(run->waitForItem(u"artikelWizardSonEk"_s, 10000), nullptr);
        run->click(run->waitForItem(u"wizardNext"_s, 10000));
    }
    bool questionReady()
    {
        return waitUntil([&] { return p->mevcutKelime() && !p->yukleniyor(); }, 15000)
            && run->waitForItem(u"artikelButon_Der"_s, 10000);
    }
    void showTutorial()
    {
        QQuickItem *quiz = run->item(u"artikelQuiz"_s);
        ASSERT_NE(quiz, nullptr);
        QMetaObject::invokeMethod(quiz, "showTutorial");
        ASSERT_TRUE(waitUntil([&] { return overlay(*run) != nullptr; }, 3000));
    }
};

/** A new member on the vocabulary exercise through the wizard (A1 nouns, multiple choice). */
struct VocabularyWindow
{
    QTemporaryDir profile;
    std::unique_ptr<AppRun> run;

    VocabularyWindow()
    {
        if (!audio_backend::isInitialized())
            audio_backend::initialize(u"null"_s);
        run = std::make_unique<AppRun>(profile.path());
        await(run->client().auth()->signUp(backend_test::uniqueEmail(u"v2key"_s), kPassword));
        provider()->updateOtomatikSeslendirme(false);
        provider()->updateOtomatikCeviriSeslendirme(false);
        run->openOn(u"/homepage"_s);
        run->state().navigator()->pushNamed(QString::fromLatin1(KelimeOgrenmeV2Provider::kRota));
        EXPECT_TRUE(run->waitForPage(u"kelimeOgrenmeV2Screen"_s));
        for (const QString &name : {u"modCard_serbest"_s, u"modContinueButton"_s, u"level_A1"_s, u"wizardNext"_s,
                                    u"type_NOUN"_s, u"wizardNext"_s, u"wizardNext"_s, u"wizardNext"_s})
            run->click(run->waitForItem(name, 15000));
    }
    KelimeOgrenmeV2Provider *provider() { return run->state().get<KelimeOgrenmeV2Provider>(); }
    QuestionViewWidgetState *view()
    {
        QQuickItem *it = run->item(u"questionViewWidget"_s);
        return it ? it->property("viewState").value<QuestionViewWidgetState *>() : nullptr;
    }
    bool questionReady()
    {
        return waitUntil(
            [&] {
                QuestionViewWidgetState *v = view();
                return v && !v->isLoading() && !v->tokens().isEmpty() && !v->hasResult()
                    && run->state().popups()->openCount() == 0;
            },
            20000);
    }
};

} // namespace

TEST(ExerciseKeyboard, EachBackKeySkipsTheArticleTutorialAndLeavesThePageUsable)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        ArtikelPenceresi w;
        ASSERT_TRUE(w.questionReady());
        // The first question brings the tutorial of a learner who never saw it.
        ASSERT_TRUE(waitUntil([&] { return overlay(*w.run) != nullptr; }, 5000));
        const int depth = w.run->state().navigator()->depth();
        for (const BackWay &way : backWays()) {
            SCOPED_TRACE(way.name);
            if (!overlay(*w.run))
                w.showTutorial();
            way.go(*w.run);
            EXPECT_TRUE(overlayGone(*w.run)) << "Back skips the tutorial";
            EXPECT_EQ(w.run->state().navigator()->depth(), depth) << "and does not close the exercise";
            EXPECT_TRUE(w.p->coachMarkGosterildi());
            EXPECT_TRUE(focusOnShownControl(*w.run)) << focusedName(*w.run).toStdString();
        }
        // The page answers the keyboard: the focus is on the first article, the arrows move it,
        // Enter answers with the article it reached.
        ASSERT_TRUE(waitUntil([&] { return focusedName(*w.run) == u"artikelButon_Der"_s; }, 3000))
            << focusedName(*w.run).toStdString();
        EXPECT_TRUE(focusedItem(*w.run)->property("visualFocus").toBool()) << "the focus is marked";
        pressKey(*w.run, Qt::Key_Right);
        EXPECT_EQ(focusedName(*w.run), u"artikelButon_Die"_s);
        pressKey(*w.run, Qt::Key_Right);
        EXPECT_EQ(focusedName(*w.run), u"artikelButon_Das"_s);
        pressKey(*w.run, Qt::Key_Right);
        EXPECT_EQ(focusedName(*w.run), u"artikelButon_Das"_s) << "the last article stays";
        pressKey(*w.run, Qt::Key_Left);
        EXPECT_EQ(focusedName(*w.run), u"artikelButon_Die"_s);
        pressKey(*w.run, Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return w.p->oturumSoruSayisi() == 1; }));
        EXPECT_EQ(w.run->state().navigator()->depth(), depth);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(ExerciseKeyboard, ATutorialGoesWithItsPage)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        ArtikelPenceresi w;
        ASSERT_TRUE(w.questionReady());
        ASSERT_TRUE(waitUntil([&] { return overlay(*w.run) != nullptr; }, 5000));
        // The page closes under the tour (its app bar, a route change): the overlay goes too.
        w.run->state().navigator()->pop();
        ASSERT_TRUE(w.run->waitForPage(u"homePlaceholder"_s) || w.run->state().navigator()->depth() == 1);
        EXPECT_TRUE(overlayGone(*w.run)) << "the overlay outlived its page";
        EXPECT_TRUE(waitUntil([&] { return w.run->window()->findChild<QQuickItem *>(u"coachMarkOverlay"_s) == nullptr; }))
            << "the overlay is deleted, not only hidden";
        // Back works on the page below again: Escape is no longer taken by a tour.
        w.run->state().navigator()->pushNamed(u"/artikel_calisma"_s);
        ASSERT_TRUE(w.run->waitForPage(u"artikelCalismaScreen"_s));
        pressKey(*w.run, Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return w.run->state().navigator()->depth() == 1; }));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(ExerciseKeyboard, VocabularyTutorialEndsForGoodAndTheTilesTakeTheKeyboard)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        VocabularyWindow w;
        ASSERT_TRUE(w.questionReady());
        ASSERT_TRUE(waitUntil([&] { return overlay(*w.run) != nullptr; }, 5000));
        QQuickItem *tour = overlay(*w.run);
        EXPECT_EQ(focusedItem(*w.run), tour) << "the tour holds the keyboard";

        // Enter walks the steps; the last one (the full-width next button) is cut out around the
        // button, not as a circle as wide as the bar that uncovers the page behind the white text.
        QQuickItem *next = w.run->item(u"v2NextButton"_s);
        ASSERT_NE(next, nullptr);
        for (int step = 0; step < 10 && overlay(*w.run); ++step) {
            QQuickItem *hole = tour->findChild<QQuickItem *>(u"coachMarkHole"_s);
            QQuickItem *text = tour->findChild<QQuickItem *>(u"coachMarkContent"_s);
            ASSERT_TRUE(hole && text);
            const QRectF holeRect = hole->mapRectToScene(QRectF(0, 0, hole->width(), hole->height()));
            const QRectF textRect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            EXPECT_FALSE(holeRect.intersects(textRect)) << "step " << step << ": the text stands on the uncovered page";
            const QRectF button = next->mapRectToScene(QRectF(0, 0, next->width(), next->height()));
            if (tour->property("targetItem").value<QQuickItem *>() == next) {
                EXPECT_LE(holeRect.height(), button.height() + 13) << "the cut-out is no taller than the button";
                EXPECT_TRUE(holeRect.adjusted(-1, -1, 1, 1).contains(button));
            }
            pressKey(*w.run, Qt::Key_Return);
        }
        ASSERT_TRUE(overlayGone(*w.run));
        EXPECT_TRUE(w.provider()->coachMarkGosterildi());

        // The first tile has the keyboard, with its mark; the hidden written field never has it.
        ASSERT_TRUE(waitUntil([&] { return focusedName(*w.run) == u"quizTile_0"_s; }, 3000)) << focusedName(*w.run).toStdString();
        EXPECT_TRUE(focusedItem(*w.run)->property("visualFocus").toBool());
        // The arrows move between the tiles (two per row).
        const struct { Qt::Key key; const char *to; } moves[] = {
            {Qt::Key_Right, "quizTile_1"}, {Qt::Key_Down, "quizTile_3"}, {Qt::Key_Left, "quizTile_2"},
            {Qt::Key_Up, "quizTile_0"}, {Qt::Key_Up, "quizTile_0"}, {Qt::Key_Left, "quizTile_0"},
        };
        for (const auto &move : moves) {
            pressKey(*w.run, move.key);
            EXPECT_EQ(focusedName(*w.run), QString::fromLatin1(move.to)) << int(move.key);
        }
        // Enter no longer restarts the ended tour: it answers with the focused tile.
        pressKey(*w.run, Qt::Key_Return);
        EXPECT_EQ(overlay(*w.run), nullptr);
        ASSERT_TRUE(waitUntil([&] { return w.view()->hasResult(); }, 5000));
        if (w.run->waitForItem(u"v2AltCevapSheet"_s, 1500))
            pressKey(*w.run, Qt::Key_Return);
        // The result sheet's button has the keyboard and shows it; Enter goes on to a new
        // question whose first tile takes the keyboard.
        ASSERT_NE(w.run->waitForItem(u"v2ResultSheet"_s, 5000), nullptr);
        ASSERT_TRUE(waitUntil([&] { return focusOnShownControl(*w.run); }, 3000)) << focusedName(*w.run).toStdString();
        EXPECT_TRUE(focusedItem(*w.run)->property("visualFocus").toBool()) << focusedName(*w.run).toStdString();
        pressKey(*w.run, Qt::Key_Return);
        ASSERT_TRUE(w.questionReady());
        ASSERT_TRUE(waitUntil([&] { return focusedName(*w.run) == u"quizTile_0"_s; }, 5000)) << focusedName(*w.run).toStdString();
        EXPECT_TRUE(focusedItem(*w.run)->property("visualFocus").toBool());

        // The tutorial from the menu: Escape skips it and the exercise stays, the focus on a tile.
        const int depth = w.run->state().navigator()->depth();
        QMetaObject::invokeMethod(w.run->item(u"questionViewWidget"_s), "showTutorial");
        ASSERT_TRUE(waitUntil([&] { return overlay(*w.run) != nullptr; }, 3000));
        pressKey(*w.run, Qt::Key_Escape);
        EXPECT_TRUE(overlayGone(*w.run));
        EXPECT_EQ(w.run->state().navigator()->depth(), depth);
        EXPECT_EQ(focusedName(*w.run), u"quizTile_0"_s);
        // A moment after Enter went on: a press in it would still belong to the last result.
        ASSERT_TRUE(waitUntil([] { return !KeyHold::holding(); }, 3000));
        pressKey(*w.run, Qt::Key_Return);
        EXPECT_EQ(overlay(*w.run), nullptr) << "Enter restarted the tour";
        EXPECT_TRUE(waitUntil([&] { return w.view()->hasResult(); }, 5000));

        // On a wide window the question stands in a readable column in the middle.
        w.run->window()->resize(1920, 1080);
        for (const char *name : {"v2QuestionCard", "v2NextButton"}) {
            QQuickItem *part = w.run->item(QString::fromLatin1(name));
            ASSERT_NE(part, nullptr) << name;
            const auto centre = [&] { return part->mapRectToScene(QRectF(0, 0, part->width(), part->height())).center().x(); };
            EXPECT_TRUE(waitUntil([&] { return part->width() > 300 && part->width() <= 720 && qAbs(centre() - 960) < 12; }))
                << name << " " << part->width() << " at " << centre();
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(ExerciseKeyboard, TheFocusAfterAPageEntryIsOnAShownControlAndTheDashboardScrolls)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        QTemporaryDir profile;
        AppRun run(profile.path());
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"focuspage"_s), kPassword));
        run.openOn(u"/homepage"_s);
        pressKey(run, Qt::Key_Shift); // the keyboard is in use
        const struct { const char *route; const char *page; } pages[] = {
            {"/istatistikler", "istatistikDashboard"},
            {"/artikel_calisma", "artikelCalismaScreen"},
            {"/cumlede_kelime_calisma", "kelimeOgrenmeV2Screen"},
        };
        for (const auto &entry : pages) {
            SCOPED_TRACE(entry.route);
            run.state().navigator()->pushNamed(QString::fromLatin1(entry.route));
            ASSERT_TRUE(run.waitForPage(QString::fromLatin1(entry.page)));
            EXPECT_TRUE(waitUntil([&] { return focusOnShownControl(run); }, 3000)) << focusedName(run).toStdString();
            EXPECT_TRUE(focusMarked(run)) << focusedName(run).toStdString();
            if (QString::fromLatin1(entry.page) == u"istatistikDashboard"_s) {
                QQuickItem *flick = run.waitForItem(u"istatistikKaydirma"_s, 10000);
                ASSERT_NE(flick, nullptr);
                // On a wide window the dashboard is a readable column in the middle.
                run.window()->resize(1920, 1080);
                QQuickItem *card = run.waitForItem(u"cefrKarti"_s, 10000);
                ASSERT_NE(card, nullptr);
                const auto centre = [&] { return card->mapRectToScene(QRectF(0, 0, card->width(), card->height())).center().x(); };
                EXPECT_TRUE(waitUntil([&] { return card->width() > 300 && card->width() <= 720 && qAbs(centre() - 960) < 12; }))
                    << card->width() << " at " << centre();
                run.window()->resize(400, 700);
                ASSERT_TRUE(waitUntil([&] { return flick->property("contentHeight").toReal() > flick->height() + 100; }, 10000));
                const qreal top = flick->property("contentY").toReal();
                pressKey(run, Qt::Key_PageDown);
                const qreal afterPage = flick->property("contentY").toReal();
                EXPECT_GT(afterPage, top + flick->height() / 2) << "Page Down scrolls about a screen";
                pressKey(run, Qt::Key_Up);
                EXPECT_LT(flick->property("contentY").toReal(), afterPage) << "Up scrolls back";
                pressKey(run, Qt::Key_PageUp);
                pressKey(run, Qt::Key_PageUp);
                EXPECT_DOUBLE_EQ(flick->property("contentY").toReal(), top);
            }
            run.state().navigator()->pop();
            ASSERT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == 1; }));
            QTest::qWait(400);
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// A menu open over an exercise takes Back for itself: Escape closes the menu, the exercise stays;
// a second Escape then goes back.
TEST(ExerciseKeyboard, BackClosesAnOpenMenuBeforeThePage)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        QTemporaryDir profile;
        AppRun run(profile.path());
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"menuback"_s), kPassword));
        run.openOn(u"/homepage"_s);
        run.state().navigator()->pushNamed(u"/lernpfad_miniGramer_9"_s);
        ASSERT_TRUE(run.waitForPage(u"modalCekimScreen"_s, 15000));
        const int depth = run.state().navigator()->depth();
        run.click(run.waitForItem(u"exerciseMore"_s, 15000));
        QQuickItem *entry = run.waitForItem(u"exerciseMenu_settings"_s, 3000);
        ASSERT_NE(entry, nullptr) << "the menu opened";
        pressKey(run, Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return !entry->isVisible(); }, 2000)) << "Escape closed the menu";
        QTest::qWait(300);
        EXPECT_EQ(run.state().navigator()->depth(), depth) << "and left the exercise open";
        pressKey(run, Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return run.state().navigator()->depth() == depth - 1; }, 3000)) << "then Back goes back";
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

namespace {

/** The number keys of the question shown: the OptionKeys of the page whose first option shows. */
OptionKeys *optionKeysBelow(QQuickItem *item)
{
    if (!item || !item->isVisible())
        return nullptr;
    // The keys sit beside their options, as an object of an item of the visual tree (a card
    // made by a Repeater or a Loader is not among the page's object children).
    for (OptionKeys *keys : item->findChildren<OptionKeys *>(Qt::FindDirectChildrenOnly)) {
        if (keys->optionAt(0) && keys->optionAt(1))
            return keys;
    }
    for (QQuickItem *child : item->childItems()) {
        if (OptionKeys *keys = optionKeysBelow(child))
            return keys;
    }
    return nullptr;
}

OptionKeys *shownOptionKeys(AppRun &run)
{
    return optionKeysBelow(run.currentPage());
}

/** The shown items named \a name below \a root, in the order of the visual tree. */
QList<QQuickItem *> shownNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible() || root->opacity() < 0.01)
        return found;
    if (root->objectName() == name && root->width() > 0 && root->height() > 0)
        found << root;
    for (QQuickItem *child : root->childItems())
        found << shownNamed(child, name);
    return found;
}

/** A control of the page named \a name that a click acts on now: shown, enabled, with a size. */
QQuickItem *liveOnPage(AppRun &run, const QString &name)
{
    // On the page on top (a page below may hold an item of the same name).
    for (QQuickItem *item : shownNamed(run.currentPage(), name)) {
        if (item->isEnabled())
            return item;
    }
    return nullptr;
}

/** Closes what lies over the page: a sheet or dialog, a guided tour. */
void clearOverlays(AppRun &run)
{
    for (int i = 0; i < 6 && (run.state().popups()->openCount() > 0 || overlay(run)); ++i) {
        pressKey(run, Qt::Key_Escape);
        QTest::qWait(300);
    }
}

/** One step of the way to a question; false when it could not be taken. */
using Step = std::function<bool(AppRun &)>;

/** Clicks the control named \a name once it takes a click. */
Step tap(const char *name)
{
    return [name](AppRun &run) {
        QQuickItem *item = nullptr;
        if (!waitUntil([&] { return (item = liveOnPage(run, QString::fromUtf8(name))) != nullptr; }, 15000))
            return false;
        // A page still sliding in moves the control away from the click.
        QRectF was;
        waitUntil([&] {
            const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const bool still = now == was;
            was = now;
            QTest::qWait(100);
            return still;
        });
        run.click(item);
        QTest::qWait(300);
        return true;
    };
}

/** Presses the control named \a name by its own click once it takes one (as Enter on it would). */
Step press(const char *name)
{
    return [name](AppRun &run) {
        QQuickItem *item = nullptr;
        if (!waitUntil([&] { return (item = liveOnPage(run, QString::fromUtf8(name))) != nullptr; }, 15000))
            return false;
        OptionKeys::pick(item);
        QTest::qWait(300);
        return true;
    };
}

/** Waits until \a ready holds (a wizard's counts loaded, a choice stored). */
Step until(std::function<bool(AppRun &)> ready)
{
    return [ready](AppRun &run) { return waitUntil([&] { return ready(run); }, 15000); };
}

/** The wizard's Next, once it takes a click, and until the wizard has moved on (another step, or gone). */
bool wizardNext(AppRun &run)
{
    QQuickItem *next = nullptr;
    // Next takes a press while its step is blocked too (to say why): wait until it leads on.
    if (!waitUntil([&] { return (next = liveOnPage(run, u"wizardNext"_s)) != nullptr && next->property("acik").toBool(); }, 15000))
        return false;
    const auto frame = [&]() -> QQuickItem * {
        const QList<QQuickItem *> frames = shownNamed(run.currentPage(), u"wizardFrame"_s);
        return frames.isEmpty() ? nullptr : frames.first();
    };
    const int step = frame() ? frame()->property("step").toInt() : -1;
    run.click(next);
    return waitUntil(
        [&] {
            QQuickItem *now = frame();
            return !now || now->property("step").toInt() != step || shownOptionKeys(run) != nullptr;
        },
        15000);
}

/** One multiple-choice screen: its route, and the steps a learner takes to reach a question. */
struct ChoiceScreen
{
    const char *route;
    std::vector<Step> steps;
    /** Controls beside the options whose focus shows too (a speaker button). */
    std::vector<const char *> alsoFocused = {};
    /** The route's argument, made when the row comes (the exam's step, the homework). */
    std::function<QVariant(AppRun &)> arguments = {};
    /** The button that goes on after an answer, where the question shows one: it takes the focus. */
    const char *goesOn = nullptr;
};

/** The steps from a route's mode choice into free work. */
std::vector<Step> freeWork(std::vector<Step> then)
{
    std::vector<Step> steps{tap("modCard_serbest"), tap("modContinueButton")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

/** Takes \a screen's steps, then the wizard's Next until a question with options shows. */
bool reachQuestion(AppRun &run, const ChoiceScreen &screen)
{
    run.state().navigator()->pushNamedAndRemoveUntil(QString::fromLatin1(screen.route), {},
                                                     screen.arguments ? screen.arguments(run) : QVariant());
    if (!waitUntil([&] {
            QQuickItem *page = run.currentPage();
            return page && page->property("routeEntry").value<RouteEntry *>()
                && page->property("routeEntry").value<RouteEntry *>()->name() == QLatin1String(screen.route);
        }))
        return false;
    QTest::qWait(600);
    for (const Step &step : screen.steps) {
        clearOverlays(run);
        if (shownOptionKeys(run))
            return true;
        if (!step(run)) {
            ADD_FAILURE() << "a step on the way did not take";
            return false;
        }
    }
    for (int i = 0; i < 8 && !shownOptionKeys(run); ++i) {
        clearOverlays(run);
        if (liveOnPage(run, u"wizardNext"_s))
            wizardNext(run);
        else
            waitUntil([&] { return shownOptionKeys(run) || liveOnPage(run, u"wizardNext"_s); }, 5000);
    }
    if (!waitUntil([&] { return shownOptionKeys(run) != nullptr; }, 20000))
        return false;
    // A guided tour of a first visit comes a moment after the question; it goes first.
    QTest::qWait(1200);
    clearOverlays(run);
    return shownOptionKeys(run) != nullptr;
}

} // namespace

// Every multiple-choice question answers by its number keys through the one mechanism: on each
// screen (the grammar drills' cards, article practice, word from meaning, tense, vocabulary, the
// conjugation drill, the listening and reading quizzes, homework, the exam), key 2 clicks the second option (as the
// mouse would), and a key beyond the last option does nothing. Tab reaches each option (and the speaker buttons
// beside the options of word from meaning), which then shows that it has the keyboard. Where an answer is followed
// by a button that goes on (the quizzes' and the exam's Continue), that button takes the focus with its ring, and
// Enter presses it.
class ExerciseKeyboardNumberKeys : public testing::TestWithParam<int>
{
public:
    /** The table runs in parts side by side, each in a run of the app of its own: every fourth row. */
    static constexpr int kParts = 4;
};

TEST_P(ExerciseKeyboardNumberKeys, PickTheOptionsOfEveryMultipleChoiceQuestion)
{
    REQUIRE_TEST_DATABASE();
    if (!audio_backend::isInitialized())
        audio_backend::initialize(u"null"_s);
    const auto artikel = [](AppRun &run) { return run.state().get<ArtikelProvider>(); };
    const auto anlamdan = [](AppRun &run) { return run.state().get<AnlamdanKelimeProvider>(); };
    const std::vector<ChoiceScreen> screens{
        {"/lernpfad_miniGramer_1", {tap("mgGrupKartiPrasens"), tap("mgFiilKarti_haben")}},
        {"/lernpfad_miniGramer_2", {tap("sifatTip_stark")}},
        {"/artikel_calisma",
         freeWork({until([&](AppRun &run) { return artikel(run)->kelimeSayilariYuklendi(); }), tap("artikelSeviye_A1"),
                   until([&](AppRun &run) { return artikel(run)->seciliSeviyeler() == QStringList{u"A1"_s}; })})},
        {"/anlamdan_kelimeye_calisma",
         freeWork({until([&](AppRun &run) { return anlamdan(run)->kelimeSayilariYuklendi(); }),
                   [&](AppRun &run) {
                       // Nouns of A1, the pool the seed fills.
                       AnlamdanKelimeProvider *p = anlamdan(run);
                       if (!p->seciliTurler().contains(u"NOUN"_s))
                           p->turDegistir(u"NOUN"_s);
                       if (!p->seciliSeviyeler().contains(u"A1"_s))
                           p->seviyeDegistir(u"A1"_s);
                       return waitUntil([&] { return p->kelimeSayilariYuklendi(); });
                   }}),
         {"sikHoparlor"}},
        {"/tempus_belirleme_calisma", freeWork({})},
        {"/cumlede_kelime_calisma", freeWork({tap("level_A1"), wizardNext, tap("type_NOUN")})},
        {"/lernpfad_miniGramer_4", {tap("fiilAyrim_untrennbar")}},
        {"/lernpfad_miniGramer_5", {}},
        {"/lernpfad_miniGramer_7", {}},
        {"/lernpfad_miniGramer_8", {tap("modalFiilKarti_wollen"), [](AppRun &run) {
             // A word-order question comes by chance too (no options): the verb is chosen again
             // until a question with options comes.
             for (int i = 0; i < 12; ++i) {
                 QObject *drill = run.currentPage()->property("provider").value<QObject *>();
                 if (!drill || !waitUntil([&] { return drill->property("soruVar").toBool(); }))
                     return false;
                 if (drill->property("soruTipi").toString() != u"sira"_s)
                     return true;
                 run.state().navigator()->pushNamedAndRemoveUntil(u"/lernpfad_miniGramer_8"_s);
                 QTest::qWait(600);
                 if (!tap("modalFiilKarti_wollen")(run))
                     return false;
             }
             return false;
         }}},
        {"/lernpfad_miniGramer_9", {}},
        {"/lernpfad_miniGramer_10", {tap("artikelKelime_ein")}},
        {"/lernpfad_miniGramer_11", {}},
        {"/lernpfad_miniGramer_12", {}},
        {"/lernpfad_miniGramer_13", {}},
        {"/konjugasyon_calisma", {tap("konjBasla"), [](AppRun &run) {
             // A question is typed or chosen by chance: typed ones are answered and passed until
             // one with options comes.
             for (int i = 0; i < 20; ++i) {
                 QObject *drill = run.currentPage()->property("routeEntry").value<RouteEntry *>()->holder();
                 if (!drill || !waitUntil([&] { return drill->property("soruVar").toBool() && !drill->property("cevaplandi").toBool(); }))
                     return false;
                 if (!drill->property("secenekler").toStringList().isEmpty())
                     return true;
                 QMetaObject::invokeMethod(drill, "yaziliDokun", Q_ARG(QString, u"x"_s));
                 QMetaObject::invokeMethod(drill, "devamDokun");
             }
             return false;
         }}},
        {"/hoeren_calisma", {tap("kategoriKarti_0"), tap("listeOgesi_0"), press("hoerenQuizBasla")}, {}, {}, "quizDevam"},
        {"/lesen_calisma", {tap("kategoriKarti_0"), tap("listeOgesi_0"), press("lesenQuizBasla")}, {}, {}, "quizDevam"},
        // Homework of a course the learner is enrolled in, on a stage answered by options.
        {"/odev", {}, {}, [](AppRun &run) {
             const QString kurs = QUuid::createUuid().toString(QUuid::WithoutBraces);
             const QString odev = QUuid::createUuid().toString(QUuid::WithoutBraces);
             backend_test::adminExec(
                 u"insert into kurs (id, name) values ('%1', 'Deutsch A1');"
                 "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2');"
                 "insert into hausaufgabe (id, kurs_id, titel, adim_tipi, parametre) values "
                 "('%3', '%1', 'Wörter im Satz', 'odev', '{\"asama_id\": 1, \"hedef_soru\": 3}'::jsonb)"_s
                     .arg(kurs, run.client().auth()->currentUser()->id, odev));
             return QVariant(odev);
         }},
        // The exam of a learning-path step, its word section first (steps are read by
        // administrators only outside a path the learner follows).
        {"/prufung", {}, {}, [](AppRun &run) {
             backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(
                 run.client().auth()->currentUser()->id));
             const QString adim = prufung_test::sinavAdimi(
                 uR"([{"motor": "kelime", "soru": 2, "asama_bas": 1}, {"motor": "artikel", "soru": 1}])"_s);
             return QVariant::fromValue(LernpfadPrufungArgs{adim});
         },
         "prufungDevam"},
    };
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"numkeys"_s), kPassword));
        run.state().get<ArtikelProvider>()->updateOtomatikSeslendirme(false);
        run.openOn(u"/homepage"_s);
        for (size_t row = size_t(GetParam()); row < screens.size(); row += ExerciseKeyboardNumberKeys::kParts) {
            const ChoiceScreen &screen = screens[row];
            SCOPED_TRACE(screen.route);
            if (!reachQuestion(run, screen)) {
                ADD_FAILURE() << "no question";
                continue;
            }
            OptionKeys *keys = shownOptionKeys(run);
            int count = 0;
            while (keys->optionAt(count))
                ++count;

            // Tab reaches the options (and the controls beside them), and each shows where the
            // keyboard is: the window over it differs between the Tab stop on it and the one after.
            QList<QQuickItem *> targets;
            QStringList targetNames;
            for (int i = 0; i < count; ++i) {
                targets << keys->optionAt(i);
                targetNames << u"option %1"_s.arg(i + 1);
            }
            for (const char *name : screen.alsoFocused) {
                const QList<QQuickItem *> found = shownNamed(run.currentPage(), QString::fromLatin1(name));
                EXPECT_FALSE(found.isEmpty()) << name << " shown";
                for (int i = 0; i < found.size(); ++i) {
                    targets << found[i];
                    targetNames << QString::fromLatin1(name) + u' ' + QString::number(i + 1);
                }
            }
            QHash<int, QImage> focused;
            QHash<int, QImage> unfocused;
            const auto imageOver = [&](int i) {
                QQuickItem *target = targets[i];
                const QRect box = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()))
                                      .toAlignedRect()
                                      .adjusted(-6, -6, 6, 6);
                return run.window()->grabWindow().copy(box);
            };
            for (int tab = 0; tab < 60 && unfocused.size() < targets.size(); ++tab) {
                pressKey(run, Qt::Key_Tab);
                QTest::qWait(120);
                for (int i = 0; i < targets.size(); ++i) {
                    const bool on = focusedItem(run) == targets[i];
                    if (on && !focused.contains(i))
                        focused.insert(i, imageOver(i));
                    else if (!on && focused.contains(i) && !unfocused.contains(i))
                        unfocused.insert(i, imageOver(i));
                }
            }
            for (int i = 0; i < targets.size(); ++i) {
                EXPECT_TRUE(focused.contains(i)) << "Tab reaches " << targetNames[i].toStdString();
                if (focused.contains(i) && unfocused.contains(i)) {
                    EXPECT_NE(focused[i], unfocused[i]) << targetNames[i].toStdString() << " shows no focus";
                }
            }
            run.currentPage()->forceActiveFocus();
            // Beyond the last option: nothing picked.
            QSignalSpy none(keys, &OptionKeys::picked);
            if (count < 9) {
                pressKey(run, Qt::Key(Qt::Key_1 + count));
                EXPECT_EQ(none.count(), 0) << "key " << count + 1 << " of " << count << " options";
            }
            QQuickItem *second = keys->optionAt(1);
            QSignalSpy clicked(second, SIGNAL(clicked()));
            QSignalSpy picked(keys, &OptionKeys::picked);
            pressKey(run, Qt::Key_2);
            EXPECT_EQ(clicked.count(), 1) << "key 2 clicks the second option";
            EXPECT_EQ(picked.count(), 1);
            if (!picked.isEmpty()) {
                EXPECT_EQ(picked.first().first().toInt(), 1);
            }
            if (screen.goesOn) {
                // The answer given by the keyboard, the keyboard goes on from the button that
                // leads to the next question: it has the focus, shows its ring, and Enter presses it.
                QQuickItem *next = nullptr;
                // A word answered by its option asks for its form where it has several: Enter takes the first.
                const auto formsTaken = [&] {
                    for (int i = 0; i < 10 && !liveOnPage(run, QString::fromLatin1(screen.goesOn)); ++i) {
                        if (run.state().popups()->openCount() > 0)
                            pressKey(run, Qt::Key_Return);
                        QTest::qWait(300);
                    }
                };
                formsTaken();
                ASSERT_TRUE(waitUntil([&] { return (next = liveOnPage(run, QString::fromLatin1(screen.goesOn))) != nullptr; }))
                    << screen.goesOn << " shown; the keyboard on " << focusedName(run).toStdString() << ", "
                    << run.state().popups()->openCount() << " open";
                EXPECT_TRUE(waitUntil([&] { return focusedItem(run) == next; }, 2000)) << "focus on " << focusedName(run).toStdString();
                EXPECT_TRUE(focusRingShownFor(run.window()->contentItem(), next)) << screen.goesOn << " shows no ring";
                pressKey(run, Qt::Key_Return);
                EXPECT_TRUE(waitUntil([&] { return !next->isVisible(); }, 3000)) << "Enter on " << screen.goesOn << " went on";
                // After a click the keyboard is out of use; an answer by its number key puts it in
                // use again, and the ring shows on the button that goes on.
                OptionKeys *nextKeys = nullptr;
                ASSERT_TRUE(waitUntil([&] { return (nextKeys = shownOptionKeys(run)) && nextKeys->optionAt(0); }))
                    << "the next question";
                QTest::mouseClick(run.window(), Qt::LeftButton, Qt::NoModifier, QPoint(run.window()->width() / 2, run.window()->height() - 4));
                QTest::qWait(100);
                // A press in the moment after Enter went on would still belong to the last answer.
                ASSERT_TRUE(waitUntil([] { return !KeyHold::holding(); }, 3000));
                pressKey(run, Qt::Key_1);
                formsTaken();
                ASSERT_TRUE(waitUntil([&] { return (next = liveOnPage(run, QString::fromLatin1(screen.goesOn))) != nullptr; }));
                EXPECT_TRUE(waitUntil([&] { return focusRingShownFor(run.window()->contentItem(), next); }, 2000))
                    << screen.goesOn << " shows no ring after a number key";
            }
        }
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ExerciseKeyboard, ExerciseKeyboardNumberKeys, testing::Range(0, ExerciseKeyboardNumberKeys::kParts));

namespace {

/** The countdown of the result sheet that is counting now; null when none is. */
SonucGeriSayimi *runningCountdown(AppRun &run)
{
    QList<SonucGeriSayimi *> found = run.window()->findChildren<SonucGeriSayimi *>();
    found << run.window()->contentItem()->findChildren<SonucGeriSayimi *>();
    for (SonucGeriSayimi *countdown : found) {
        if (countdown->calisiyor())
            return countdown;
    }
    return nullptr;
}

/** An exercise that goes on by itself after an answer and whose result goes on by Enter too. */
struct AutoContinueScreen
{
    const char *route;
    std::vector<Step> steps;
    std::function<QVariant(AppRun &)> arguments = {};
    /** The question shows and takes an answer; null: its options show. */
    std::function<bool(AppRun &)> ready = {};
    /** Answers the question shown; null: Enter on its first option. */
    std::function<void(AppRun &)> answer = {};
    /** Whether the question shown has been acted on (answered or chosen in); null: nothing beyond a sheet shows it. */
    std::function<bool(AppRun &)> touched = {};
    /**
     * Whether the result shows and can be gone on from; null: a result sheet counts down.
     */
    std::function<bool(AppRun &)> resultShown = {};
    /**
     * Runs \a then once when the exercise moves on (by itself or by its continue); null: when a
     * counting result sheet closes. False when nothing can be watched.
     */
    std::function<bool(AppRun &, std::function<void()> then)> whenItMovesOn = {};
    /** The keys that act on the next question as it shows (Enter on its focused first option, its number key). */
    std::vector<Qt::Key> keys = {Qt::Key_Return, Qt::Key_1};
    /** A continue under the question that Tab reaches, then Enter takes (null: Enter on the result sheet's, which has the keyboard). */
    const char *goesOn = nullptr;
};

bool optionsShown(AppRun &run)
{
    OptionKeys *keys = shownOptionKeys(run);
    return keys && keys->optionAt(0);
}

/** Runs \a then once when the result sheet that counts now closes (by its countdown or its button). */
bool whenTheSheetCloses(AppRun &run, std::function<void()> then)
{
    SonucGeriSayimi *countdown = runningCountdown(run);
    if (!countdown)
        return false;
    QObject::connect(countdown, &SonucGeriSayimi::kapat, countdown, then, Qt::SingleShotConnection);
    return true;
}

} // namespace

// A key belongs to the question that showed when it was pressed. The learner presses Enter to go
// on from a result in the very moment it goes on: by its automatic continue, or by the continue the
// learner took (Enter on it, and Enter again at once). The presses go nowhere, and the next question
// comes as it is, not answered with its first option (vocabulary, article practice, word from
// meaning, tense, the grammar drills, homework) nor with its first word chosen (sentence elements).
// Enter and the row's other answering key (the number key 1, or Space on a word) are pressed in
// turn at the move and every 50 ms in the moment after it; the presses are counted, and each way of
// going on is tried until some of them came while the next question already showed.
class ExerciseKeyboardContinue : public testing::TestWithParam<int>
{
public:
    /** The table runs in parts side by side, each in a run of the app of its own: every third row. */
    static constexpr int kParts = 3;
};

TEST_P(ExerciseKeyboardContinue, EnterInTheMomentOfAContinueActsOnNothingThatComesNext)
{
    REQUIRE_TEST_DATABASE();
    if (!audio_backend::isInitialized())
        audio_backend::initialize(u"null"_s);
    const auto anlamdan = [](AppRun &run) { return run.state().get<AnlamdanKelimeProvider>(); };
    const auto artikel = [](AppRun &run) { return run.state().get<ArtikelProvider>(); };
    const auto tokens = [](AppRun &run) { return shownNamed(run.currentPage(), u"satzgliedToken_0"_s); };
    const std::vector<AutoContinueScreen> screens{
        {"/cumlede_kelime_calisma", freeWork({tap("level_A1"), wizardNext, tap("type_NOUN")})},
        {"/artikel_calisma",
         freeWork({until([&](AppRun &run) { return artikel(run)->kelimeSayilariYuklendi(); }), tap("artikelSeviye_A1"),
                   until([&](AppRun &run) { return artikel(run)->seciliSeviyeler() == QStringList{u"A1"_s}; })})},
        {"/anlamdan_kelimeye_calisma",
         freeWork({until([&](AppRun &run) { return anlamdan(run)->kelimeSayilariYuklendi(); }),
                   [&](AppRun &run) {
                       AnlamdanKelimeProvider *p = anlamdan(run);
                       if (!p->seciliTurler().contains(u"NOUN"_s))
                           p->turDegistir(u"NOUN"_s);
                       if (!p->seciliSeviyeler().contains(u"A1"_s))
                           p->seviyeDegistir(u"A1"_s);
                       return waitUntil([&] { return p->kelimeSayilariYuklendi(); });
                   }})},
        {"/tempus_belirleme_calisma", freeWork({})},
        {"/cumle_ogesi_belirleme_calisma", freeWork({}), {},
         [&](AppRun &run) { return !tokens(run).isEmpty() && tokens(run).first()->isEnabled(); },
         [&](AppRun &run) {
             run.click(tokens(run).first());
             QTest::qWait(100);
             run.click(liveOnPage(run, u"satzgliedKontrol"_s));
         },
         [](AppRun &run) {
             for (int i = 0; i < 40; ++i) {
                 for (QQuickItem *token : shownNamed(run.currentPage(), u"satzgliedToken_%1"_s.arg(i)))
                     if (token->property("secili").toBool())
                         return true;
             }
             return false;
         },
         {}, {}, {Qt::Key_Return, Qt::Key_Space}},
        {"/lernpfad_miniGramer_1", {tap("mgGrupKartiPrasens"), tap("mgFiilKarti_haben")}},
        {"/lernpfad_miniGramer_5", {}},
        {"/lernpfad_miniGramer_12", {}},
        // Homework goes on by its own timer, with its result under the question.
        {"/odev", {}, [](AppRun &run) {
             const QString kurs = QUuid::createUuid().toString(QUuid::WithoutBraces);
             const QString odev = QUuid::createUuid().toString(QUuid::WithoutBraces);
             backend_test::adminExec(
                 u"insert into kurs (id, name) values ('%1', 'Deutsch A1');"
                 "insert into kurs_enrollment (kurs_id, schueler_id) values ('%1', '%2');"
                 "insert into hausaufgabe (id, kurs_id, titel, adim_tipi, parametre) values "
                 "('%3', '%1', 'Wörter im Satz', 'odev', '{\"asama_id\": 1, \"hedef_soru\": 40}'::jsonb)"_s
                     .arg(kurs, run.client().auth()->currentUser()->id, odev));
             return QVariant(odev);
         },
         {}, {},
         [](AppRun &run) { return liveOnPage(run, u"odevDevam"_s) != nullptr; },
         [](AppRun &run) { return liveOnPage(run, u"odevDevam"_s) != nullptr; },
         [](AppRun &run, std::function<void()> then) {
             OdevEkran *screen = run.currentPage()->findChild<OdevEkran *>();
             if (!screen)
                 return false;
             QObject::connect(screen, &OdevEkran::alaniTemizle, screen, then, Qt::SingleShotConnection);
             return true;
         },
         {Qt::Key_Return, Qt::Key_1}, "odevDevam"},
    };
    // The presses come in the moment of the hold, with room for a press that a busy moment delays.
    constexpr int kPressEveryMs = 50;
    constexpr int kLastPressMs = KeyHold::kHoldMs - 120;
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"autoenter"_s), kPassword));
        run.state().get<ArtikelProvider>()->updateOtomatikSeslendirme(false);
        run.openOn(u"/homepage"_s);
        for (size_t row = size_t(GetParam()); row < screens.size(); row += ExerciseKeyboardContinue::kParts) {
            const AutoContinueScreen &screen = screens[row];
            SCOPED_TRACE(screen.route);
            const auto ready = [&] {
                return run.state().popups()->openCount() == 0 && !overlay(run)
                    && (screen.ready ? screen.ready(run) : optionsShown(run));
            };
            const auto resultShown = [&] {
                return screen.resultShown ? screen.resultShown(run) : runningCountdown(run) != nullptr;
            };
            const auto whenItMovesOn = [&](std::function<void()> then) {
                return screen.whenItMovesOn ? screen.whenItMovesOn(run, then) : whenTheSheetCloses(run, then);
            };
            ChoiceScreen way{screen.route, screen.steps, {}, screen.arguments};
            if (screen.ready) {
                // Not a question with options: the steps, then the wizard's Next until it shows.
                run.state().navigator()->pushNamedAndRemoveUntil(QString::fromLatin1(screen.route));
                QTest::qWait(600);
                for (const Step &step : screen.steps) {
                    clearOverlays(run);
                    ASSERT_TRUE(step(run));
                }
                for (int i = 0; i < 8 && !ready(); ++i) {
                    clearOverlays(run);
                    if (liveOnPage(run, u"wizardNext"_s))
                        wizardNext(run);
                    else
                        waitUntil(ready, 5000);
                }
                QTest::qWait(1200);
                clearOverlays(run);
            } else if (!reachQuestion(run, way)) {
                ADD_FAILURE() << "no question";
                continue;
            }
            for (const bool byContinue : {false, true}) {
                SCOPED_TRACE(byContinue ? "gone on by the continue and Enter again" : "gone on by itself");
                // Presses made in the moments of the moves, and those of them made while the next
                // question showed: those that would act on it.
                qsizetype made = 0;
                int onTheNext = 0;
                // A press acted on a next question: the row has failed, no further try.
                bool acted = false;
                for (int attempt = 0; attempt < 5 && onTheNext == 0 && !acted; ++attempt) {
                    ASSERT_TRUE(waitUntil(ready, 20000)) << "a question";
                    if (screen.answer) {
                        screen.answer(run);
                    } else {
                        // By the keyboard: Enter on the first option, which keeps the focus.
                        shownOptionKeys(run)->optionAt(0)->forceActiveFocus(Qt::TabFocusReason);
                        pressKey(run, Qt::Key_Return);
                    }
                    // The answer's result, through a step that asks for the form where one comes.
                    for (int i = 0; i < 100 && !resultShown(); ++i) {
                        if (QQuickItem *form = run.item(u"odevForm_0"_s); form && form->isVisible() && i % 10 == 9)
                            run.click(form);
                        else if (run.state().popups()->openCount() > 0 && i % 10 == 9)
                            // A sheet that asks for the form of the word chosen: its first form.
                            pressKey(run, Qt::Key_Return);
                        QTest::qWait(100);
                    }
                    if (!resultShown()) {
                        // This way of going on cannot be tried here; the other way and the next rows still are.
                        ADD_FAILURE() << "no result that goes on";
                        acted = true;
                        break;
                    }

                    bool moved = false;
                    bool pressed = false;
                    QStringList presses;
                    int landed = 0;
                    QElapsedTimer sinceMove;
                    std::unique_ptr<QTimer> poll;
                    // From the move on, the keys in turn at once and every 50 ms for the moment of the
                    // hold, wherever the focus is then (the closing sheet, the next question).
                    const auto pressInTheMomentOfTheMove = [&] {
                        moved = true;
                        sinceMove.start();
                        poll = std::make_unique<QTimer>();
                        poll->setInterval(2);
                        QObject::connect(poll.get(), &QTimer::timeout, [&] {
                            const qint64 now = sinceMove.elapsed();
                            if (now < kPressEveryMs * presses.size())
                                return;
                            if (now < kLastPressMs) {
                                const Qt::Key key = screen.keys[presses.size() % screen.keys.size()];
                                const bool shown = ready();
                                landed += shown ? 1 : 0;
                                presses << u"%1 at %2 ms on %3%4"_s.arg(QKeySequence(key).toString())
                                               .arg(now)
                                               .arg(focusedName(run), shown ? u" (the next question)"_s : QString());
                                QTest::keyClick(run.window(), key);
                            } else {
                                pressed = true;
                                poll->stop();
                            }
                        });
                        poll->start();
                    };
                    // What opens from the move on: a sheet of the next question's answer.
                    int opened = 0;
                    QObject guard;
                    QObject::connect(run.state().popups(), &PopupHost::requested, &guard, [&] {
                        if (sinceMove.isValid())
                            ++opened;
                    });
                    ASSERT_TRUE(whenItMovesOn(pressInTheMomentOfTheMove)) << "nothing to watch the move by";
                    if (byContinue) {
                        // The learner goes on: Enter on the continue the result sheet gave the
                        // keyboard, or on a continue under the question.
                        ASSERT_FALSE(moved) << "it went on by itself first";
                        if (screen.goesOn) {
                            // A continue under the question: the keyboard goes there by Tab.
                            ASSERT_NE(tabToItem(run, QString::fromLatin1(screen.goesOn), 30), nullptr)
                                << "Tab reaches " << screen.goesOn;
                            ASSERT_FALSE(moved) << "it went on by itself first";
                            QTest::keyClick(run.window(), Qt::Key_Return);
                        } else {
                            ASSERT_TRUE(waitUntil(
                                [&] {
                                    QQuickItem *focus = focusedItem(run);
                                    const QString name = focus ? focus->objectName() : QString();
                                    return focus && FocusHelper::inPopup(focus)
                                        && (name.endsWith(u"Devam"_s) || name.endsWith(u"Continue"_s));
                                },
                                3000))
                                << "the keyboard is not on the continue: " << focusedName(run).toStdString();
                            QTest::keyClick(run.window(), Qt::Key_Return);
                        }
                        ASSERT_TRUE(moved) << "the continue did not go on";
                    }
                    ASSERT_TRUE(waitUntil([&] { return pressed; }, 15000)) << "the result did not go on";
                    made += presses.size();

                    // The next question comes, and stays as it came.
                    EXPECT_TRUE(waitUntil(ready, 15000)) << "the next question";
                    QTest::qWait(1500);
                    EXPECT_EQ(opened, 0) << "a key answered the next question: " << presses.join(u", "_s).toStdString();
                    acted = opened > 0;
                    if (screen.touched) {
                        EXPECT_FALSE(screen.touched(run)) << "a key acted on the next question: " << presses.join(u", "_s).toStdString();
                        acted = acted || screen.touched(run);
                    }
                    clearOverlays(run);
                    onTheNext += landed;
                }
                EXPECT_GT(made, 0) << "no key was pressed in the moment of a move";
                EXPECT_GT(onTheNext, 0) << "of " << made << " presses none came while the next question showed";
                if (testing::Test::HasFatalFailure())
                    return;
            }
            clearOverlays(run);
        }
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(ExerciseKeyboard, ExerciseKeyboardContinue, testing::Range(0, ExerciseKeyboardContinue::kParts));

// After a quiz answer by the mouse the quiz gives Continue the focus. The first Tab then shows the
// focus there, with its ring, rather than leaving Continue for the app bar's Back; the next Tab
// moves on as always. Back, reached by Tab, shows its focus with a ring too.
TEST(ExerciseKeyboard, AfterAQuizAnswerByTheMouseTheFirstTabShowsContinueAndBackShowsARing)
{
    REQUIRE_TEST_DATABASE();
    if (!audio_backend::isInitialized())
        audio_backend::initialize(u"null"_s);
    const std::vector<ChoiceScreen> screens{
        {"/hoeren_calisma", {tap("kategoriKarti_0"), tap("listeOgesi_0"), press("hoerenQuizBasla")}, {}, {}, "quizDevam"},
        {"/lesen_calisma", {tap("kategoriKarti_0"), tap("listeOgesi_0"), press("lesenQuizBasla")}, {}, {}, "quizDevam"},
    };
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"firsttab"_s), kPassword));
        run.openOn(u"/homepage"_s);
        for (const ChoiceScreen &screen : screens) {
            SCOPED_TRACE(screen.route);
            ASSERT_TRUE(reachQuestion(run, screen));
            run.click(shownOptionKeys(run)->optionAt(0));
            QQuickItem *devam = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (devam = liveOnPage(run, u"quizDevam"_s)) && focusedItem(run) == devam; }))
                << focusedName(run).toStdString();
            EXPECT_FALSE(focusRingShownFor(run.window()->contentItem(), devam)) << "no ring after the mouse";

            pressKey(run, Qt::Key_Tab);
            EXPECT_EQ(focusedItem(run), devam) << "the first Tab went to " << focusedName(run).toStdString();
            EXPECT_TRUE(waitUntil([&] { return focusRingShownFor(run.window()->contentItem(), devam); }, 2000));
            pressKey(run, Qt::Key_Tab);
            EXPECT_NE(focusedItem(run), devam) << "the next Tab moves on";

            QQuickItem *geri = tabToItem(run, u"dersGeri"_s);
            ASSERT_NE(geri, nullptr) << "Tab reaches Back";
            EXPECT_TRUE(waitUntil([&] { return focusRingShownFor(run.window()->contentItem(), geri); }, 2000))
                << "Back shows no ring";
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
