// The grammar drills' speech behaviour and the exercises' shared speech after an answer, with the
// real speech and sound services: the speech engine is a recording stand-in, sounds play through
// the null audio output.

#include "shared/data/repositories/tts_repository.h"
#include "platform/audio/audio_player.h"
#include "platform/speech/speech_engine.h"
#include "shared/data/services/mg_ayarlar_service.h"
#include "shared/data/services/sfx_service.h"
#include "shared/presentation/exercise_scaffold/cevap_sonrasi_ses.h"
#include "shared/presentation/exercise_scaffold/mg_tts_mixin.h"
#include "support/recording_speech_engine.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;

namespace {

using RecordingEngine = testing_support::RecordingSpeechEngine;

// The mixin keeps a pointer to the settings, and its callbacks capture the fixture to write into
// said and delays. It is declared last so that it is destroyed first, while those members still
// exist.
class MgTtsMixinTest : public ::testing::Test
{
protected:
    // The tests build real sound services, so the audio backend is put on its null output once,
    // before the first test runs.
    static void SetUpTestSuite() { ASSERT_TRUE(audio_backend::initialize(QStringLiteral("null"))); }

    void SetUp() override { makeMixin(0.2); }

    // Calling this again replaces the mixin made in SetUp. A test that wants a longer reading does
    // so before mgTtsBaslat, because the engine's speech length is fixed by the factories
    // installed here.
    void makeMixin(double speechSeconds)
    {
        mixin = std::make_unique<MgTtsMixin>(&ayarlar);
        mixin->setFactories(
            [this, speechSeconds](QObject *parent) {
                // The factory runs after makeMixin has returned, so speechSeconds is captured by
                // value; a reference to the parameter would dangle by then. The engine writes what
                // it speaks into said.
                return new TtsService([this, speechSeconds] { return std::make_unique<RecordingEngine>(said, speechSeconds); },
                                      parent);
            },
            [](QObject *parent) { return new SfxService(parent); });
        // The wait is noted and finishes without suspending, so the tests can check the length
        // asked for without spending that time.
        mixin->setDelay([this](std::chrono::milliseconds ms) -> QCoro::Task<void> {
            delays << int(ms.count());
            co_return;
        });
    }

    MgAyarlar ayarlar{nullptr};
    QStringList said;
    QList<int> delays;
    std::unique_ptr<MgTtsMixin> mixin;
};

} // namespace

// The services do not exist until mgTtsBaslat has run. A second call has to keep the same speech
// service, which the pointer taken after the first call shows, and mgTtsDispose clears both
// pointers.
TEST_F(MgTtsMixinTest, SetUpMakesTheServicesOnce)
{
    EXPECT_EQ(mixin->tts(), nullptr);
    await(mixin->mgTtsBaslat());
    KonusmaServisi *tts = mixin->tts();
    ASSERT_NE(tts, nullptr);
    ASSERT_NE(mixin->sfx(), nullptr);
    EXPECT_TRUE(mixin->sfx()->enabled());
    EXPECT_TRUE(tts->isInitialized());
    await(mixin->mgTtsBaslat());
    EXPECT_EQ(mixin->tts(), tts);
    mixin->mgTtsDispose();
    EXPECT_EQ(mixin->tts(), nullptr);
    EXPECT_EQ(mixin->sfx(), nullptr);
}

TEST_F(MgTtsMixinTest, TheQuestionIsReadOnlyWhenTheSettingAsks)
{
    await(mixin->mgSoruOku(QStringLiteral("sein")));
    EXPECT_TRUE(said.isEmpty()) << "no speech service before the set-up";
    await(mixin->mgTtsBaslat());
    await(mixin->mgSoruOku(QStringLiteral("sein")), 10000);
    EXPECT_EQ(said, QStringList{QStringLiteral("de-DE:sein")});
    // The mixin holds a pointer to this same settings object, so the switch takes effect without a
    // new set-up: "haben" is not read and the list stays at one entry.
    ayarlar.updateSoruSeslendirme(false);
    await(mixin->mgSoruOku(QStringLiteral("haben")), 10000);
    EXPECT_EQ(said.size(), 1);
}

// The sound and the speech have separate switches. The calls run in sequence on one mixin, so the
// counts accumulate: three answers give three sounds, although just the first of them was read
// aloud.
TEST_F(MgTtsMixinTest, AfterAnAnswerTheSoundThenTheCorrectForm)
{
    await(mixin->mgTtsBaslat());
    QSignalSpy sounds(mixin.get(), &MgTtsMixin::sesIstendi);

    await(mixin->mgCevapSonrasi(false, QStringLiteral("bist")), 10000);
    ASSERT_EQ(sounds.count(), 1);
    EXPECT_EQ(sounds.at(0).at(0).toInt(), 0) << "the wrong sound";
    EXPECT_EQ(delays, QList<int>{400});
    EXPECT_EQ(said, QStringList{QStringLiteral("de-DE:bist")});

    await(mixin->mgCevapSonrasi(true, QStringLiteral("   ")), 10000);
    EXPECT_EQ(sounds.at(1).at(0).toInt(), 10) << "the correct sound, never the partly correct one";
    EXPECT_EQ(said.size(), 1) << "a blank text is not read";

    ayarlar.updateCevapSeslendirme(false);
    await(mixin->mgCevapSonrasi(true, QStringLiteral("bin")), 10000);
    EXPECT_EQ(said.size(), 1) << "answer speech off";
    EXPECT_EQ(sounds.count(), 3);

    // The switches are now the other way round: the sound count stays at 3 while "bin" is read, so
    // silencing the effects does not silence the answer.
    ayarlar.updateSesEfekti(false);
    ayarlar.updateCevapSeslendirme(true);
    await(mixin->mgCevapSonrasi(true, QStringLiteral("bin")), 10000);
    EXPECT_EQ(sounds.count(), 3) << "sound effects off";
    EXPECT_EQ(said.last(), QStringLiteral("de-DE:bin"));
}

TEST_F(MgTtsMixinTest, AnAnswerWhileTheQuestionIsStillReadStopsItInstead)
{
    // A reading of three seconds is still going when the answer arrives; the fixture's usual 0.2
    // seconds could be over by then.
    makeMixin(3.0);
    ayarlar.updateSesEfekti(false);
    await(mixin->mgTtsBaslat());
    // The mixin goes in as a parameter, not as a capture. The lambda object dies at the end of
    // this statement while the coroutine is still suspended, and its captures would die with it.
    auto question = testing_support::start([](MgTtsMixin &m) -> QCoro::Task<bool> {
        co_await m.mgSoruOku(QStringLiteral("werden"));
        co_return true;
    }(*mixin));
    // Both conditions matter: an answer given before the reading has really begun would find
    // nothing to stop and would be read itself.
    ASSERT_TRUE(testing_support::waitUntil([&] { return mixin->tts()->isSpeaking() && !said.isEmpty(); }));
    await(mixin->mgCevapSonrasi(true, QStringLiteral("wird")), 10000);
    EXPECT_EQ(said, QStringList{QStringLiteral("de-DE:werden")}) << "the toggle stopped the question, said nothing";
    EXPECT_FALSE(mixin->tts()->isSpeaking());
    // The stopped reading must also let its waiting coroutine finish, and that has to happen
    // before the mixin it refers to is destroyed.
    ASSERT_TRUE(testing_support::waitUntil([&] { return question->done; }, 3000));
}

TEST_F(MgTtsMixinTest, TheAnswerIsReadAsTheExercisesSwitchesSay)
{
    const auto ayar = [](bool seslendir, int gecikmeMs, bool onceDurdur) {
        CevapSonrasiSes ses;
        ses.seslendir = seslendir;
        ses.gecikme = std::chrono::milliseconds(gecikmeMs);
        ses.onceDurdur = onceDurdur;
        ses.okumayiBekle = true;
        return ses;
    };
    struct Durum
    {
        const char *ad;
        CevapSonrasiSes ses;
        QString metin;
        bool soruOkunuyor; ///< a long question reading is still going when the answer comes
        QStringList okunan;
        QList<int> beklemeler;
    };
    // A wait of 0 leaves the delay list empty, so the delay is not called at all, and a row with
    // nothing to read skips its 400 ms too. The last two rows differ in onceDurdur alone: with
    // true "Frage" is stopped and "Er liest." follows, with false the request just stops "Frage".
    const Durum durumlar[] = {
        {"read after the exercise's wait", ayar(true, 250, false), u"der Tisch"_s, false, {u"de-DE:der Tisch"_s}, {250}},
        {"no wait asked", ayar(true, 0, false), u"der Tisch"_s, false, {u"de-DE:der Tisch"_s}, {}},
        {"answer speech off", ayar(false, 400, false), u"der Tisch"_s, false, {}, {}},
        {"a blank text", ayar(true, 400, false), u"  "_s, false, {}, {}},
        {"question still read, stopped first", ayar(true, 0, true), u"Er liest."_s, true,
         {u"de-DE:Frage"_s, u"de-DE:Er liest."_s}, {}},
        {"question still read, the toggle stops it", ayar(true, 0, false), u"Er liest."_s, true, {u"de-DE:Frage"_s}, {}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Both lists belong to the fixture and are shared by the rows, so they are emptied before
        // the next service is made.
        said.clear();
        delays.clear();
        TtsService tts([this, &d] { return std::make_unique<RecordingEngine>(said, d.soruOkunuyor ? 3.0 : 0.2); });
        await(tts.init());
        std::unique_ptr<testing_support::Pending<bool>> soru;
        if (d.soruOkunuyor) {
            soru = testing_support::start([](TtsService &t) -> QCoro::Task<bool> {
                co_await t.speakGerman(u"Frage"_s);
                co_return true;
            }(tts));
            ASSERT_TRUE(testing_support::waitUntil([&] { return tts.isSpeaking() && !said.isEmpty(); }));
        }
        await(d.ses.calistir(10, d.metin, nullptr, &tts,
                             [this](std::chrono::milliseconds ms) -> QCoro::Task<void> {
                                 delays << int(ms.count());
                                 co_return;
                             }),
              10000);
        EXPECT_EQ(said, d.okunan);
        EXPECT_EQ(delays, d.beklemeler);
        EXPECT_FALSE(tts.isSpeaking());
        // The pending question refers to the service of this round, so it has to end before that
        // service goes out of scope.
        if (soru)
            ASSERT_TRUE(testing_support::waitUntil([&] { return soru->done; }, 3000));
    }
}
