// The exercise screens by the keyboard in the real root window on the local backend: Back
// (Escape, Alt+Left, the mouse's back button) over a guided tour skips the tour and leaves the
// page as it was; a tour goes with its page; after the tour the focus is on what the learner
// sees; the arrows move between answers; a new question puts the focus on its first answer;
// the statistics dashboard scrolls by the keyboard; the focus after a page's entry is on a
// control that is shown.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"
#include "shared/presentation/widgets/focus/option_keys.h"

#include <QHash>
#include <QImage>
#include <QSignalSpy>

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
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

/** Whether a focus ring drawn for \a control shows somewhere below \a root in the visual tree. */
bool ringShown(QQuickItem *root, QQuickItem *control)
{
    if (!root || !root->isVisible())
        return false;
    if (QByteArray(root->metaObject()->className()).startsWith("FocusRing")
        && root->property("control").value<QQuickItem *>() == control)
        return true;
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem *child) { return ringShown(child, control); });
}

/** Whether the item with the keyboard shows a mark: a control's own, or a focus ring drawn for it. */
bool focusMarked(AppRun &run)
{
    QQuickItem *item = focusedItem(run);
    if (!item)
        return false;
    if (item->metaObject()->indexOfProperty("visualFocus") >= 0)
        return item->property("visualFocus").toBool();
    return ringShown(run.window()->contentItem(), item);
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
OptionKeys *shownOptionKeys(AppRun &run)
{
    QQuickItem *page = run.currentPage();
    if (!page)
        return nullptr;
    for (OptionKeys *keys : page->findChildren<OptionKeys *>()) {
        if (keys->optionAt(0) && keys->optionAt(1))
            return keys;
    }
    return nullptr;
}

/** One multiple-choice screen: its route, and what a learner clicks to reach a question. */
struct ChoiceScreen
{
    const char *route;
    std::vector<const char *> clicks;
};

} // namespace

// Every multiple-choice question answers by its number keys through the one mechanism: on each
// screen, key 2 clicks the second option (as the mouse would), and a key beyond the last option
// does nothing. Tab reaches each option, which then shows that it has the keyboard.
TEST(ExerciseKeyboard, NumberKeysPickTheOptionsOfEveryMultipleChoiceQuestion)
{
    REQUIRE_TEST_DATABASE();
    if (!audio_backend::isInitialized())
        audio_backend::initialize(u"null"_s);
    const std::vector<ChoiceScreen> screens{
        {"/lernpfad_miniGramer_1", {"mgGrupKartiPrasens", "mgFiilKarti_haben"}},
    };
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"numkeys"_s), kPassword));
        run.openOn(u"/homepage"_s);
        for (const ChoiceScreen &screen : screens) {
            SCOPED_TRACE(screen.route);
            run.state().navigator()->pushNamedAndRemoveUntil(QString::fromLatin1(screen.route));
            QTest::qWait(800);
            for (const char *name : screen.clicks) {
                if (shownOptionKeys(run))
                    break;
                // The article wizard's levels take a click once their counts are in.
                const bool level = QByteArray(name) == "artikelSeviye_A1";
                if (level)
                    waitUntil([&] { return run.state().get<ArtikelProvider>()->kelimeSayilariYuklendi(); }, 15000);
                if (QQuickItem *item = run.waitForItem(QString::fromLatin1(name), 8000)) {
                    run.click(item);
                    QTest::qWait(500);
                }
                if (level)
                    waitUntil([&] { return run.state().get<ArtikelProvider>()->seciliSeviyeler() == QStringList{u"A1"_s}; });
            }
            // A tutorial of a first visit goes first.
            while (run.state().popups()->openCount() > 0 || overlay(run)) {
                pressKey(run, Qt::Key_Escape);
                QTest::qWait(300);
            }
            OptionKeys *keys = nullptr;
            if (!waitUntil([&] { return (keys = shownOptionKeys(run)) != nullptr; }, 20000)) {
                ADD_FAILURE() << "no question";
                continue;
            }
            int count = 0;
            while (keys->optionAt(count))
                ++count;

            // Tab reaches the options, and each option shows where the keyboard is: the window
            // over the option differs between the Tab stop on it and the one after it.
            QHash<int, QImage> focused;
            QHash<int, QImage> unfocused;
            const auto optionImage = [&](int i) {
                QQuickItem *option = keys->optionAt(i);
                const QRect box = option->mapRectToScene(QRectF(0, 0, option->width(), option->height()))
                                      .toAlignedRect()
                                      .adjusted(-6, -6, 6, 6);
                return run.window()->grabWindow().copy(box);
            };
            for (int tab = 0; tab < 40 && unfocused.size() < count; ++tab) {
                pressKey(run, Qt::Key_Tab);
                QTest::qWait(120);
                for (int i = 0; i < count; ++i) {
                    const bool on = focusedItem(run) == keys->optionAt(i);
                    if (on && !focused.contains(i))
                        focused.insert(i, optionImage(i));
                    else if (!on && focused.contains(i) && !unfocused.contains(i))
                        unfocused.insert(i, optionImage(i));
                }
            }
            EXPECT_EQ(focused.size(), count) << "Tab reaches every option";
            for (auto it = focused.cbegin(); it != focused.cend(); ++it) {
                if (unfocused.contains(it.key()))
                    EXPECT_NE(it.value(), unfocused.value(it.key())) << "option " << it.key() + 1 << " shows no focus";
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
            ASSERT_EQ(picked.count(), 1);
            EXPECT_EQ(picked.first().first().toInt(), 1);
        }
        WritesSettled settled;
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}
