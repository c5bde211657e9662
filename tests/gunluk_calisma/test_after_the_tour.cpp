// After a daily tour, each exercise the tour can run opens as the learner's own: the tour runs the
// module to its end (or the learner leaves it early) in the real root window on the local backend,
// then the learner opens the exercise from the home screen, as a learner does, and finds its first
// page (not the tour's question, count or done state) and a first question that takes its answer.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "app/route_table.h"
#include "core/services/popup_host.h"
#include "features/anlamdan_kelime/domain/providers/anlamdan_kelime_provider.h"
#include "features/artikel_calisma/domain/providers/artikel_calisma_provider.h"
#include "features/cumle_olusturma/domain/providers/cumle_olusturma_provider.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"
#include "shared/presentation/widgets/focus/option_keys.h"
#include "shared/providers/gunluk_calisma_provider.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;
using artikel_calisma::ArtikelProvider;

namespace {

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

/** A control of the page on top named \a name that a click acts on now. */
QQuickItem *liveOnPage(AppRun &run, const QString &name)
{
    for (QQuickItem *item : shownNamed(run.currentPage(), name)) {
        if (item->isEnabled())
            return item;
    }
    return nullptr;
}

/** The number keys of the question shown: the OptionKeys below \a item whose first two options show. */
OptionKeys *optionKeysBelow(QQuickItem *item)
{
    if (!item || !item->isVisible())
        return nullptr;
    for (OptionKeys *keys : item->findChildren<OptionKeys *>(Qt::FindDirectChildrenOnly)) {
        if (keys->optionAt(0) && keys->optionAt(1) && keys->optionAt(0)->isVisible())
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

QString topRoute(AppRun &run)
{
    RouteEntry *entry = run.state().navigator()->current();
    return entry ? entry->name() : QString();
}

/** Whether the exercise of \a route is open (its route, or a page of it over the route). */
bool inModule(AppRun &run, const QString &route)
{
    return run.state().navigator()->routeNames().contains(route);
}

QQuickItem *overlay(AppRun &run)
{
    QQuickItem *item = run.window()->findChild<QQuickItem *>(u"coachMarkOverlay"_s);
    return item && item->isVisible() ? item : nullptr;
}

/** Closes what lies over the page: a guided tour of a first visit, a sheet. */
void clearOverlays(AppRun &run)
{
    for (int i = 0; i < 6 && (run.state().popups()->openCount() > 0 || overlay(run)); ++i) {
        QTest::keyClick(run.window(), Qt::Key_Escape);
        QTest::qWait(300);
    }
}

/** One step of the way to a question; false when it could not be taken. */
using Step = std::function<bool(AppRun &)>;

/** Clicks the control named \a name once it takes a click and stands still. */
Step tap(const char *name)
{
    return [name](AppRun &run) {
        QQuickItem *item = nullptr;
        if (!waitUntil([&] { return (item = liveOnPage(run, QString::fromUtf8(name))) != nullptr; }, 15000))
            return false;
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

/** Presses the control named \a name by its own click once it takes one (as Enter on it would; it may lie below the fold). */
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

/** Clicks the choice named \a name unless it is chosen already (a wizard keeps the last choices). */
Step choose(const char *name)
{
    return [name](AppRun &run) {
        QQuickItem *item = nullptr;
        if (!waitUntil([&] { return (item = liveOnPage(run, QString::fromUtf8(name))) != nullptr; }, 15000))
            return false;
        if (!item->property("selected").toBool())
            tap(name)(run);
        return waitUntil([&] { return item->property("selected").toBool(); });
    };
}

/** The steps from a mode choice into free work. */
std::vector<Step> freeWork(std::vector<Step> then)
{
    std::vector<Step> steps{tap("modCard_serbest"), tap("modContinueButton")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

/** One module of the daily tour: its route and how a learner meets its questions. */
struct TourModule
{
    const char *route;
    /** The home screen's way to it: the category card, then (when the category has a page) the module card. */
    const char *category;
    /** The exercise's page. */
    const char *page;
    /** What the learner's own visit shows first. */
    const char *firstShown;
    /** The learner's own visit: from its first page to a question (the wizard's Next follows). */
    std::vector<Step> toQuestion;
    /** The tour's visit: from what the tour opens to a question (the wizard's Next follows). */
    std::vector<Step> inTour;
    /** A question shows that is not answered yet. */
    std::function<bool(AppRun &)> ready;
    /** The questions the session shown has counted. */
    std::function<int(AppRun &)> answered;
    /** Answers the question shown, as a learner does (a click on an option, a typed number). */
    std::function<void(AppRun &)> answer = [](AppRun &run) {
        if (OptionKeys *keys = shownOptionKeys(run))
            run.click(keys->optionAt(0));
    };
    /** The control that goes on after an answer, where the question shows one (else a result sheet goes by itself). */
    const char *goesOn = nullptr;
};

/** Nouns of A1 in word from meaning, the pool the seed fills. */
Step anlamdanNounsOfA1()
{
    return [](AppRun &run) {
        AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
        if (!waitUntil([&] { return p->kelimeSayilariYuklendi(); }, 15000))
            return false;
        // The word types on the wizard's first step, the levels on its second.
        return choose("turKarti_NOUN")(run) && tap("wizardNext")(run) && choose("seviyeChip_A1")(run);
    };
}

/** Nouns of A1 in the vocabulary exercise: the level on the wizard's first step, the word type on its second. */
Step v2NounsOfA1()
{
    return [](AppRun &run) { return choose("level_A1")(run) && tap("wizardNext")(run) && choose("type_NOUN")(run); };
}

const std::vector<TourModule> &tourModules()
{
    static const std::vector<TourModule> modules{
        {"/cumlede_kelime_calisma", "kelime", "kelimeOgrenmeV2Screen", "modCard_serbest",
         freeWork({v2NounsOfA1()}), {v2NounsOfA1()},
         [](AppRun &run) {
             QQuickItem *view = liveOnPage(run, u"questionViewWidget"_s);
             auto *state = view ? view->property("viewState").value<QuestionViewWidgetState *>() : nullptr;
             return state && !state->isLoading() && !state->hasResult() && !state->selectedAnswerValue().isValid()
                 && shownOptionKeys(run) && run.state().popups()->openCount() == 0;
         },
         [](AppRun &run) { return run.state().get<KelimeOgrenmeV2Provider>()->oturumSoruSayisi(); }},
        {"/anlamdan_kelimeye_calisma", "kelime", "anlamdanKelimeScreen", "modCard_serbest",
         freeWork({anlamdanNounsOfA1()}), {anlamdanNounsOfA1()},
         [](AppRun &run) {
             AnlamdanKelimeProvider *p = run.state().get<AnlamdanKelimeProvider>();
             return shownOptionKeys(run) && p->mevcutSoru() && !p->cevaplandi() && !p->yukleniyor()
                 && run.state().popups()->openCount() == 0;
         },
         [](AppRun &run) { return run.state().get<AnlamdanKelimeProvider>()->oturumSoruSayisi(); }},
        {"/artikel_calisma", "kelime", "artikelCalismaScreen", "modCard_serbest",
         freeWork({choose("artikelSeviye_A1")}), {choose("artikelSeviye_A1")},
         [](AppRun &run) {
             ArtikelProvider *p = run.state().get<ArtikelProvider>();
             return shownOptionKeys(run) && p->mevcutKelime() && !p->yukleniyor()
                 && run.state().popups()->openCount() == 0;
         },
         [](AppRun &run) { return run.state().get<ArtikelProvider>()->oturumSoruSayisi(); }},
        {"/cumle_siralama_calisma", "kelime", "cumleOlusturmaScreen", "modCard_serbest",
         freeWork({choose("level_A1")}), {choose("level_A1")},
         [](AppRun &run) { return liveOnPage(run, u"cumleBanka_0"_s) != nullptr && run.state().popups()->openCount() == 0; },
         [](AppRun &run) { return run.state().get<CumleOlusturmaProvider>()->cevaplanan(); },
         [](AppRun &run) {
             // Every word of the bank into the sentence, then Check.
             for (int i = 0; i < 30; ++i) {
                 QQuickItem *word = liveOnPage(run, u"cumleBanka_0"_s);
                 if (!word)
                     break;
                 run.click(word);
                 QTest::qWait(150);
             }
             if (QQuickItem *check = liveOnPage(run, u"cumleKontrol"_s))
                 run.click(check);
         },
         "cumleSonraki"},
        {"/sayilarla_pratik", "kelime", "sayiV2Ekrani", "sayiWizard", {choose("sayiSeviye_1")}, {choose("sayiSeviye_1")},
         [](AppRun &run) {
             QQuickItem *field = liveOnPage(run, u"sayiCevapAlani"_s);
             return field && run.state().popups()->openCount() == 0;
         },
         [](AppRun &run) {
             QQuickItem *right = liveOnPage(run, u"sayiDogruSayisi"_s);
             QQuickItem *wrong = liveOnPage(run, u"sayiYanlisSayisi"_s);
             return right && wrong ? right->property("text").toInt() + wrong->property("text").toInt() : -1;
         },
         [](AppRun &run) {
             // A number, by the pad where it shows, else typed into the field; then Send.
             if (QQuickItem *key = liveOnPage(run, u"sayiTus_7"_s)) {
                 run.click(key);
                 QTest::qWait(100);
                 if (QQuickItem *send = liveOnPage(run, u"sayiPadGonder"_s))
                     run.click(send);
                 return;
             }
             QQuickItem *field = liveOnPage(run, u"sayiCevapAlani"_s);
             if (!field)
                 return;
             run.click(field);
             QTest::keyClick(run.window(), Qt::Key_7);
             if (QQuickItem *send = liveOnPage(run, u"sayiGonder"_s))
                 run.click(send);
         }},
        {"/lesen_calisma", "lesen", "calismaKutuphaneScreen", "kategoriKarti_0",
         {tap("kategoriKarti_0"), tap("listeOgesi_0"), press("lesenQuizBasla")},
         {tap("kategoriKarti_0"), tap("listeOgesi_0"), press("lesenQuizBasla")},
         [](AppRun &run) { return shownOptionKeys(run) && !liveOnPage(run, u"quizDevam"_s); },
         [](AppRun &run) { return liveOnPage(run, u"quizDevam"_s) ? 1 : 0; },
         [](AppRun &run) {
             if (OptionKeys *keys = shownOptionKeys(run))
                 run.click(keys->optionAt(0));
         },
         "quizDevam"},
    };
    return modules;
}

/** Takes \a steps, then the wizard's Next until a question of \a module shows; false when none comes. */
bool reachQuestion(AppRun &run, const TourModule &module, const std::vector<Step> &steps)
{
    const auto ready = [&] { return module.ready(run) && !overlay(run); };
    for (const Step &step : steps) {
        clearOverlays(run);
        if (ready())
            return true;
        if (!step(run)) {
            ADD_FAILURE() << "a step on the way did not take";
            return false;
        }
    }
    for (int i = 0; i < 8 && !ready(); ++i) {
        clearOverlays(run);
        if (QQuickItem *next = liveOnPage(run, u"wizardNext"_s)) {
            run.click(next);
            QTest::qWait(500);
        } else {
            waitUntil([&] { return ready() || liveOnPage(run, u"wizardNext"_s) || overlay(run); }, 5000);
        }
    }
    if (!waitUntil([&] { return module.ready(run); }, 20000))
        return false;
    // A guided tour of a first visit comes a moment after the question; it goes first.
    QTest::qWait(1200);
    clearOverlays(run);
    return ready();
}

/** Answers the question shown and goes on as a learner does: true once the next question shows or the exercise closed. */
bool answerAndGoOn(AppRun &run, const TourModule &module)
{
    const QString route = QString::fromLatin1(module.route);
    const int before = module.answered(run);
    module.answer(run);
    if (!waitUntil([&] { return !inModule(run, route) || module.answered(run) > before; }, 10000))
        return false;
    // On: by the control that goes on where the question shows one, else the result sheet goes by itself.
    return waitUntil(
        [&] {
            if (!inModule(run, route))
                return true;
            if (module.goesOn) {
                if (QQuickItem *next = liveOnPage(run, QString::fromLatin1(module.goesOn))) {
                    run.click(next);
                    QTest::qWait(300);
                    return false;
                }
            }
            return run.state().popups()->openCount() == 0 && module.ready(run);
        },
        30000);
}

/** A row of the table: one module, finished or left early. */
struct TourEnding
{
    std::size_t module;
    bool finished;
};

class AfterTheTour : public ::testing::TestWithParam<TourEnding>
{
};

} // namespace

// The tour runs the module (a free tour of that module alone): to its target, then the tour-done
// dialog's Finish; or one answer and Back. Then Home → the module's card: the exercise shows its
// own first page (the mode choice, the wizard, the library) without the tour's bar, and the first
// question the learner reaches counts from zero and takes its answer.
TEST_P(AfterTheTour, TheExerciseOpensAsTheLearnersOwnAndItsFirstQuestionTakesItsAnswer)
{
    REQUIRE_TEST_DATABASE();
    if (!audio_backend::isInitialized())
        audio_backend::initialize(u"null"_s);
    const TourModule &module = tourModules().at(GetParam().module);
    const bool finished = GetParam().finished;
    const QString route = QString::fromLatin1(module.route);
    SCOPED_TRACE(route.toStdString() + (finished ? " finished" : " left early"));
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        WritesSettled settled;
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"aftertour"_s), kPassword));
        run.state().get<ArtikelProvider>()->updateOtomatikSeslendirme(false);
        run.state().get<ArtikelProvider>()->updateBeklemeSuresiSaniye(1);
        run.state().get<AnlamdanKelimeProvider>()->updateCevapSonrasiSeslendirme(false);
        run.state().get<KelimeOgrenmeV2Provider>()->updateOtomatikSeslendirme(false);
        run.state().get<KelimeOgrenmeV2Provider>()->updateOtomatikCeviriSeslendirme(false);
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));
        GunlukCalismaProvider *tour = run.state().get<GunlukCalismaProvider>();
        ASSERT_TRUE(waitUntil([&] { return !tour->yukleniyor(); }));
        const int target = finished ? 2 : 5;
        await(tour->presetSec(GcPreset::serbest, QList<GcAdim>{GcAdim{route, target, 0, false}}));

        // The tour, started from the band in the home screen's card of today (unfolded first).
        QQuickItem *band = run.item(u"gunlukCalismaBandi"_s);
        if (!band || !band->isVisible())
            ASSERT_TRUE(tap("bugunKartiBaslik")(run));
        ASSERT_NE(band = run.waitForItem(u"gunlukCalismaBandi"_s, 10000), nullptr);
        QTest::qWait(400);
        run.click(band);
        ASSERT_TRUE(waitUntil([&] { return topRoute(run) == route; }, 10000)) << "the tour opened no module";
        QTest::qWait(600);
        ASSERT_TRUE(reachQuestion(run, module, module.inTour)) << "no question in the tour";
        if (finished) {
            for (int i = 0; i < target + 2 && inModule(run, route); ++i) {
                ASSERT_TRUE(waitUntil([&] { return module.ready(run) || !inModule(run, route); }, 20000));
                if (!inModule(run, route))
                    break;
                ASSERT_TRUE(answerAndGoOn(run, module)) << "answer " << i + 1 << " in the tour";
            }
            QQuickItem *finish = run.waitForItem(u"gcFinishTour"_s, 15000);
            ASSERT_NE(finish, nullptr) << "the tour-done dialog";
            run.click(finish);
            ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
            ASSERT_TRUE(tour->turTamam());
        } else {
            ASSERT_TRUE(answerAndGoOn(run, module)) << "an answer in the tour";
            // Back (the app bar's arrow, Escape) until home shows again.
            for (int i = 0; i < 8 && topRoute(run) != u"/homepage"_s; ++i) {
                ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0 && !overlay(run); }, 15000));
                QTest::keyClick(run.window(), Qt::Key_Escape);
                QTest::qWait(600);
            }
            ASSERT_FALSE(tour->adimlar().isEmpty());
            EXPECT_FALSE(tour->adimlar().first().tamam);
            EXPECT_GE(tour->adimlar().first().cozulen, 1) << "the tour counted the answer";
        }
        ASSERT_TRUE(run.waitForPage(u"homepage"_s, 15000));

        // The learner opens the exercise from home.
        run.click(run.waitForItem(u"kategoriKarti_"_s + QLatin1String(module.category), 10000));
        if (QString::fromLatin1(module.category) == u"kelime"_s) {
            ASSERT_TRUE(run.waitForPage(u"kategoriSayfasi"_s, 10000));
            run.click(run.waitForItem(u"modulKarti_"_s + route, 10000));
        }
        ASSERT_TRUE(run.waitForPage(QString::fromLatin1(module.page), 10000));
        QTest::qWait(1500);
        clearOverlays(run);
        EXPECT_TRUE(shownNamed(run.currentPage(), u"gcTurGostergesi"_s).isEmpty()
                    && shownNamed(run.currentPage(), u"v2GcTurGostergesi"_s).isEmpty())
            << "the tour's bar shows";
        const bool ownStart = liveOnPage(run, QString::fromLatin1(module.firstShown)) != nullptr;
        EXPECT_TRUE(ownStart) << "the page does not open on " << module.firstShown;
        if (!ownStart) {
            // Opened straight on a question: it is to take its answer all the same.
            const int before = module.answered(run);
            module.answer(run);
            EXPECT_TRUE(waitUntil([&] { return module.answered(run) == before + 1; }, 5000))
                << "the question shown takes no answer (count " << before << ")";
            return;
        }
        ASSERT_TRUE(reachQuestion(run, module, module.toQuestion)) << "no question of the learner's own";
        EXPECT_EQ(module.answered(run), 0) << "the session counts the tour's questions";
        module.answer(run);
        EXPECT_TRUE(waitUntil([&] { return module.answered(run) == 1; }, 10000)) << "the first question takes no answer";
        clearOverlays(run);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryModuleOfTheTour, AfterTheTour,
                         ::testing::Values(TourEnding{0, true}, TourEnding{0, false}, TourEnding{1, true},
                                           TourEnding{1, false}, TourEnding{2, true}, TourEnding{2, false},
                                           TourEnding{3, true}, TourEnding{3, false}, TourEnding{4, true},
                                           TourEnding{4, false}, TourEnding{5, true}, TourEnding{5, false}),
                         [](const ::testing::TestParamInfo<TourEnding> &info) {
                             std::string name = tourModules().at(info.param.module).route + 1;
                             for (char &c : name)
                                 if (c == '_')
                                     c = 'X';
                             return name + (info.param.finished ? "_Finished" : "_LeftEarly");
                         });
