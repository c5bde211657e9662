// Without a sound output (a run whose players find no device), the screens that only work with
// sound say so and what it means for the exercise: the number drill and the alphabet show their
// notice once a sound has failed (the number drill's own speech finds it out), and the listening player, whose recording loaded, says that
// there is no sound output instead of that the audio could not be loaded. A sound that plays to
// its end again takes the notices away.

#include "backend_test_support.h"
#include "ui_harness.h"

#include "app/navigator.h"
#include "core/services/app_services.h"
#include "shared/data/repositories/tts_repository.h"
#include "platform/audio/audio_output_status.h"
#include "platform/audio/audio_player.h"
#include "platform/backend/auth_client.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui_test;
using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::waitUntil;

namespace {

struct NoSoundOutput : ::testing::Test
{
    static void SetUpTestSuite() { ASSERT_TRUE(audio_backend::initialize(u"quillavar-no-such-output"_s)); }
};

bool noticeShown(AppRun &run)
{
    QQuickItem *notice = run.item(u"sesCikisiUyarisi"_s);
    return notice && notice->isVisible() && notice->height() > 0;
}

QString noticeText(AppRun &run)
{
    QQuickItem *text = run.item(u"sesCikisiUyarisiMetni"_s);
    return text ? text->property("text").toString() : QString();
}

} // namespace

TEST_F(NoSoundOutput, TheSoundOnlyScreensSayThatThereIsNoSoundOutput)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"nosound"_s), kPassword));
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));
        const AppLocalizations &t = texts(run);

        // The listening player: the recording is there, only the output is missing.
        run.state().navigator()->pushNamedAndRemoveUntil(u"/hoeren_calisma"_s);
        ASSERT_TRUE(run.waitForPage(u"calismaKutuphaneScreen"_s));
        run.click(run.waitForItem(u"kategoriKarti_0"_s, 10000));
        ASSERT_TRUE(run.waitForPage(u"calismaListeScreen"_s));
        run.click(run.waitForItem(u"listeOgesi_0"_s, 10000));
        ASSERT_TRUE(run.waitForPage(u"hoerenOynaticiScreen"_s));
        if (QQuickItem *play = run.waitForItem(u"hoerenOynat"_s, 15000))
            run.click(play);
        const auto message = [&] {
            QQuickItem *item = run.item(u"hoerenDinleMesaji"_s);
            return item && item->isVisible() ? item->property("text").toString() : QString();
        };
        EXPECT_TRUE(waitUntil([&] { return !message().isEmpty(); }, 20000));
        EXPECT_EQ(message(), t.hoerenSesCikisiYok());
        EXPECT_NE(message(), t.hoerenSesYuklenemedi());

        // The number drill says it over its question: the run knows there is no output.
        run.state().navigator()->pushNamed(u"/sayilarla_pratik"_s);
        ASSERT_TRUE(run.waitForPage(u"sayiV2Ekrani"_s));
        run.click(run.waitForItem(u"sayiSeviye_1"_s));
        run.click(run.waitForItem(u"wizardNext"_s));
        run.click(run.waitForItem(u"wizardNext"_s, 10000));
        ASSERT_NE(run.waitForItem(u"sayiCevapAlani"_s, 15000), nullptr);
        EXPECT_TRUE(waitUntil([&] { return noticeShown(run); }, 3000)) << "the number drill says there is no sound";
        EXPECT_EQ(noticeText(run), t.sayiSesCikisiYok());

        // So does the alphabet.
        run.state().navigator()->pushNamedAndRemoveUntil(u"/almanca_harflerle_pratik"_s);
        ASSERT_TRUE(run.waitForPage(u"harfOgrenmeScreen"_s));
        EXPECT_TRUE(waitUntil([&] { return noticeShown(run); }, 3000));
        EXPECT_EQ(noticeText(run), t.harfSesCikisiYok());

        // A sound that plays to its end (an output again): the notices go.
        AudioOutputStatus::instance().reportAvailable();
        run.state().navigator()->pushNamedAndRemoveUntil(u"/almanca_harflerle_pratik"_s);
        ASSERT_TRUE(run.waitForPage(u"harfOgrenmeScreen"_s));
        QTest::qWait(300);
        EXPECT_FALSE(noticeShown(run));
        WritesSettled settled;
    }
    // The player's own report of the missing device is expected here; nothing else.
    QStringList warnings = log.warnings();
    warnings.removeIf([](const QString &line) {
        return line.contains(u"audio output"_s, Qt::CaseInsensitive) || line.contains(u"audio driver"_s)
            || line.contains(u"audio device"_s);
    });
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

// The number drill as the first sound of the run: its own speech of the question finds that
// there is no output, and the notice comes without any other player having failed first.
TEST_F(NoSoundOutput, TheNumberDrillsOwnSpeechFindsThatThereIsNoSoundOutput)
{
    REQUIRE_TEST_DATABASE();
    testing_support::LogCapture log;
    QTemporaryDir profile;
    {
        AppRun run(profile.path());
        // The application's own speech (espeak-ng through the audio layer), as the drill has it.
        appServices().konusmaServisi = [](QObject *parent) -> KonusmaServisi * { return new TtsService(parent); };
        await(run.client().auth()->signUp(backend_test::uniqueEmail(u"nosound-sayi"_s), kPassword));
        // Whatever an earlier test of this program played: the run knows of no missing output.
        AudioOutputStatus::instance().reportAvailable();
        run.openOn(u"/homepage"_s);
        ASSERT_TRUE(run.waitForPage(u"homepage"_s));

        run.state().navigator()->pushNamed(u"/sayilarla_pratik"_s);
        ASSERT_TRUE(run.waitForPage(u"sayiV2Ekrani"_s));
        run.click(run.waitForItem(u"sayiSeviye_1"_s));
        run.click(run.waitForItem(u"wizardNext"_s));
        run.click(run.waitForItem(u"wizardNext"_s, 10000));
        ASSERT_NE(run.waitForItem(u"sayiCevapAlani"_s, 15000), nullptr);
        EXPECT_TRUE(waitUntil([&] { return noticeShown(run); }, 10000)) << "the number drill finds no sound by itself";
        EXPECT_EQ(noticeText(run), texts(run).sayiSesCikisiYok());
        WritesSettled settled;
    }
    QStringList warnings = log.warnings();
    warnings.removeIf([](const QString &line) {
        return line.contains(u"audio output"_s, Qt::CaseInsensitive) || line.contains(u"audio driver"_s)
            || line.contains(u"audio device"_s);
    });
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}
