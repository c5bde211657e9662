// The vocabulary screen in the real root window on the local backend, clicked through as a new
// learner would: the mode choice, the set-up wizard, questions answered by choice, by sub-choice
// and by writing, the result sheet, the settings and answers sheets and the way out; a guided run
// from the mode choice through the stage introduction; the administrator sheet once the role allows
// it. Free of QML warnings, photographed.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/theme/theme_provider.h"
#include "features/auth/presentation/screens/mini_gramer_hub_screen.h"
#include "features/entitlement/entitlement_provider.h"
#include "features/kelime_ogrenme_v2/domain/kelime_ogrenme_v2_provider.h"
#include "features/kelime_ogrenme_v2/presentation/question_view/question_view_widget_state.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"
#include "shared/presentation/tutorial/coach_mark_helper.h"
#include "shared/providers/locale_provider.h"

#include <QJSValue>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using ui_test::AppRun;

namespace {

QString klasorShotPath(const QString &name)
{
    return ui_test::shotPath(u"kelime_ogrenme_v2/"_s + name);
}

int userAnswers(const QString &userId)
{
    return backend_test::adminValue(
               u"select coalesce(sum(soru_toplam), 0) from user_stat_kelime where user_id = '%1'"_s.arg(userId))
        .toInt();
}

/** The lines of a step box of the administrator sheet. */
QStringList satirlar(QQuickItem *box)
{
    QVariant lines = box ? box->property("lines") : QVariant();
    if (lines.canConvert<QJSValue>())
        lines = lines.value<QJSValue>().toVariant();
    return lines.toStringList();
}

/** Whether some item under \a root shows exactly \a text. */
bool gosterir(QQuickItem *root, const QString &text)
{
    if (!root)
        return false;
    if (root->isVisible() && root->property("text").toString() == text)
        return true;
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem *child) { return gosterir(child, text); });
}

/** One window with a new member signed in, opened on the vocabulary screen. */
struct Pencere
{
    QTemporaryDir profile;
    std::unique_ptr<AppRun> run;
    QString userId;

    /** \a hazirla runs for the new member before the screen opens (to store a profile, say). */
    explicit Pencere(const QString &language = u"tr"_s, bool dark = false,
                     const std::function<void(const QString &userId)> &hazirla = {})
    {
        // Sound effects play, silently.
        if (!audio_backend::isInitialized())
            audio_backend::initialize(u"null"_s);
        run = std::make_unique<AppRun>(profile.path());
        await(run->client().auth()->signUp(backend_test::uniqueEmail(u"v2view"_s), u"gorunum-sifre-1"_s));
        userId = run->client().auth()->currentUser()->id;
        await(run->state().localeProvider()->setLocale(AppLocale{language, {}}));
        await(run->state().themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark
                                                              : ThemeProvider::ThemeMode::Light));
        // No speech in the tests.
        provider()->updateOtomatikSeslendirme(false);
        provider()->updateOtomatikCeviriSeslendirme(false);
        if (hazirla)
            hazirla(userId);
        run->openOn(u"/homepage"_s);
        run->state().navigator()->pushNamed(QString::fromLatin1(KelimeOgrenmeV2Provider::kRota));
        EXPECT_TRUE(run->waitForPage(u"kelimeOgrenmeV2Screen"_s));
    }

    KelimeOgrenmeV2Provider *provider() { return run->state().get<KelimeOgrenmeV2Provider>(); }
    QQuickItem *item(const QString &name) { return run->waitForItem(name, 15000); }
    void click(const QString &name)
    {
        QQuickItem *it = item(name);
        ASSERT_NE(it, nullptr) << name.toStdString();
        run->click(it);
    }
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
    /** The tile index of the asked word among the options. */
    int correctTile()
    {
        const QList<QJsonObject> options = view()->options();
        const qint64 id = view()->word().value(u"id"_s).toInteger();
        for (int i = 0; i < options.size(); ++i) {
            if (options[i].value(u"id"_s).toInteger() == id)
                return i;
        }
        return -1;
    }
    /** The result sheet is up; its continue button brings the next question. */
    void continueFromResult()
    {
        ASSERT_NE(item(u"v2ResultSheet"_s), nullptr);
        click(u"v2ResultContinue"_s);
        ASSERT_TRUE(questionReady());
    }
    /** Types \a text into the focused field, one key at a time (umlauts included). */
    void typeText(const QString &text)
    {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(run->window(), &press);
            QCoreApplication::sendEvent(run->window(), &release);
        }
        QTest::qWait(20);
    }
    /** Answers the question right as the learner would: the asked word's tile (and the first form on a
     *  sub-choice sheet), or the answer typed and sent with Enter. */
    void answerRight()
    {
        if (!view()->isMultipleChoice()) {
            QQuickItem *field = item(u"writtenAnswerField"_s);
            ASSERT_NE(field, nullptr);
            field->forceActiveFocus();
            typeText(view()->correctAnswer());
            QTest::keyClick(run->window(), Qt::Key_Return);
            return;
        }
        const int tile = correctTile();
        ASSERT_GE(tile, 0);
        click(u"quizTile_"_s + QString::number(tile));
        if (run->waitForItem(u"v2AltCevapSheet"_s, 1500))
            click(u"altCevap0"_s);
    }
    /** Through the wizard with A1 nouns and the preset sentence levels and settings. */
    void wizardiGec()
    {
        click(u"level_A1"_s);
        click(u"wizardNext"_s);
        click(u"type_NOUN"_s);
        click(u"wizardNext"_s);
        click(u"wizardNext"_s);
        click(u"wizardNext"_s);
    }
    /** The tour's highlight on its current target once the page has settled (the target's rectangle with its margin). */
    void expectTourOnItsTarget()
    {
        QQuickItem *overlay = run->waitForItem(u"coachMarkOverlay"_s, 3000);
        QQuickItem *hole = run->waitForItem(u"coachMarkHole"_s, 3000);
        ASSERT_TRUE(overlay && hole);
        auto *target = overlay->property("targetItem").value<QQuickItem *>();
        ASSERT_NE(target, nullptr);
        const qreal pad = CoachMarkHelper::kHolePadding;
        const auto sceneRect = [](QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        EXPECT_TRUE(waitUntil([&] { return sceneRect(hole) == sceneRect(target).adjusted(-pad, -pad, pad, pad); }, 3000))
            << "highlight at y " << sceneRect(hole).y() << ", its target at y " << sceneRect(target).y() - pad;
    }
    void skipTutorial()
    {
        if (QQuickItem *skip = run->waitForItem(u"coachMarkSkip"_s, 3000))
            run->click(skip);
        QTest::qWait(50);
    }
    void menu(const QString &value)
    {
        click(u"exerciseMore"_s);
        click(u"exerciseMenu_"_s + value);
    }
    void closeSheet()
    {
        QTest::keyClick(run->window(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return run->state().popups()->openCount() == 0; }));
    }
};

} // namespace

TEST(VocabularyViews, ANewLearnerRunsAFreeSessionFromTheModeChoiceToTheWayOut)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        // The mode choice comes first; free study leads to the wizard.
        w.click(u"modCard_serbest"_s);
        w.click(u"modContinueButton"_s);
        ASSERT_NE(w.item(u"v2WizardWidget"_s), nullptr);
        w.run->screenshot(klasorShotPath(u"wizard_tr_light"_s));
        w.click(u"level_A1"_s);
        w.click(u"wizardNext"_s);
        w.click(u"type_NOUN"_s);
        w.click(u"type_VERB"_s);
        w.click(u"wizardNext"_s);
        ASSERT_NE(w.item(u"sentenceType"_s), nullptr);
        w.click(u"wizardNext"_s);
        w.click(u"methodChoice"_s);
        w.click(u"methodWithSub"_s);
        w.click(u"wizardNext"_s);
        EXPECT_EQ(w.provider()->seciliKelimeSeviyeleri(), QStringList{u"A1"_s});
        EXPECT_EQ(w.provider()->seciliKelimeTurleri(), (QStringList{u"NOUN"_s, u"VERB"_s}));
        EXPECT_FALSE(w.provider()->altSiksizMod());

        // The first question, with the first-use tutorial over it, its highlight on the translation.
        ASSERT_TRUE(w.questionReady());
        w.expectTourOnItsTarget();
        w.skipTutorial();
        EXPECT_TRUE(w.provider()->coachMarkGosterildi());

        // Two answers by choice: the asked word's tile (a verb or an adjective asks for its form on a
        // sheet) and the "I don't know" tile, the last one.
        w.answerRight();
        w.continueFromResult();
        w.click(u"quizTile_"_s + QString::number(w.view()->options().size() - 1));
        w.continueFromResult();
        EXPECT_EQ(w.provider()->oturumSoruSayisi(), 2);
        EXPECT_EQ(w.provider()->cevapGecmisi().first().score, 0);

        // The settings sheet: the "I don't know" tile goes from the next question on.
        w.menu(u"settings"_s);
        ASSERT_NE(w.item(u"v2SettingsSheet"_s), nullptr);
        w.click(u"v2ShowDontKnow"_s);
        EXPECT_FALSE(w.provider()->bilmiyorumGoster());
        w.closeSheet();
        w.answerRight();
        w.continueFromResult();
        EXPECT_NE(w.view()->options().last().value(u"id"_s).toInteger(), -1);

        // Written answers, chosen on the settings sheet: typed and sent with Enter, twice.
        w.menu(u"settings"_s);
        w.click(u"cevaplamaY"_s);
        EXPECT_FALSE(w.provider()->cevaplamaCoktanSecme());
        w.closeSheet();
        for (int n = 0; n < 2; ++n) {
            ASSERT_TRUE(waitUntil([&] { return !w.view()->isMultipleChoice(); }));
            w.answerRight();
            ASSERT_TRUE(waitUntil([&] { return w.view()->hasResult(); }));
            EXPECT_EQ(w.view()->resultScore(), 10) << w.view()->correctAnswer().toStdString();
            w.continueFromResult();
        }
        EXPECT_EQ(w.provider()->oturumSoruSayisi(), 5);
        EXPECT_TRUE(waitUntil([&] { return userAnswers(w.userId) == 5; }));

        // The answers sheet lists the five answers.
        w.menu(u"history"_s);
        ASSERT_NE(w.item(u"v2AnswersSheet"_s), nullptr);
        EXPECT_NE(w.item(u"v2AnswerCard4"_s), nullptr);
        w.run->screenshot(klasorShotPath(u"answers_tr_light"_s));
        w.closeSheet();

        // Back leaves the screen.
        w.click(u"exerciseBack"_s);
        EXPECT_TRUE(w.run->waitForPage(u"homePlaceholder"_s) || w.run->state().navigator()->depth() == 1);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(VocabularyViews, AGuidedRunGoesFromTheModeChoiceThroughTheStageIntroduction)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        w.click(u"modCard_rehberli"_s);
        w.click(u"modContinueButton"_s);
        EXPECT_EQ(w.provider()->calismaModuDegeri(), CalismaModu::rehberli);
        ASSERT_NE(w.item(u"v2StageStart"_s), nullptr);
        ASSERT_TRUE(waitUntil([&] { return w.provider()->asamaYuklu(); }, 15000));
        EXPECT_EQ(w.provider()->aktifAsama(), std::optional<int>(1));
        w.run->screenshot(klasorShotPath(u"stage_intro_tr_light"_s));
        w.click(u"v2StageStart"_s);
        ASSERT_TRUE(w.questionReady());
        w.skipTutorial();
        // A guided question asks a word of the stage's level.
        EXPECT_EQ(w.view()->word().value(u"Duzey"_s).toString(), w.provider()->modCAsama()->seviye);
        w.answerRight();
        w.continueFromResult();
        EXPECT_EQ(w.provider()->oturumSoruSayisi(), 1);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

/** The question in its three looks, light and dark, Turkish and Arabic. */
TEST(VocabularyViews, QuestionLooksPhotographed)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    for (const QString &language : {u"tr"_s, u"ar"_s}) {
        for (const bool dark : {false, true}) {
            Pencere w(language, dark);
            w.provider()->markCoachMarkGosterildi();
            w.click(u"modCard_serbest"_s);
            w.click(u"modContinueButton"_s);
            w.run->screenshot(klasorShotPath(u"wizard_"_s + language + (dark ? u"_dark"_s : u"_light"_s)));
            w.wizardiGec();
            ASSERT_TRUE(w.questionReady());
            {
                // The skip mark points the way forward: to the left where the layout is mirrored.
                QQuickItem *icon = w.item(u"v2NextIcon"_s);
                ASSERT_NE(icon, nullptr);
                const qreal sol = icon->mapToScene(QPointF(0, 0)).x();
                const qreal sag = icon->mapToScene(QPointF(icon->width(), 0)).x();
                EXPECT_EQ(sol > sag, language == u"ar"_s) << language.toStdString() << " " << sol << " " << sag;
            }
            for (const SoruGorunumTuru look : {SoruGorunumTuru::klasik, SoruGorunumTuru::quizGame, SoruGorunumTuru::immersion}) {
                w.provider()->updateGorunumTuru(look);
                QTest::qWait(150);
                w.run->screenshot(klasorShotPath(u"question_"_s + soruGorunumTuruAdi(look) + u"_"_s + language
                                           + (dark ? u"_dark"_s : u"_light"_s)));
            }
            w.click(u"quizTile_"_s + QString::number(w.correctTile()));
            ASSERT_NE(w.item(u"v2ResultSheet"_s), nullptr);
            QTest::qWait(150);
            w.run->screenshot(klasorShotPath(u"result_"_s + language + (dark ? u"_dark"_s : u"_light"_s)));
        }
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

namespace {

/** The sentence the question card shows now: of its two layers, the current one. */
QQuickItem *gosterilenCumle(QQuickItem *root)
{
    if (!root)
        return nullptr;
    if (root->objectName() == u"v2Sentence"_s && root->parentItem()
        && root->parentItem()->property("current").toBool())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *hit = gosterilenCumle(child))
            return hit;
    }
    return nullptr;
}

} // namespace

TEST(VocabularyViews, TheQuestionSentenceIsGrammarColouredWithARedBlank)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        w.provider()->markCoachMarkGosterildi();
        w.click(u"modCard_serbest"_s);
        w.click(u"modContinueButton"_s);
        w.wizardiGec();
        ASSERT_TRUE(w.questionReady());
        const auto html_ = [&] {
            QQuickItem *sentence = gosterilenCumle(w.run->window()->contentItem());
            return sentence ? sentence->property("text").toString() : QString();
        };
        ASSERT_TRUE(waitUntil([&] { return html_().contains(u"_______"_s); }));
        const QString html = html_();
        // The asked word is a bold blank in the theme's error colour (a red).
        const QRegularExpression blank(uR"(color:#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2});font-weight:700;">_______<)"_s);
        const QRegularExpressionMatch m = blank.match(html);
        ASSERT_TRUE(m.hasMatch()) << html.toStdString();
        const int r = m.captured(1).toInt(nullptr, 16), g = m.captured(2).toInt(nullptr, 16), b = m.captured(3).toInt(nullptr, 16);
        EXPECT_GT(r, g + 40);
        EXPECT_GT(r, b + 40);
        // The other words carry their role colours in bold: more than one colour besides the blank's.
        QSet<QString> colours;
        const QRegularExpression word(uR"(color:(#[0-9a-f]{6});font-weight:700;">[^_<])"_s);
        for (auto it = word.globalMatch(html); it.hasNext();)
            colours.insert(it.next().captured(1));
        EXPECT_GE(colours.size(), 2) << html.toStdString();
        // Without the grammar colours the words keep the plain weight.
        w.provider()->updateGramerRenklendirme(false);
        ASSERT_TRUE(waitUntil([&] { return html_().contains(u"_______"_s) && !html_().contains(word); }))
            << html_().toStdString();
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

namespace {

/** The colour at the middle of \a item's left side, just inside its border, in the window's last frame. */
QColor solKenarRengi(AppRun &run, QQuickItem *item)
{
    const QImage frame = run.window()->grabWindow();
    const QPointF at = item->mapToScene(QPointF(8, item->height() / 2));
    return frame.pixelColor(at.toPoint());
}

int uzaklik(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

TEST(VocabularyViews, TheWizardShowsTheStoredAnswerMethodAsTheSelectedTile)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        // The account stores typed answers; this device has never run the exercise (its local
        // copy holds the default, answers by choice).
        Pencere w(u"tr"_s, false, [](const QString &userId) {
            backend_test::adminExec(u"update kullanici_profilleri set preferences = "
                                    "'{\"kelime_ogrenme_v2\": {\"cevaplamaCoktanSecme\": false}}'::jsonb where id = '%1'"_s
                                        .arg(userId));
        });
        w.click(u"modCard_serbest"_s);
        w.click(u"modContinueButton"_s);
        w.click(u"level_A1"_s);
        w.click(u"wizardNext"_s);
        w.click(u"type_NOUN"_s);
        w.click(u"wizardNext"_s);
        w.click(u"wizardNext"_s);
        QQuickItem *written = w.item(u"methodWritten"_s);
        QQuickItem *choice = w.item(u"methodChoice"_s);
        ASSERT_TRUE(written && choice);
        EXPECT_FALSE(w.provider()->cevaplamaCoktanSecme());
        EXPECT_TRUE(written->property("selected").toBool());
        EXPECT_FALSE(choice->property("selected").toBool());

        // The selected tile is drawn filled, unlike the other one (which shows the surface).
        QTest::qWait(400);
        const QColor secili = solKenarRengi(*w.run, written);
        const QColor diger = solKenarRengi(*w.run, choice);
        EXPECT_GT(uzaklik(secili, diger), 120) << secili.name().toStdString() << " vs " << diger.name().toStdString();
        w.click(u"methodChoice"_s);
        ASSERT_TRUE(w.provider()->cevaplamaCoktanSecme());
        QTest::qWait(400);
        EXPECT_LT(uzaklik(solKenarRengi(*w.run, choice), secili), 30) << "the choice now takes the selected fill";
        EXPECT_LT(uzaklik(solKenarRengi(*w.run, written), diger), 30);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

TEST(VocabularyViews, ATypedAnswerIsShownAsTypedInTheAnswersSheet)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        V2AnswerHistoryItem markup;
        markup.maskedSentence = u"Das _______ ist gross."_s;
        markup.userAnswer = u"<b>x</b>"_s;
        markup.correctAnswer = u"Haus"_s;
        markup.answeredAt = QDateTime::currentDateTime();
        V2AnswerHistoryItem plain = markup;
        plain.userAnswer = u"[b]x[/b]"_s;
        w.provider()->addAnswer(plain);
        w.provider()->addAnswer(markup); // newest first: the first card
        w.run->state().popups()->open(u"V2AnswersSheet.qml"_s,
                                      {{u"provider"_s, QVariant::fromValue(w.provider())}});
        QQuickItem *given = w.item(u"v2AnswerGiven0"_s);
        QQuickItem *same = w.item(u"v2AnswerGiven1"_s);
        ASSERT_TRUE(given && same);
        EXPECT_TRUE(given->property("text").toString().contains(u"<b>x</b>"_s));
        // Drawn as typed, tags and all: as wide as an answer of as many plain characters.
        const double width = given->property("implicitWidth").toDouble();
        const double plainWidth = same->property("implicitWidth").toDouble();
        EXPECT_NEAR(width, plainWidth, plainWidth * 0.2) << "the answer was read as markup";
        w.closeSheet();
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

/** The sentence-level step beyond "Next": presets, the recommended badge, fine-tuning into the free preset. */
TEST(VocabularyViews, TheSentenceTypeStepSetsPresetsAndFineTuning)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        KelimeOgrenmeV2Provider *p = w.provider();
        w.click(u"modCard_serbest"_s);
        w.click(u"modContinueButton"_s);
        w.click(u"level_A1"_s);
        w.click(u"wizardNext"_s);
        w.click(u"type_NOUN"_s);
        w.click(u"wizardNext"_s);
        ASSERT_NE(w.item(u"sentenceType"_s), nullptr);
        EXPECT_EQ(p->onerilenPresetAdi(), u"baslangic"_s);

        // Another preset: chosen, stored; the recommended one keeps its badge, the fine-tuning stays shut.
        w.click(u"preset_orta"_s);
        ASSERT_TRUE(waitUntil([&] { return p->seciliCumlePresetAdi() == u"orta"_s; }));
        EXPECT_TRUE(w.item(u"preset_orta"_s)->property("selected").toBool());
        EXPECT_TRUE(w.item(u"preset_baslangic"_s)->property("recommended").toBool());
        EXPECT_EQ(w.run->item(u"pt_tumu"_s) ? w.run->item(u"pt_tumu"_s)->isVisible() : false, false);
        const QList<int> ortaTempus = p->seciliTempuslar();

        // Fine-tuning: a chip turns the preset into the free one, which keeps what the preset had plus the change.
        w.click(u"v2FineTuningHeader"_s);
        const bool had6 = p->seciliStrukturler().contains(6);
        w.click(u"struktur_6"_s);
        ASSERT_TRUE(waitUntil([&] { return p->seciliCumlePresetAdi() == u"serbest"_s; }));
        EXPECT_NE(p->seciliStrukturler().contains(6), had6);
        EXPECT_EQ(p->seciliTempuslar(), ortaTempus);
        EXPECT_TRUE(w.item(u"preset_serbest"_s)->property("selected").toBool());
        EXPECT_FALSE(w.item(u"struktur_0"_s)->property("marked").toBool()) << "no recommendation marks in the free preset";
        const bool hadFutur = p->seciliTempuslar().contains(4);
        w.click(u"tempus_4"_s);
        ASSERT_TRUE(waitUntil([&] { return p->seciliTempuslar().contains(4) != hadFutur; }));
        const bool hadAlle = p->seciliPrateritumTurleriListesi().contains(u"tumu"_s);
        w.click(u"pt_tumu"_s);
        ASSERT_TRUE(waitUntil([&] { return p->seciliPrateritumTurleriListesi().contains(u"tumu"_s) != hadAlle; }));

        // Back and forth: the page comes back open (free preset) with the same choices.
        w.click(u"wizardPrevious"_s);
        ASSERT_NE(w.item(u"type_NOUN"_s), nullptr);
        w.click(u"wizardNext"_s);
        ASSERT_NE(w.item(u"struktur_6"_s), nullptr);
        EXPECT_NE(w.item(u"struktur_6"_s)->property("selected").toBool(), had6);
        w.run->screenshot(klasorShotPath(u"sentence_type_tr_light"_s));

        // A preset again replaces the hand-made choice.
        w.click(u"preset_baslangic"_s);
        ASSERT_TRUE(waitUntil([&] { return p->seciliCumlePresetAdi() == u"baslangic"_s; }));
        EXPECT_EQ(p->seciliCumlePresetAdi(), u"baslangic"_s);
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// In Arabic the wizard's lines read from the right: the sentence levels' descriptions that start
// with a German tense ("Präsens وPräteritum …") and the summary rows of the last step. In a window
// 760 high the last step's buttons stay in sight.
TEST(VocabularyViews, InArabicTheWizardReadsFromTheRightAndKeepsItsButtonsInALowWindow)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    for (const bool dark : {false, true}) {
        Pencere w(u"ar"_s, dark);
        w.provider()->markCoachMarkGosterildi();
        w.run->window()->resize(1280, 760);
        w.click(u"modCard_serbest"_s);
        w.click(u"modContinueButton"_s);
        w.click(u"level_A1"_s);
        w.click(u"wizardNext"_s);
        w.click(u"type_NOUN"_s);
        w.click(u"wizardNext"_s);
        ASSERT_NE(w.item(u"sentenceType"_s), nullptr);
        QTest::qWait(300);
        const QList<QQuickItem *> descriptions = ui_test::visibleItems(w.run->window()->contentItem(), u"presetAciklamasi"_s);
        ASSERT_FALSE(descriptions.isEmpty());
        for (QQuickItem *d : descriptions) {
            QString why;
            EXPECT_TRUE(ui_test::readsFromTheRight(d, &why)) << why.toStdString();
        }
        w.run->screenshot(klasorShotPath(u"sentence_type_ar"_s + (dark ? u"_dark"_s : u"_light"_s)));
        w.click(u"wizardNext"_s);
        ASSERT_NE(w.item(u"v2SelectionSummary"_s), nullptr);
        QTest::qWait(300);
        const QList<QQuickItem *> rows = ui_test::visibleItems(w.run->window()->contentItem(), u"v2SummaryRow"_s);
        ASSERT_EQ(rows.size(), 4);
        for (QQuickItem *row : rows) {
            QString why;
            EXPECT_TRUE(ui_test::readsFromTheRight(row, &why)) << why.toStdString();
        }
        for (const QString &button : {u"wizardPrevious"_s, u"wizardNext"_s}) {
            const QRectF r = ui_test::sceneRect(w.item(button));
            EXPECT_LE(r.bottom(), w.run->window()->height()) << button.toStdString() << " lies below the window";
        }
        w.run->screenshot(klasorShotPath(u"settings_ar_760"_s + (dark ? u"_dark"_s : u"_light"_s)));
        w.click(u"wizardNext"_s);
        ASSERT_TRUE(w.questionReady());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

/** The set-up wizard in its three widths; "Get Started" of the layout on screen starts the run. */
TEST(VocabularyViews, TheWizardInItsThreeWidths)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        w.provider()->markCoachMarkGosterildi();
        w.click(u"modCard_serbest"_s);
        w.click(u"modContinueButton"_s);
        QQuickItem *wizard = w.item(u"v2WizardWidget"_s);
        ASSERT_NE(wizard, nullptr);
        w.click(u"level_A1"_s);
        w.click(u"wizardNext"_s);
        w.click(u"type_NOUN"_s);
        const struct { int width; int height; const char *kind; } sizes[] = {
            {1280, 800, "desktop"}, {800, 700, "landscape"}, {420, 820, "portrait"}};
        for (const auto &size : sizes) {
            w.run->window()->resize(size.width, size.height);
            ASSERT_TRUE(waitUntil([&] { return wizard->property("layoutKind").toString() == QLatin1String(size.kind); }));
            QTest::qWait(200);
            w.run->screenshot(klasorShotPath(u"wizard_"_s + QLatin1String(size.kind) + u"_tr_light"_s));
        }
        // Back to wide, on to the last step, and started from there.
        w.run->window()->resize(1280, 800);
        ASSERT_TRUE(waitUntil([&] { return wizard->property("layoutKind").toString() == u"desktop"_s; }));
        w.click(u"wizardNext"_s);
        w.click(u"wizardNext"_s);
        w.click(u"wizardNext"_s);
        ASSERT_TRUE(w.questionReady());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

/** The administrator sheet: offered only to an administrator, also when the role arrives after the
 *  screen opened, and showing the live word choice of the question on screen. */
TEST(VocabularyViews, TheAdministratorSheetFollowsTheRoleAndShowsTheLiveChoice)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    {
        Pencere w;
        w.provider()->markCoachMarkGosterildi();
        w.click(u"modCard_serbest"_s);
        w.click(u"modContinueButton"_s);
        w.wizardiGec();
        ASSERT_TRUE(w.questionReady());

        // An ordinary member: the menu has no administrator entry.
        const auto menuValues = [&] {
            QStringList values;
            for (const QVariant &entry : w.item(u"exerciseAppBar"_s)->property("entries").toList())
                values << entry.toMap().value(u"value"_s).toString();
            return values;
        };
        EXPECT_FALSE(menuValues().contains(u"admin"_s));
        EXPECT_TRUE(menuValues().contains(u"settings"_s));

        // The role changes to admin while the screen is open: the entry appears and opens the sheet.
        backend_test::adminExec(u"update kullanicilar set app_role = 'admin' where id = '%1'"_s.arg(w.userId));
        await(w.run->state().entitlementProvider()->load());
        ASSERT_TRUE(waitUntil([&] { return menuValues().contains(u"admin"_s); }));
        w.menu(u"admin"_s);
        ASSERT_NE(w.item(u"v2AdminDebugSheet"_s), nullptr);

        // The live values are those of the question on screen.
        const QStringList filtre = satirlar(w.item(u"v2AdminFilter"_s));
        EXPECT_TRUE(filtre.contains(u"Türler: NOUN"_s)) << filtre.join(u" | "_s).toStdString();
        EXPECT_TRUE(filtre.contains(u"Seviyeler: A1"_s)) << filtre.join(u" | "_s).toStdString();
        const QStringList adim1 = satirlar(w.item(u"v2AdminStep1"_s));
        ASSERT_EQ(adim1.size(), 5);
        EXPECT_TRUE(adim1[1].startsWith(u"GİDEN:  user_id, tür=[NOUN], seviye=[A1]"_s)) << adim1[1].toStdString();
        EXPECT_TRUE(adim1[4].startsWith(u"GELEN:  1 kelime"_s)) << adim1[4].toStdString();
        const QString kelime = w.view()->word().value(u"AlmancaKelime"_s).toString();
        const QString id = QString::number(w.view()->word().value(u"id"_s).toInteger());
        EXPECT_TRUE(gosterir(w.item(u"v2AdminDebugSheet"_s), kelime + u" (id="_s + id + u")"_s)) << kelime.toStdString();
        QTest::qWait(150);
        w.run->screenshot(klasorShotPath(u"admin_tr_light"_s));
        w.closeSheet();

        // Back to an ordinary member: the entry goes again.
        backend_test::adminExec(u"update kullanicilar set app_role = 'user' where id = '%1'"_s.arg(w.userId));
        await(w.run->state().entitlementProvider()->load());
        ASSERT_TRUE(waitUntil([&] { return !menuValues().contains(u"admin"_s); }));
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
}

// The first-use tour over the first question, at the widths where its text lay over the first
// option: each step's text stands clear of every answer tile and of the highlighted part.
TEST(VocabularyViews, TheTourTextCoversNoAnswerTile)
{
    REQUIRE_TEST_DATABASE();
    for (const int genislik : {1100, 900}) {
        SCOPED_TRACE(genislik);
        Pencere w;
        w.run->window()->resize(QSize(genislik, 760));
        w.click(u"modCard_serbest"_s);
        w.click(u"modContinueButton"_s);
        w.wizardiGec();
        ASSERT_TRUE(w.questionReady());
        QQuickItem *tur = w.item(u"coachMarkOverlay"_s);
        ASSERT_NE(tur, nullptr);
        const int adimlar = int(tur->property("targets").toList().size());
        ASSERT_GE(adimlar, 3);
        for (int i = 0; i < adimlar; ++i) {
            ASSERT_TRUE(waitUntil([&] { return tur->property("index").toInt() == i; })) << i;
            QTest::qWait(500);
            const QRectF metin = ui_test::sceneRect(w.run->item(u"coachMarkContent"_s));
            ASSERT_FALSE(metin.isEmpty());
            EXPECT_FALSE(metin.intersects(ui_test::sceneRect(w.run->item(u"coachMarkHole"_s)))) << "step " << i;
            for (int k = 0; k < w.view()->options().size(); ++k) {
                QQuickItem *tile = w.run->item(u"quizTile_"_s + QString::number(k));
                if (!tile || !tile->isVisible())
                    continue;
                const QRectF kutu = ui_test::sceneRect(tile);
                EXPECT_FALSE(metin.intersects(kutu)) << "step " << i << ": the text (y " << metin.top() << " to "
                                                     << metin.bottom() << ") lies over tile " << k << " (y "
                                                     << kutu.top() << " to " << kutu.bottom() << ")";
            }
            w.run->screenshot(klasorShotPath(u"tur_%1_%2"_s.arg(genislik).arg(i)));
            w.run->click(tur);
        }
        EXPECT_TRUE(waitUntil([&] { return !w.run->item(u"coachMarkOverlay"_s); }));
    }
}

// The grammar hub's modal-verb sentences, as every drill: a second visit starts its counters and
// its last answers at zero.
TEST(VocabularyViews, TheModalVerbSentencesStartAtZeroOnASecondVisit)
{
    REQUIRE_TEST_DATABASE();
    Pencere w;
    w.provider()->markCoachMarkGosterildi();
    Navigator *nav = w.run->state().navigator();
    nav->pushNamedAndRemoveUntil(u"/mini_gramer_hub"_s, u"/homepage"_s);
    ASSERT_TRUE(w.run->waitForPage(u"miniGramerHub"_s));
    MiniGramerHubController hub(&w.run->state(), nullptr);
    const QList<MiniGramerKarti> kartlar = MiniGramerHubController::kartListesi(nullptr);
    const auto kart = std::find_if(kartlar.cbegin(), kartlar.cend(), [](const MiniGramerKarti &k) { return k.rota.isEmpty(); });
    ASSERT_NE(kart, kartlar.cend());
    for (int ziyaret = 0; ziyaret < 2; ++ziyaret) {
        SCOPED_TRACE(ziyaret);
        hub.kartAc(int(kart - kartlar.cbegin()));
        ASSERT_TRUE(w.questionReady());
        ASSERT_TRUE(w.provider()->modalModu());
        EXPECT_EQ(w.provider()->oturumSoruSayisi(), 0);
        EXPECT_EQ(w.provider()->oturumDogru(), 0);
        EXPECT_TRUE(w.provider()->cevapGecmisi().isEmpty());
        for (int n = 0; n < 2; ++n) {
            QTest::qWait(600); // the page has slid in: the tiles are where they are drawn
            w.answerRight();
            ASSERT_TRUE(waitUntil([&] { return w.provider()->oturumSoruSayisi() == n + 1; })) << n;
            if (w.run->waitForItem(u"v2ResultSheet"_s, 3000))
                w.click(u"v2ResultContinue"_s);
            ASSERT_TRUE(w.questionReady()) << n;
        }
        EXPECT_EQ(w.provider()->oturumSoruSayisi(), 2);
        nav->pop();
        ASSERT_TRUE(w.run->waitForPage(u"miniGramerHub"_s));
    }
}
