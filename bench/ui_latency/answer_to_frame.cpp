// Answer → the frame that shows its result, as a learner meets it: the application's root window
// offscreen on the local backend (Qt Quick's software renderer, as on a machine without a GPU),
// a mouse click on an answer as a learner gives it (the press, the button held ANSWER_HOLD_MS,
// 80 by default, while the window draws the pressed control, then the release, which answers),
// and the time from the release to the first frame the window swaps in which the answer's result
// is shown (ANSWER_HOLD_MS=0: press and release at once and the time from the press, as
// QTest::mouseClick gives them and as the bench measured before):
//   drill:  grammar drill 1, a right option → its result sheet (the sheet shared by every exercise);
//   game:   word matching, the second card of a right pair → the pair shown as matched;
//   quiz:   the listening quiz, an option → its feedback and the continue button.
// Between answers the result is left the way a learner leaves it (the sheet's button, the next
// pair, the quiz's continue button); nothing is spoken or played. The windows draw a change at the
// next turn of the event loop, as the application's do. Needs the test backend:
//
//   [ANSWERS=60] [ROUNDS=1] scripts/with-test-backend build/bench/ui_latency/answer_to_frame
//   scripts/with-test-backend bench/ui_latency/compare BEFORE_BINARY [ROUNDS]
//
// Prints per exercise the median, 95th percentile and largest time in ms and the medians of where
// the time went, and with ANSWER_TIMES=<file> appends every sample ("exercise ms" per line).
// ANSWER_WARMUP=<n>: the drill answers n times before it counts (the first sheet loads its fonts);
// under callgrind (--toggle-collect='MiniGramerScreenController::_cevapla(int)') the counts start
// after them.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "features/hoeren_lesen/domain/providers/hoeren_calisma_provider.h"
#include "features/hoeren_lesen/presentation/hoeren_quiz_ekrani.h"
#include "features/kelime_eslestirme/domain/providers/kelime_eslestirme_provider.h"
#include "features/mini_gramer/domain/providers/mini_gramer_provider.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"
#include "platform/window/scene_graph_backend.h"
#include "shared/data/services/mg_ayarlar_service.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

using namespace Qt::StringLiterals;
using testing_support::waitUntil;
using ui_test::AppRun;

namespace {

const int g_answers = qEnvironmentVariableIntValue("ANSWERS") > 0 ? qEnvironmentVariableIntValue("ANSWERS") : 60;
/** How long the mouse button is held down; 0: pressed and released at once. */
const int g_hold = qEnvironmentVariableIsSet("ANSWER_HOLD_MS") ? qEnvironmentVariableIntValue("ANSWER_HOLD_MS") : 80;
/** Answers given before the drill's are counted (and, under callgrind, before its counts start). */
const int g_warmup = qEnvironmentVariableIntValue("ANSWER_WARMUP");
/** The windows draw a change as the application's do (set before the first window). */
const bool g_drawsAtOnce = (scene_graph_backend::drawChangesAtOnce(), true);

/** Where one answer's time went (ms from the release, or from the press when it is not held): the
    click handled (the release delivered and the events it posted processed, as QTest does it),
    the frame's synchronisation begun, its rendering done, its swap. */
struct Phases
{
    /** The exercise's state holder first notified a change (the answer taken). */
    double answered = -1;
    /** A drill's popup requested, and made by the root view (its handler runs first). */
    double requested = -1;
    double clicked = -1;
    /** Frames swapped from the time's start, the one that shows the result included. */
    int frames = 0;
    double syncStarted = -1;
    double rendered = -1;
    double swapped = -1;
};
std::vector<Phases> g_phases;

using Hook = std::function<QMetaObject::Connection(std::function<void()>)>;

/** Lets the frames of the last change settle (no timer that wakes the loop on its own). */
void settle(int ms = 150)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/**
 * Clicks \a target with the mouse and returns the milliseconds from the release (from the press
 * when it is not held) to the end of the first frame swapped once \a shown holds; negative when
 * no such frame came within 5 s.
 * \a onAnswer connects a call to the exercise's notification of the answer taken.
 */
double clickToFrame(AppRun &run, QQuickItem *target, const std::function<bool()> &shown, const Hook &onAnswer = {})
{
    QQuickWindow *window = run.window();
    if (!target || !window)
        return -1;
    QElapsedTimer timer;
    Phases phases;
    double syncStarted = -1;
    double rendered = -1;
    QEventLoop loop;
    const auto now = [&] { return double(timer.nsecsElapsed()) / 1e6; };
    const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    if (g_hold > 0) {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
        settle(g_hold);
    }
    // The software renderer draws and swaps on the window's thread, so the condition can be
    // read at the swap itself.
    QMetaObject::Connection answer;
    if (onAnswer)
        answer = onAnswer([&] {
            if (phases.answered < 0)
                phases.answered = now();
        });
    const QMetaObject::Connection request = QObject::connect(run.state().popups(), &PopupHost::requested, window,
                                                             [&] { phases.requested = now(); }, Qt::DirectConnection);
    const QMetaObject::Connection sync = QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                                                          [&] { syncStarted = now(); }, Qt::DirectConnection);
    const QMetaObject::Connection render = QObject::connect(window, &QQuickWindow::afterRendering, window,
                                                            [&] { rendered = now(); }, Qt::DirectConnection);
    const QMetaObject::Connection swapped = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        // The time of the swap itself: the look-up of what the frame shows is the bench's own.
        const double at = now();
        if (phases.swapped < 0)
            ++phases.frames;
        if (phases.swapped < 0 && shown()) {
            phases.swapped = at;
            phases.syncStarted = syncStarted;
            phases.rendered = rendered;
            loop.quit();
        }
    }, Qt::DirectConnection);
    timer.start();
    if (g_hold > 0)
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre);
    else
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    phases.clicked = now();
    if (phases.swapped < 0) {
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    for (const QMetaObject::Connection &c : {answer, request, sync, render, swapped})
        QObject::disconnect(c);
    if (phases.swapped >= 0)
        g_phases.push_back(phases);
    return phases.swapped;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void report(const char *exercise, std::vector<double> samples)
{
    // The phases' medians: of the click, of the time before the frame, of the frame itself.
    std::vector<double> answered, requested, clicked, waited, rendering, swap, frames;
    for (const Phases &p : g_phases) {
        if (p.answered >= 0)
            answered.push_back(p.answered);
        if (p.requested >= 0)
            requested.push_back(p.requested);
        clicked.push_back(p.clicked);
        frames.push_back(p.frames);
        waited.push_back(p.syncStarted - p.clicked);
        rendering.push_back(p.rendered - p.syncStarted);
        swap.push_back(p.swapped - p.rendered);
    }
    g_phases.clear();
    ASSERT_FALSE(samples.empty());
    const QString file = qEnvironmentVariable("ANSWER_TIMES");
    if (!file.isEmpty()) {
        QFile out(file);
        if (out.open(QIODevice::Append | QIODevice::Text))
            for (double ms : samples)
                out.write(QByteArray(exercise) + ' ' + QByteArray::number(ms, 'f', 3) + '\n');
    }
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    const double p95 = samples[std::min(samples.size() - 1, size_t(std::ceil(0.95 * double(samples.size()))) - 1)];
    std::printf("%-8s answer -> frame (ms, %zu answers, %s): median %.2f, p95 %.2f, max %.2f\n", exercise, samples.size(),
                g_hold > 0 ? "from the release" : "from the press", median, p95, samples.back());
    std::printf("%-8s   medians: answer taken %.2f, popup made %.2f, click handled %.2f, the frame's sync begun "
                "%.2f, sync and render %.2f, swap %.2f; frames up to the result's %.0f\n",
                exercise, ::median(answered), ::median(requested), ::median(clicked),
                ::median(clicked) + ::median(waited), ::median(rendering), ::median(swap), ::median(frames));
    std::fflush(stdout);
}

} // namespace

TEST(AnswerToFrame, Drill)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    testing_support::await(run.client().auth()->signUp(backend_test::uniqueEmail(u"gecikme"_s), backend_test::kPassword));
    MgAyarlar *ayarlar = run.state().get<MgAyarlar>();
    ayarlar->updateOtomatikIlerleme(false);
    ayarlar->updateSesEfekti(false);
    ayarlar->updateCevapSeslendirme(false);
    ayarlar->updateSoruSeslendirme(false);
    run.openOn(u"/mini_gramer_hub"_s);
    ASSERT_TRUE(run.waitForPage(u"miniGramerHub"_s));
    run.click(run.waitForItem(u"featureCard_1"_s)); // haben · Präsens
    ASSERT_TRUE(run.waitForPage(u"miniGramerScreen"_s));
    MiniGramerProvider *drill = run.state().get<MiniGramerProvider>();
    std::vector<double> samples;
    for (int i = -g_warmup; i < g_answers; ++i) {
#if __has_include(<valgrind/callgrind.h>)
        if (i == 0)
            CALLGRIND_ZERO_STATS;
#endif
        ASSERT_TRUE(waitUntil([&] { return drill->soruVar() && !drill->cevaplandi(); }, 10000));
        QQuickItem *option = run.waitForItem(u"mgSecenek%1"_s.arg(drill->soru()->dogruIndex));
        settle();
        const double ms = clickToFrame(
            run, option,
            [&] {
                QQuickItem *sheet = run.item(u"miniGramerSonucSheet"_s);
                return sheet && sheet->isVisible();
            },
            [&](std::function<void()> f) { return QObject::connect(drill, &MiniGramerProvider::changed, f); });
        ASSERT_GE(ms, 0) << "no frame with the result sheet";
        if (i >= 0)
            samples.push_back(ms);
        settle();
        run.click(run.waitForItem(u"mgSonucDevam"_s));
        ASSERT_TRUE(waitUntil([&] { return run.state().popups()->openCount() == 0; }));
    }
    report("drill", samples);
}

TEST(AnswerToFrame, Game)
{
    REQUIRE_TEST_DATABASE();
    QTemporaryDir profile;
    AppRun run(profile.path());
    ui_test::signInAsGuest(run);
    run.openOn(u"/oyunlar"_s);
    ASSERT_TRUE(run.waitForPage(u"oyunlarMenuScreen"_s));
    run.click(run.waitForItem(u"oyunKartiEslestirme"_s));
    ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeAyarScreen"_s));
    run.click(run.waitForItem(u"preset_easy"_s));
    run.click(run.waitForItem(u"wizardNext"_s));
    run.click(run.waitForItem(u"keSeviye_A1"_s));
    run.click(run.waitForItem(u"keTur_NOUN"_s));
    run.click(run.waitForItem(u"wizardNext"_s));
    ASSERT_NE(run.waitForItem(u"keBilgi"_s), nullptr);
    run.click(run.waitForItem(u"wizardNext"_s));
    ASSERT_TRUE(run.waitForPage(u"kelimeEslestirmeGameScreen"_s));
    auto *oyun = qobject_cast<KelimeEslestirmeProvider *>(run.currentPage()->property("provider").value<QObject *>());
    ASSERT_NE(oyun, nullptr);
    const auto card = [&](const QString &prefix, const QString &text) -> QQuickItem * {
        for (int i = 0; i < 10; ++i) {
            QQuickItem *item = run.item(prefix + QString::number(i));
            if (item && item->isVisible() && item->property("label").toString() == text)
                return item;
        }
        return nullptr;
    };
    std::vector<double> samples;
    while (int(samples.size()) < g_answers) {
        ASSERT_TRUE(waitUntil([&] { return (oyun->playing() && !oyun->inputLocked()) || run.item(u"keSonucBaslik"_s); },
                              20000));
        if (QQuickItem *again = run.item(u"keYeniden"_s); again && again->isVisible()) {
            run.click(again);
            continue;
        }
        const QList<KelimeCifti> pairs = oyun->turCiftleri();
        const auto open = std::find_if(pairs.cbegin(), pairs.cend(), [](const KelimeCifti &c) { return !c.eslesti; });
        if (open == pairs.cend()) {
            settle(300);
            continue;
        }
        const KelimeCifti pair = *open;
        ASSERT_TRUE(waitUntil([&] { return card(u"keAlmanca_"_s, pair.almanca) && card(u"keCeviri_"_s, pair.ceviri); }));
        settle();
        run.click(card(u"keAlmanca_"_s, pair.almanca));
        settle();
        // The last pair of a stage makes way for the next stage's cards: their frame is its result.
        const QPointer<QQuickItem> german = card(u"keAlmanca_"_s, pair.almanca);
        const double ms = clickToFrame(run, card(u"keCeviri_"_s, pair.ceviri),
                                       [&] { return !german || german->property("matched").toBool(); });
        ASSERT_GE(ms, 0) << "no frame with the matched pair";
        samples.push_back(ms);
    }
    report("game", samples);
}

TEST(AnswerToFrame, ListeningQuiz)
{
    REQUIRE_TEST_DATABASE();
    audio_backend::initialize(u"null"_s);
    QTemporaryDir profile;
    AppRun run(profile.path());
    testing_support::await(run.client().auth()->signUp(backend_test::uniqueEmail(u"quiz"_s), backend_test::kPassword));
    run.openOn(u"/hoeren_calisma"_s);
    ASSERT_TRUE(run.waitForPage(u"calismaKutuphaneScreen"_s));
    run.click(run.waitForItem(u"kategoriKarti_0"_s, 10000));
    ASSERT_TRUE(run.waitForPage(u"calismaListeScreen"_s));
    run.click(run.waitForItem(u"listeOgesi_0"_s, 10000));
    ASSERT_TRUE(run.waitForPage(u"hoerenOynaticiScreen"_s));
    HoerenCalismaProvider *hoeren = run.state().get<HoerenCalismaProvider>();
    ASSERT_TRUE(waitUntil([&] { return hoeren->icerik().has_value(); }, 15000));
    const QList<SecmeliSoru> questions = hoerenQuizSorulari(*hoeren->icerik());
    ASSERT_FALSE(questions.isEmpty());
    std::vector<double> samples;
    while (int(samples.size()) < g_answers) {
        run.click(run.waitForItem(u"hoerenQuizBasla"_s));
        ASSERT_TRUE(run.waitForPage(u"hoerenQuizScreen"_s));
        for (const SecmeliSoru &q : questions) {
            const int right = int(q.degerler.indexOf(q.dogruDeger));
            QQuickItem *option = run.waitForItem(u"quizSecenek_%1"_s.arg(right));
            settle();
            const double ms = clickToFrame(run, option, [&] {
                QQuickItem *next = run.item(u"quizDevam"_s);
                return next && next->isVisible();
            });
            ASSERT_GE(ms, 0) << "no frame with the feedback";
            samples.push_back(ms);
            settle();
            run.click(run.waitForItem(u"quizDevam"_s));
        }
        ASSERT_NE(run.waitForItem(u"quizSkor"_s), nullptr);
        run.click(run.waitForItem(u"quizMetneDon"_s));
        ASSERT_TRUE(run.waitForPage(u"hoerenOynaticiScreen"_s));
    }
    report("quiz", samples);
}
