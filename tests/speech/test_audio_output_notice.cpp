// Without an audio output every sound and every speech fails; the run shows one short notice
// and the exercises go on. The players here find no device (an output that does not exist).

#include "app/app_state.h"
#include "core/services/messenger.h"
#include "shared/data/repositories/tts_repository.h"
#include "l10n/app_localizations.h"
#include "platform/audio/audio_player.h"
#include "platform/prefs/preference_store.h"
#include "platform/speech/speech_engine.h"
#include "shared/data/services/sfx_service.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::await;
using testing_support::waitUntil;

namespace {

struct NoOutputFixture : ::testing::Test
{
    static void SetUpTestSuite() { ASSERT_TRUE(audio_backend::initialize(QStringLiteral("quillavar-no-such-output"))); }
};

} // namespace

TEST_F(NoOutputFixture, TwoFailedSoundsAndAFailedSpeechGiveOneNoticeAndTheRunGoesOn)
{
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(QStringLiteral("prefs.json")));
    AppState app(prefs);
    app.localeProvider();
    Messenger *messenger = app.messenger();
    QSignalSpy shown(messenger, &Messenger::shown);

    // Two sound effects: each completes (the exercise is not held up) though nothing is heard.
    SfxService sfx;
    await(sfx.playCorrect(), 20000);
    await(sfx.playIncorrect(), 20000);
    ASSERT_TRUE(waitUntil([&] { return shown.count() >= 1; }, 5000)) << "the first failure is told";

    // Speech through the speech service fails for the same reason and reaches its caller.
    TtsService tts;
    await(tts.init());
    bool failed = false;
    try {
        await(tts.speakGerman(QStringLiteral("Guten Tag")), 20000);
    } catch (const SpeechError &) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(tts.isSpeaking());

    QTest::qWait(300);
    ASSERT_EQ(shown.count(), 1) << "one notice per run";
    const AppLocalizations *texts = app.catalogue()->current();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(shown.first().at(0).toString(), texts->audioOutputMissing());
    EXPECT_EQ(shown.first().at(1).value<Messenger::Kind>(), Messenger::Warning);
}
