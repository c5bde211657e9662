// The sentence-element exercise page in the real root window on the local backend, as a new member
// uses it: the mode choice, the wizard, five answers with their result sheets and the last-answers
// sheet; a learning-path step run to its target with its completion dialog and the learner's own
// settings back afterwards; the stage-up notice of a guided start shown once; screenshots.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/popup_host.h"
#include "core/theme/theme_provider.h"
#include "features/cumle_ogesi_belirleme/domain/providers/cumle_ogesi_belirleme_provider.h"
#include "features/cumle_ogesi_belirleme/presentation/screens/cumle_ogesi_belirleme_screen.h"
#include "shared/domain/lernpfad_args.h"
#include "platform/backend/auth_client.h"
#include "shared/providers/locale_provider.h"
#include "shared/presentation/widgets/session_strip.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;
using namespace ui_test;

namespace {

const QString kRoute = u"/cumle_ogesi_belirleme_calisma"_s;

using ui_test::shotPath;

class SatzgliedEkran : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_TEST_DATABASE();
        run = std::make_unique<AppRun>(profile.path());
        await(run->client().auth()->signUp(backend_test::uniqueEmail(u"satzglied-ekran"_s), kPassword));
        uid = run->client().auth()->currentUser()->id;
        p = run->state().get<CumleOgesiBelirlemeProvider>();
        // No sound device here: nothing plays or speaks.
        await(p->updateSesEfekti(false));
        await(p->updateCevapSonrasiSeslendirme(false));
        await(p->updateOtomatikSeslendirme(false));
        await(p->updateBeklemeSuresi(1));
        run->openOn(u"/homepage"_s);
    }

    void TearDown() override
    {
        if (run) {
            {
                WritesSettled settled;
            }
            run.reset();
        }
        EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(u'\n').toStdString();
    }

    void ac(const QVariant &arguments = {})
    {
        run->state().navigator()->pushNamed(kRoute, arguments);
        ASSERT_TRUE(run->waitForPage(u"cumleOgesiBelirlemeScreen"_s));
    }

    CumleOgesiBelirlemeScreenState *ctl() const
    {
        QQuickItem *page = run->currentPage();
        return page ? page->findChild<CumleOgesiBelirlemeScreenState *>() : nullptr;
    }

    QQuickItem *gorunur(const QString &name, int ms = 10000)
    {
        QQuickItem *item = run->waitForItem(name, ms);
        EXPECT_NE(item, nullptr) << name.toStdString();
        return item;
    }

    bool gizli(const QString &name)
    {
        return waitUntil([&] {
            QQuickItem *item = run->item(name);
            return !item || !item->isVisible();
        });
    }

    bool soruHazir(int cevaplanan)
    {
        return waitUntil([&] {
            return p->soru() && !p->yukleniyor() && !p->cevaplandi() && p->cevaplanan() == cevaplanan
                && run->item(u"satzgliedToken_0"_s);
        }, 20000);
    }

    /** Clicks the chips of the right groups, or one group outside the answer, checks, and lets the sheet go. */
    void cevapla(bool dogru)
    {
        const int n = p->cevaplanan();
        const SatzgliedSorusu soru = *p->soru();
        QList<qint64> secilecek;
        if (dogru) {
            secilecek = soru.dogruGruplar;
        } else {
            for (const SatzgliedToken &t : soru.tokenlar)
                if (!t.noktalama && !soru.dogruGruplar.contains(t.grup)) {
                    secilecek = {t.grup};
                    break;
                }
            ASSERT_FALSE(secilecek.isEmpty()) << "a sentence with a group outside the answer";
        }
        for (qint64 grup : secilecek) {
            for (int i = 0; i < soru.tokenlar.size(); ++i)
                if (soru.tokenlar.at(i).grup == grup && !soru.tokenlar.at(i).noktalama) {
                    run->click(gorunur(u"satzgliedToken_%1"_s.arg(i)));
                    break;
                }
        }
        ASSERT_TRUE(waitUntil([&] { return p->seciliGruplar().size() == secilecek.size(); }));
        run->click(gorunur(u"satzgliedKontrol"_s));
        ASSERT_TRUE(waitUntil([&] { return p->cevaplanan() == n + 1; }, 10000));
        EXPECT_EQ(p->sonDogru(), dogru);
        run->click(gorunur(u"satzgliedDevam"_s));
        ASSERT_TRUE(gizli(u"satzgliedResultSheet"_s));
    }

    /** A step of a fresh path; its id. */
    static QString adimOlustur()
    {
        const QString yol = backend_test::adminValue(
            u"insert into lernpfad (kaynak, baslik) values ('test', 'satzglied ekran') returning id"_s);
        return backend_test::adminValue(
            u"insert into lernpfad_adim (pfad_id, sira, adim_tipi, parametre) values ('%1', 1, 'yan_motor', '{\"motor\":\"satzglied\"}') returning id"_s
                .arg(yol));
    }

    QString ilerleme(const QString &adim) const
    {
        return backend_test::adminValue(
            u"select durum || ',' || sayac from user_lernpfad_ilerleme where user_id = '%1' and adim_id = '%2'"_s.arg(uid, adim));
    }

    testing_support::LogCapture log;
    QTemporaryDir profile;
    std::unique_ptr<AppRun> run;
    QString uid;
    CumleOgesiBelirlemeProvider *p = nullptr;
};

} // namespace

TEST_F(SatzgliedEkran, ANewMemberChoosesFreeWorkGoesThroughTheWizardAndAnswersFive)
{
    ac();
    // The mode choice first; the app bar offers no new selection yet.
    gorunur(u"satzgliedModSecimWidget"_s);
    EXPECT_FALSE(ctl()->yeniSecimVar());
    run->click(gorunur(u"modCard_serbest"_s));
    run->click(gorunur(u"modContinueButton"_s));

    // The wizard: level, preset, summary, start.
    gorunur(u"satzgliedWizardWidget"_s);
    for (int i = 0; i < 3; ++i) {
        QTest::qWait(100);
        run->click(gorunur(u"wizardNext"_s));
    }
    ASSERT_TRUE(waitUntil([&] { return ctl()->sayfa() == u"soru"_s; }));
    EXPECT_TRUE(ctl()->yeniSecimVar());
    ASSERT_TRUE(soruHazir(0));
    gorunur(u"satzgliedSerit"_s);
    ASSERT_TRUE(waitUntil([&] { return !p->genelYukleniyor(); }));
    EXPECT_FALSE(ctl()->strip().label.has_value()) << "no role answered ever: no label";

    // Five answers, the third one wrong, each through its result sheet.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(soruHazir(i));
        cevapla(i != 2);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(soruHazir(5));
    {
        // The new sentence puts the keyboard on its first word; Left and Right walk the words in
        // reading order, past the punctuation, and stop at both ends.
        const auto odakta = [&] {
            QQuickItem *item = run->window()->activeFocusItem();
            return item ? item->objectName() : QString();
        };
        QList<int> kelimeler;
        for (int i = 0; i < p->soru()->tokenlar.size(); ++i)
            if (!p->soru()->tokenlar.at(i).noktalama)
                kelimeler << i;
        ASSERT_GE(kelimeler.size(), 2);
        const auto ad = [](int i) { return u"satzgliedToken_%1"_s.arg(i); };
        ASSERT_TRUE(waitUntil([&] { return odakta() == ad(kelimeler.first()); }, 3000)) << odakta().toStdString();
        QTest::keyClick(run->window(), Qt::Key_Left);
        EXPECT_EQ(odakta(), ad(kelimeler.first()));
        QTest::keyClick(run->window(), Qt::Key_Right);
        EXPECT_EQ(odakta(), ad(kelimeler.at(1)));
        for (int i = 0; i < kelimeler.size() + 2; ++i)
            QTest::keyClick(run->window(), Qt::Key_Right);
        EXPECT_EQ(odakta(), ad(kelimeler.last())) << "the last word keeps the focus, the full stop never takes it";
        EXPECT_TRUE(p->seciliGruplar().isEmpty()) << "moving selects nothing";
    }
    EXPECT_EQ(p->dogruSayisi(), 4);
    EXPECT_EQ(p->yanlisSayisi(), 1);
    const SessionStripData strip = ctl()->strip();
    EXPECT_EQ(strip.questionNo, 5);
    ASSERT_TRUE(strip.label.has_value());
    EXPECT_TRUE(strip.label->startsWith(QString::number(p->cevaplananRol()) + u"/6 rol · %"_s)) << strip.label->toStdString();
    EXPECT_TRUE(ctl()->okunanlar().isEmpty()) << "automatic reading is off";

    // The statistics: the session's numbers, the overall mean (never the point total).
    const QuizStatsData d = ctl()->istatistikVerisi();
    EXPECT_EQ(d.sessionTotal, 5);
    EXPECT_EQ(d.sessionCorrect, 4);
    EXPECT_EQ(d.sessionWrong, 1);
    EXPECT_DOUBLE_EQ(d.sessionAccuracy, 0.8);
    EXPECT_DOUBLE_EQ(d.averageScore, p->ortalamaPuan());
    EXPECT_EQ(d.poolSize, 6);
    // A new learner practises the roles of the preset the wizard shows selected.
    EXPECT_EQ(d.wordTypeLabels, (QStringList{u"Subjekt"_s, u"Prädikat"_s, u"Akkusativobjekt"_s, u"Hilfsverb"_s}));

    // The last-answers sheet: newest first, the wrong one third from the top.
    QMetaObject::invokeMethod(run->currentPage(), "showAnswers");
    QQuickItem *sheet = gorunur(u"satzgliedAnswersSheet"_s);
    ASSERT_NE(sheet, nullptr);
    const QVariantList kartlar = sheet->property("kartlar").toList();
    ASSERT_EQ(kartlar.size(), 5);
    QList<bool> dogrular;
    for (const QVariant &k : kartlar)
        dogrular << k.toMap().value(u"dogru"_s).toBool();
    EXPECT_EQ(dogrular, (QList<bool>{true, true, false, true, true}));
    run->state().popups()->openRequests().constLast()->close();
    ASSERT_TRUE(gizli(u"satzgliedAnswersSheet"_s));

    // New selection ends the session and returns to the mode choice.
    ctl()->yeniSecim();
    gorunur(u"satzgliedModSecimWidget"_s);
    EXPECT_FALSE(p->oturumAktif());
}

TEST_F(SatzgliedEkran, APathStepWithTargetFiveCompletesAndGivesTheLearnersSettingsBack)
{
    // The learner's own settings before the step.
    await(p->updateSeviye(u"B1"_s));
    p->toggleRol(u"oa"_s);
    p->updateSeciliMod(u"serbest"_s);
    const QString seviye = p->seviye();
    const QStringList roller = p->seciliRoller();
    const QList<int> tempuslar = p->seciliTempuslar();
    const QString mod = p->calismaModu();

    const QString adim = adimOlustur();
    ac(QVariant::fromValue(LernpfadYanMotorArgs{adim, 1, 5}));
    // Straight into the stage's questions: no mode choice, no new selection.
    ASSERT_TRUE(waitUntil([&] { return p->hariciOturum() && ctl()->sayfa() == u"soru"_s; }, 10000));
    EXPECT_FALSE(ctl()->yeniSecimVar());
    EXPECT_EQ(p->seviye(), u"A1"_s) << "stage 1's level applies during the step";

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(soruHazir(i));
        cevapla(i != 1);
        if (HasFatalFailure())
            return;
        if (i == 2) {
            EXPECT_TRUE(waitUntil([&] { return ilerleme(adim) == u"acik,3"_s; })) << ilerleme(adim).toStdString();
        }
    }

    // The completion dialog: 5 of 5, over the finished session; the step is done with its counter.
    QQuickItem *dialog = gorunur(u"stepDoneDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("cozulen").toInt(), 5);
    EXPECT_EQ(dialog->property("hedef").toInt(), 5);
    EXPECT_EQ(ilerleme(adim), u"tamam,5"_s);
    EXPECT_TRUE(p->soru().has_value());
    run->screenshot(shotPath(u"satzglied_ekran_lernpfad_bitti"_s));

    // Its button closes the dialog and the page, which ends the step's session completely: the
    // own settings are back and nothing of the step is left.
    run->click(gorunur(u"stepDoneFinish"_s));
    EXPECT_TRUE(waitUntil([&] { return run->state().navigator()->depth() <= 1; }));
    ASSERT_TRUE(waitUntil([&] { return !p->hariciOturum(); }));
    EXPECT_EQ(p->seviye(), seviye);
    EXPECT_EQ(p->seciliRoller(), roller);
    EXPECT_EQ(p->seciliTempuslar(), tempuslar);
    EXPECT_EQ(p->calismaModu(), mod);
    EXPECT_FALSE(p->oturumAktif());
    EXPECT_EQ(p->cevaplanan(), 0);
}

TEST_F(SatzgliedEkran, AStepAlreadyDoneWritesNothingYetEndsWithTheDialog)
{
    const QString adim = adimOlustur();
    backend_test::adminExec(u"insert into user_lernpfad_ilerleme (user_id, adim_id, sayac, durum) values ('%1', '%2', 0, 'tamam')"_s
                                .arg(uid, adim));
    ac(QVariant::fromValue(LernpfadYanMotorArgs{adim, 1, 2}));
    ASSERT_TRUE(waitUntil([&] { return p->hariciOturum() && ctl()->sayfa() == u"soru"_s; }, 10000));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(soruHazir(i));
        cevapla(true);
        if (HasFatalFailure())
            return;
    }
    gorunur(u"stepDoneDialog"_s);
    EXPECT_EQ(ilerleme(adim), u"tamam,0"_s) << "no progress and no completion written";
    run->click(gorunur(u"stepDoneFinish"_s));
    EXPECT_TRUE(waitUntil([&] { return run->state().navigator()->depth() <= 1; }));
    EXPECT_TRUE(waitUntil([&] { return !p->hariciOturum(); }));
}

TEST_F(SatzgliedEkran, LeavingAStepWithBackOrAMissingStageGivesTheSettingsBack)
{
    await(p->updateSeviye(u"B2"_s));
    const QString seviye = p->seviye();
    const QStringList roller = p->seciliRoller();

    // A stage that does not exist: the warning and the page closes.
    run->state().navigator()->pushNamed(kRoute, QVariant::fromValue(LernpfadYanMotorArgs{adimOlustur(), 99, 5}));
    EXPECT_TRUE(waitUntil([&] { return run->state().messenger()->isVisible(); }, 10000));
    EXPECT_EQ(run->state().messenger()->text(), run->state().catalogue()->current()->lpStepContentMissing());
    EXPECT_TRUE(waitUntil([&] { return run->state().navigator()->depth() <= 1; }, 10000));
    EXPECT_EQ(p->seviye(), seviye);

    // Back in the middle of a step.
    ac(QVariant::fromValue(LernpfadYanMotorArgs{adimOlustur(), 1, 20}));
    ASSERT_TRUE(waitUntil([&] { return p->hariciOturum(); }, 10000));
    ASSERT_TRUE(soruHazir(0));
    EXPECT_EQ(p->seviye(), u"A1"_s);
    run->state().navigator()->pop();
    ASSERT_TRUE(waitUntil([&] { return run->state().navigator()->depth() <= 1; }));
    // The page goes once its pop has run.
    EXPECT_TRUE(waitUntil([&] { return !p->hariciOturum(); }, 10000));
    EXPECT_EQ(p->seviye(), seviye);
    EXPECT_EQ(p->seciliRoller(), roller);
}

TEST_F(SatzgliedEkran, AGuidedStartThatPassesAtOnceShowsTheStageNoticeOnce)
{
    // Stage 1 asks for sb and fi; ten right answers each pass it on the first mastery reply.
    backend_test::adminExec(
        u"insert into user_stat_satzglied (user_id, rol, soru_toplam, soru_dogru, soru_toplam_puan, soru_ort) values ('%1', 'sb', 10, 10, 100, 10), ('%1', 'fi', 10, 10, 100, 10)"_s
            .arg(uid));
    ac();
    run->click(gorunur(u"modCard_rehberli"_s));
    ASSERT_TRUE(waitUntil([&] { return p->calismaModu() == u"rehberli"_s; }));
    run->click(gorunur(u"modContinueButton"_s));
    ASSERT_TRUE(waitUntil([&] { return p->gecisBildirimi().has_value(); }, 10000));
    // The notice waits for the question area.
    EXPECT_EQ(run->item(u"sentenceStageUpDialog"_s), nullptr);
    run->click(gorunur(u"stageIntroStart"_s));
    QQuickItem *dialog = gorunur(u"sentenceStageUpDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("baslik").toString(), run->state().catalogue()->current()->satzgliedStagePassed());

    // Changes of the holder while it is open do not open it again.
    ASSERT_TRUE(soruHazir(0));
    p->toggleToken(p->soru()->tokenlar.first().grup);
    p->temizleSecim();
    QTest::qWait(200);
    EXPECT_EQ(run->state().popups()->openCount(), 1);

    run->click(gorunur(u"stageUpContinue"_s));
    ASSERT_TRUE(waitUntil([&] { return !p->gecisBildirimi().has_value(); }));
    ASSERT_TRUE(gizli(u"sentenceStageUpDialog"_s));
    p->toggleToken(p->soru()->tokenlar.first().grup);
    QTest::qWait(200);
    EXPECT_EQ(run->state().popups()->openCount(), 0);
}

TEST_F(SatzgliedEkran, Screenshots)
{
    await(p->updateCeviriGoster(true));
    ac();
    run->click(gorunur(u"modCard_serbest"_s));
    run->click(gorunur(u"modContinueButton"_s));
    gorunur(u"satzgliedWizardWidget"_s);
    ctl()->basla();
    ASSERT_TRUE(soruHazir(0));
    cevapla(true);
    ASSERT_TRUE(soruHazir(1));
    for (const int look : {0, 1, 2}) {
        await(p->updateGorunumTuru(look));
        const QString ad = look == 0 ? u"klasik"_s : look == 1 ? u"quizGame"_s : u"immersion"_s;
        gorunur(look == 0 ? u"satzgliedKlasik"_s : look == 1 ? u"satzgliedQuizGame"_s : u"satzgliedImmersion"_s);
        for (const bool dark : {false, true}) {
            for (const QString &dil : {u"tr"_s, u"ar"_s}) {
                await(run->state().localeProvider()->setLocale(AppLocale{dil, {}}));
                await(run->state().themeProvider()->setThemeMode(dark ? ThemeProvider::ThemeMode::Dark
                                                                      : ThemeProvider::ThemeMode::Light));
                QTest::qWait(250);
                EXPECT_TRUE(run->screenshot(shotPath(u"satzglied_ekran_%1_%2_%3"_s.arg(ad, dil, dark ? u"dark"_s : u"light"_s))));
            }
        }
    }
    // The result sheet in the immersion look.
    run->click(gorunur(u"satzgliedToken_0"_s));
    run->click(gorunur(u"satzgliedKontrol"_s));
    gorunur(u"satzgliedResultSheet"_s);
    QTest::qWait(300);
    EXPECT_TRUE(run->screenshot(shotPath(u"satzglied_ekran_sonuc_immersion_ar_dark"_s)));
    run->click(gorunur(u"satzgliedDevam"_s));
    ASSERT_TRUE(gizli(u"satzgliedResultSheet"_s));
}
