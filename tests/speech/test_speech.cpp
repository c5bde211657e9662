/*
 * Tests speech from the bottom up: the choice of voice and engine, the two engines alone, the
 * service that plays what they make, and finally the sound effects. The online engine talks to a
 * loopback server started for each test, whose request count shows whether a call really went out.
 * The tests for interrupted speech start a request as a coroutine, wait until the server has seen
 * it, then stop, replace or dispose, and check that the waiting caller still ends. Suites built on
 * the fixture first set up the audio backend with the output named "null", so playback runs to its
 * end without being heard.
 */
#include "shared/data/repositories/tts_repository.h"
#include "platform/audio/audio_player.h"
#include "platform/http/http_client.h"
#include "platform/speech/espeak_engine.h"
#include "platform/speech/online_neural_engine.h"
#include "platform/speech/speech_settings.h"
#include "platform/speech/speech_voices.h"
#include "shared/data/services/sfx_service.h"
#include "shared/presentation/question_views/seslendirme_sirasi.h"
#include "support/loopback_http_server.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::await;
using testing_support::CannedResponse;
using testing_support::LoopbackHttpServer;
using testing_support::waitUntil;

namespace {

/** A mono 16-bit PCM WAV with a tone of \a seconds, as the stand-in's audio. */
QByteArray toneWav(double seconds)
{
    // 16000 samples a second of two bytes each: half a second is 8000 samples and 16000 bytes. The
    // tests choose the seconds to decide how long a playback stays open to being interrupted.
    const int rate = 16000;
    const int samples = int(rate * seconds);
    // Left uninitialised because the loop below writes each of its bytes.
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(5000 * std::sin(2 * M_PI * 330 * i / rate)), data.data() + 2 * i);
    QByteArray wav("RIFF");
    // The length is passed along because these numbers contain zero bytes, at which an append of a
    // plain C string would stop.
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    // The RIFF size counts what follows its own field: 4 bytes for "WAVE", 24 for the fmt chunk
    // and 8 for the data header make 36, plus the samples.
    u32(36 + data.size());
    wav.append("WAVEfmt ");
    // In order: length of the format block, PCM, one channel, sample rate, bytes per second, bytes
    // per frame, bits per sample. The bytes per second are twice the rate because a mono frame has
    // two bytes.
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    wav.append("data");
    u32(data.size());
    return wav + data;
}

/** The RIFF and data sizes a WAV's header states, and where its samples begin. */
struct WavSizes
{
    quint32 riff = 0;
    quint32 data = 0;
    // Stays -1 when no data chunk is found, so a caller has to check it before using the sizes.
    qsizetype dataOffset = -1;
};

// Walks the chunks instead of assuming a header of 44 bytes, because a WAV may carry other chunks
// before its samples. Input that is too short or not RIFF gives the default sizes.
WavSizes wavSizes(const QByteArray &wav)
{
    WavSizes sizes;
    if (wav.size() < 12 || !wav.startsWith("RIFF"))
        return sizes;
    sizes.riff = qFromLittleEndian<quint32>(wav.constData() + 4);
    // Starts behind "RIFF", the size and "WAVE", and goes on while a chunk's eight header bytes
    // still fit.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (wav.mid(at, 4) == "data") {
            sizes.data = size;
            sizes.dataOffset = at + 8;
            break;
        }
        // Chunks are padded to an even length and the padding is not in their size: a chunk of 5
        // bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return sizes;
}

// The services made here keep pointers into the fixture, to its client, so a test must let them go
// before the fixture ends; local variables of the test body do.
struct SpeechFixture : ::testing::Test
{
    // Runs once for the suite, before its first test, while the server below is started anew for
    // each one.
    static void SetUpTestSuite() { ASSERT_TRUE(audio_backend::initialize(u"null"_s)); }

    void SetUp() override { ASSERT_TRUE(server.start()); }

    /** A speech service whose engine is the online engine at the stand-in. */
    std::unique_ptr<TtsService> onlineService()
    {
        // The service takes a factory and not an engine. The address is therefore read from the
        // server when the engine is made, which needs the server to be running by then.
        return std::make_unique<TtsService>([this] {
            return std::make_unique<OnlineNeuralEngine>(OnlineNeuralEngine::Options{
                server.url(u"/cognitiveservices/v1"_s), kKey, &http, std::chrono::milliseconds(5000)});
        });
    }

    static std::unique_ptr<TtsService> espeakService()
    {
        return std::make_unique<TtsService>([] { return std::make_unique<EspeakEngine>(); });
    }

    // A fixed, easily recognised value, so that a test can search headers and error messages for
    // it.
    static inline const QString kKey = u"0123456789abcdef0123456789abcdef"_s;
    QNetworkAccessManager network;
    // Holds a pointer to network, so it has to be declared after it: members are made in order and
    // destroyed in reverse.
    HttpClient http{&network};
    LoopbackHttpServer server;
};

/** Records every value of isSpeaking that the service announces. */
struct SpeakingLog
{
    explicit SpeakingLog(TtsService &service)
    {
        // A value is added at each announcement, also when nothing changed, so a log of exactly
        // true, false proves that there were two. The context object ends the connection when the
        // log goes, which keeps the lambda from writing into a dead log.
        QObject::connect(&service, &TtsService::changed, &context, [this, &service] { values << service.isSpeaking(); });
    }
    QObject context;
    QList<bool> values;
};

} // namespace

// ---------------------------------------------------------------------------
// Voices and settings

TEST(SpeechVoices, LanguageCodesFindTheirVoice)
{
    // The part before "-" decides: "de-AT" has no entry of its own and gets the voice of "de".
    // Each code is checked against both engines, so their voices cannot drift apart for a
    // language.
    const struct
    {
        const char *code;
        const char *neural;
        const char *espeak;
    } cases[] = {
        {"de", "de-DE-KatjaNeural", "de"},     {"de-DE", "de-DE-KatjaNeural", "de"},
        {"de-AT", "de-DE-KatjaNeural", "de"},  {"tr", "tr-TR-EmelNeural", "tr"},
        {"en-US", "en-US-AriaNeural", "en-us"}, {"ru-RU", "ru-RU-DmitryNeural", "ru"},
        {"ar", "ar-SA-HamedNeural", "ar"},     {"ro-RO", "ro-RO-AlinaNeural", "ro"},
        {"pl", "pl-PL-ZofiaNeural", "pl"},     {"uk", "uk-UA-PolinaNeural", "uk"},
        // Case-sensitive, "-" is the only separator, unknown codes speak English.
        {"DE", "en-US-AriaNeural", "en-us"},   {"de_DE", "en-US-AriaNeural", "en-us"},
        {"xx-YY", "en-US-AriaNeural", "en-us"}, {"", "en-US-AriaNeural", "en-us"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(TtsService::_edgeVoiceFor(QLatin1String(c.code)), QLatin1String(c.neural));
        EXPECT_EQ(speechVoiceFor(QLatin1String(c.code)).espeakVoice, QLatin1String(c.espeak));
    }
}

// First the rule for an address: https is accepted, plain http just for the machine itself, and an
// address carrying a user and password is refused. Then the choice of engine, with the settings
// filled in step by step, since the online engine needs both the address and the key.
TEST(SpeechSettings, OnlineSpeechNeedsASafeEndpointAndAKey)
{
    const struct
    {
        const char *endpoint;
        bool accepted;
    } cases[] = {
        {"https://westeurope.tts.speech.microsoft.com/cognitiveservices/v1", true},
        {"http://127.0.0.1:8080/tts", true},
        {"http://localhost/tts", true},
        {"http://tts.example.org/tts", false}, // the key would travel in the clear
        {"https://user:pw@tts.example.org/", false},
        {"ftp://tts.example.org/", false},
        {"not a url", false},
    };
    // A refused address comes back as an invalid QUrl, not as an error.
    for (const auto &c : cases)
        EXPECT_EQ(SpeechSettings::acceptedEndpoint(QLatin1String(c.endpoint)).isValid(), c.accepted) << c.endpoint;

    QNetworkAccessManager network;
    HttpClient http(&network);
    SpeechSettings settings;
    EXPECT_EQ(makeSpeechEngine(settings, &http)->name(), u"espeak-ng"_s);
    settings.onlineEndpoint = QUrl(u"https://tts.example.org/v1"_s);
    EXPECT_EQ(makeSpeechEngine(settings, &http)->name(), u"espeak-ng"_s) << "an endpoint without a key";
    settings.onlineKey = u"k"_s;
    EXPECT_EQ(makeSpeechEngine(settings, &http)->name(), u"online"_s);
}

// The name must match exactly. Another case, or an empty text as from a setting never stored,
// gives onceSoru.
TEST(SeslendirmeSirasi, IsStoredByNameAndFallsBackToQuestionFirst)
{
    EXPECT_EQ(seslendirmeSirasiName(SeslendirmeSirasi::onceCeviri), u"onceCeviri"_s);
    EXPECT_EQ(seslendirmeSirasiFromName(u"onceCeviri"_s), SeslendirmeSirasi::onceCeviri);
    EXPECT_EQ(seslendirmeSirasiFromName(u"onceSoru"_s), SeslendirmeSirasi::onceSoru);
    EXPECT_EQ(seslendirmeSirasiFromName(u"ONCECEVIRI"_s), SeslendirmeSirasi::onceSoru);
    EXPECT_EQ(seslendirmeSirasiFromName(u""_s), SeslendirmeSirasi::onceSoru);
}

// ---------------------------------------------------------------------------
// espeak-ng

TEST(EspeakEngine, SpeaksEveryInterfaceLanguageIntoACompleteWav)
{
    EspeakEngine engine;
    // Fatal, because without the installed program each of the languages below would fail with a
    // less telling message.
    ASSERT_TRUE(engine.isAvailable()) << "espeak-ng is not installed";
    const struct
    {
        const char *code;
        const char *text;
    } samples[] = {
        {"de-DE", "Das Haus ist groß."}, {"tr", "Ev büyük."},       {"en", "The house is big."},
        {"ru", "Дом большой."},          {"ar", "البيت كبير."},     {"ro", "Casa este mare."},
        {"pl", "Dom jest duży."},        {"uk", "Будинок великий."},
    };
    for (const auto &s : samples) {
        SCOPED_TRACE(s.code);
        const SpeechAudio audio = await(engine.synthesize(QString::fromUtf8(s.text), QLatin1String(s.code)));
        EXPECT_EQ(audio.suffix, u"wav"_s);
        const WavSizes sizes = wavSizes(audio.bytes);
        // Has to hold before the sizes are compared: with the offset still at -1 the subtraction
        // below would mean nothing.
        ASSERT_GT(sizes.dataOffset, 0);
        // The header must state the real sizes. With a 44-byte header and 30000 bytes of samples
        // the file has 30044 bytes, the RIFF size is 30036 and the data size 30000.
        EXPECT_EQ(sizes.riff, quint32(audio.bytes.size() - 8));
        EXPECT_EQ(qsizetype(sizes.data), audio.bytes.size() - sizes.dataOffset);
        // 22050 Hz, 16 bit: a short sentence is more than half a second of sound.
        EXPECT_GT(sizes.data, 22050u);
    }
    // The same letters in each language: eight voices give eight different sounds.
    QSet<QByteArray> distinct;
    // The set keeps equal recordings once, so a language that fell back to the voice of another
    // would leave fewer than eight.
    for (const char *code : {"de", "tr", "en", "ru", "ar", "ro", "pl", "uk"})
        distinct.insert(await(engine.synthesize(u"Auto Radio"_s, QLatin1String(code))).bytes);
    EXPECT_EQ(distinct.size(), 8);
}

TEST(EspeakEngine, TextIsNeverTakenForAnOption)
{
    // A text that looks like a command-line option or markup is just read.
    QTemporaryDir dir;
    const QString target = dir.filePath(u"x.wav"_s);
    EspeakEngine engine;
    // If the leading option were obeyed there would be no sound, and if the -w with its path were
    // obeyed the file would appear. Sound without a file shows that the whole text was read.
    const SpeechAudio audio = await(engine.synthesize(u"--version <speak>-w "_s + target + u"</speak>"_s, u"de"_s));
    EXPECT_GT(wavSizes(audio.bytes).data, 0u);
    EXPECT_FALSE(QFile::exists(target));

    // A program that cannot be started has to reach the caller as SpeechError, like other failed
    // speech.
    EspeakEngine missing(EspeakEngine::Options{u"/nonexistent/espeak-ng"_s, std::chrono::milliseconds(2000)});
    EXPECT_THROW(await(missing.synthesize(u"Hallo"_s, u"de"_s)), SpeechError);
}

// ---------------------------------------------------------------------------
// The online neural engine against the stand-in

TEST_F(SpeechFixture, OnlineEngineSendsTheMarkupAndVoiceOfTheLanguage)
{
    // These bytes are no real audio and need not be: the engine is used without a player and has
    // to hand on the answer unchanged.
    const QByteArray mp3("ID3fake-mp3-bytes");
    server.setFallback(CannedResponse{200, {{"Content-Type", "audio/mpeg"}}, mp3});
    OnlineNeuralEngine engine({server.url(u"/cognitiveservices/v1"_s), kKey, &http});

    // The text holds characters that would break the markup if sent as they are. The body below is
    // compared in full, so their escaping, the voice and the language are checked together.
    const SpeechAudio audio = await(engine.synthesize(u"Tom & <Jerry> \"sagen\" Hallo"_s, u"uk"_s));
    EXPECT_EQ(audio.bytes, mp3);
    EXPECT_EQ(audio.suffix, u"mp3"_s);
    ASSERT_EQ(server.requestCount(), 1);
    const auto &request = server.requests().constFirst();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, u"/cognitiveservices/v1"_s);
    EXPECT_EQ(request.header("Ocp-Apim-Subscription-Key"), kKey.toUtf8());
    EXPECT_EQ(request.header("Content-Type"), "application/ssml+xml");
    EXPECT_EQ(request.header("X-Microsoft-OutputFormat"), "audio-24khz-96kbitrate-mono-mp3");
    EXPECT_EQ(QString::fromUtf8(request.body),
              u"<speak version='1.0' xmlns='http://www.w3.org/2001/10/synthesis' xml:lang='uk-UA'>"
              "<voice name='uk-UA-PolinaNeural'><prosody pitch='+0Hz' rate='1.0' volume='100'>"
              "Tom &amp; &lt;Jerry&gt; &quot;sagen&quot; Hallo</prosody></voice></speak>"_s);

    await(engine.synthesize(u"Guten Tag"_s, u"de-DE"_s));
    EXPECT_TRUE(server.requests().last().body.contains("<voice name='de-DE-KatjaNeural'>"));
    EXPECT_TRUE(server.requests().last().body.contains("xml:lang='de-DE'"));
}

TEST_F(SpeechFixture, OnlineEngineFailuresNeverShowTheKey)
{
    // The server repeats the key in its answer, the way it could slip into a message. The error
    // has to keep the status, which helps in finding the cause, and leave the key out.
    server.enqueue(CannedResponse::text(401, "bad key " + kKey.toUtf8()));
    OnlineNeuralEngine engine({server.url(u"/v1"_s), kKey, &http});
    // Caught by hand and not with EXPECT_THROW, because the message itself is examined.
    try {
        await(engine.synthesize(u"Hallo"_s, u"de"_s));
        FAIL() << "a refused request must fail";
    } catch (const SpeechError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"401"_s)) << e.what();
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(kKey)) << e.what();
    }
}

// ---------------------------------------------------------------------------
// The speech service

TEST_F(SpeechFixture, SpeakingGoesTrueThenFalseAroundAPlayedRequest)
{
    // Uses the real engine, so the whole way from text to finished playback runs. The temporary
    // file takes the engine's suffix, here wav, and is still there after the playback.
    auto tts = espeakService();
    await(tts->init());
    SpeakingLog speaking(*tts);
    EXPECT_FALSE(tts->isSpeaking());
    await(tts->speakGerman(u"Guten Morgen"_s), 20000);
    EXPECT_FALSE(tts->isSpeaking());
    // One notification for each change: on, then off when the playback ended.
    EXPECT_EQ(speaking.values, (QList<bool>{true, false}));
    EXPECT_TRUE(tts->temporaryFilePath().endsWith(u"edge_tts_temp.wav"_s));
    EXPECT_TRUE(QFile::exists(tts->temporaryFilePath()));
}

TEST_F(SpeechFixture, EmptyTextsSayNothing)
{
    // The online service is used because the server's count can prove that an empty text never got
    // as far as a request. The log shows that speaking was not announced either.
    auto tts = onlineService();
    SpeakingLog speaking(*tts);
    await(tts->speakGerman(QString()));
    await(tts->speakDilde(QString(), u"tr"_s));
    await(tts->speakTranslation(QString(), u"tr"_s));
    EXPECT_TRUE(speaking.values.isEmpty());
    EXPECT_EQ(server.requestCount(), 0);

    // An empty answer of the service is no error: the request ends quietly.
    server.setFallback(CannedResponse{200, {{"Content-Type", "audio/mpeg"}}, {}});
    await(tts->speakTranslation(u"Merhaba"_s, u"tr"_s));
    EXPECT_EQ(speaking.values, (QList<bool>{true, false}));
}

TEST_F(SpeechFixture, TheGermanToggleStopsWhatIsSpeaking)
{
    // Three seconds of sound, so that the first sentence is still playing when the second call
    // comes 400 ms after its request.
    server.setFallback(CannedResponse{200, {}, toneWav(3.0)});
    auto tts = onlineService();
    // The service is passed as a parameter and not captured. The lambda is gone after this
    // statement while the coroutine still runs, and captures would go with it; a parameter is kept
    // in the coroutine's own frame.
    auto first = testing_support::start([](TtsService &t) -> QCoro::Task<bool> {
        co_await t.speakGerman(u"Ein langer Satz"_s);
        co_return true;
    }(*tts));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    EXPECT_TRUE(tts->isSpeaking());
    QTest::qWait(400); // the sound is playing now

    // speakGerman during speech merely stops it, so the new sentence is not spoken and has to be
    // asked for again.
    await(tts->speakGerman(u"Noch ein Satz"_s));
    EXPECT_FALSE(tts->isSpeaking());
    ASSERT_TRUE(waitUntil([&] { return first->done; }, 2000)) << "the stopped request completes";
    EXPECT_FALSE(first->error);
    EXPECT_EQ(server.requestCount(), 1) << "the second call said nothing";
}

TEST_F(SpeechFixture, StopWhileTheAudioIsMadePlaysNothingAfterwards)
{
    CannedResponse slow{200, {}, toneWav(1.0)};
    // Opens the gap the test needs: the request has arrived, but its audio comes 600 ms later,
    // after the stop.
    slow.delayMs = 600;
    server.setFallback(slow);
    auto tts = onlineService();
    SpeakingLog speaking(*tts);
    auto request = testing_support::start([](TtsService &t) -> QCoro::Task<bool> {
        co_await t.speakTranslation(u"Merhaba"_s, u"tr"_s);
        co_return true;
    }(*tts));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    await(tts->stop());
    EXPECT_FALSE(tts->isSpeaking());
    ASSERT_TRUE(waitUntil([&] { return request->done; }, 3000));
    // Waits a little longer, so that a playback starting late would still show up in the log.
    QTest::qWait(300);
    EXPECT_EQ(speaking.values, (QList<bool>{true, false})) << "no speech started after the stop";
    EXPECT_TRUE(tts->temporaryFilePath().isEmpty()) << "nothing was written or played";
}

TEST_F(SpeechFixture, AReplacedRequestCompletesWithTheNewerOne)
{
    // The answer depends on the text in the request, so the two requests get sounds of clearly
    // different lengths from one server.
    server.setHandler([](const testing_support::RecordedRequest &r) {
        // The first text is long (a minute), the second short.
        return CannedResponse{200, {}, toneWav(r.body.contains("uzun") ? 60.0 : 0.5)};
    });
    auto tts = onlineService();
    QElapsedTimer clock;
    clock.start();
    auto first = testing_support::start([](TtsService &t) -> QCoro::Task<bool> {
        co_await t.speakTranslation(u"uzun uzun uzun"_s, u"tr"_s);
        co_return true;
    }(*tts));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    QTest::qWait(300);
    // The request lasts as long as its playback, so the first one must still be open here.
    EXPECT_FALSE(first->done);
    // A translation while speaking replaces the speech (no toggle).
    await(tts->speakTranslation(u"kurz"_s, u"tr"_s), 10000);
    EXPECT_FALSE(tts->isSpeaking());
    ASSERT_TRUE(waitUntil([&] { return first->done; }, 5000)) << "the replaced request ends with the newer one";
    // Far from the minute its own audio lasts, however slow the machine (a bound near the
    // audio's length failed under load: the newer request's own round trip counts too).
    EXPECT_LT(clock.elapsed(), 30000) << "it did not wait for its own minute";
}

TEST_F(SpeechFixture, AFailedSynthesisClearsSpeakingAndReachesTheCaller)
{
    server.setFallback(CannedResponse::text(503, "busy"));
    auto tts = onlineService();
    SpeakingLog speaking(*tts);
    testing_support::LogCapture log;
    EXPECT_THROW(await(tts->speakTranslation(u"Merhaba"_s, u"tr"_s)), SpeechError);
    EXPECT_FALSE(tts->isSpeaking());
    EXPECT_EQ(speaking.values, (QList<bool>{true, false}));
    EXPECT_TRUE(log.contains(u"TTS Hatası: "_s));

    // Audio the player cannot read fails the same way.
    server.setFallback(CannedResponse{200, {}, QByteArray(256, 'x')});
    EXPECT_THROW(await(tts->speakGerman(u"Hallo"_s), 15000), SpeechError);
    EXPECT_FALSE(tts->isSpeaking());

    // From a view the failure is only logged.
    server.setFallback(CannedResponse::text(500, "down"));
    // Returns nothing to wait for, so the end has to be seen from outside. The count is part of
    // the condition because isSpeaking() is also false before the request starts; the third
    // request follows the 503 and the unreadable audio.
    tts->toggleGerman(u"Hallo"_s);
    EXPECT_TRUE(waitUntil([&] { return !tts->isSpeaking() && server.requestCount() == 3; }));
}

TEST_F(SpeechFixture, DisposeEndsWaitingRequestsAndSilencesTheService)
{
    server.setFallback(CannedResponse{200, {}, toneWav(3.0)});
    auto tts = onlineService();
    auto request = testing_support::start([](TtsService &t) -> QCoro::Task<bool> {
        co_await t.speakGerman(u"Hallo"_s);
        co_return true;
    }(*tts));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 1; }));
    QTest::qWait(300);
    tts->dispose();
    // One second is less than the three the sound lasts, so the request was ended by dispose and
    // not by the playback.
    ASSERT_TRUE(waitUntil([&] { return request->done; }, 1000));
    // After dispose a call returns without a request, which the unchanged count shows.
    await(tts->speakGerman(u"Noch einmal"_s));
    EXPECT_EQ(server.requestCount(), 1);
    // Destroying the service while a request waits for the network is safe too.
    auto other = onlineService();
    auto pending = testing_support::start([](TtsService &t) -> QCoro::Task<bool> {
        co_await t.speakGerman(u"Tschüss"_s);
        co_return true;
    }(*other));
    ASSERT_TRUE(waitUntil([&] { return server.requestCount() == 2; }));
    // The service goes while its request is under way; the coroutine waiting on it still has to
    // end and not hang.
    other.reset();
    EXPECT_TRUE(waitUntil([&] { return pending->done; }, 6000));
}

// ---------------------------------------------------------------------------
// Sound effects

TEST(SfxService, ScoresChooseTheirSound)
{
    // The cases stand at the borders: 10 and above is correct, 5 to 9 partial, 4 and below
    // incorrect. 11 is included because a score can exceed 10.
    const struct
    {
        int score;
        SfxService::Sound sound;
    } cases[] = {
        {10, SfxService::Sound::Correct}, {11, SfxService::Sound::Correct}, {9, SfxService::Sound::Partial},
        {7, SfxService::Sound::Partial},  {5, SfxService::Sound::Partial},  {4, SfxService::Sound::Incorrect},
        {0, SfxService::Sound::Incorrect},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SfxService::soundForScore(c.score), c.sound) << c.score;
    EXPECT_EQ(SfxService::assetOf(SfxService::Sound::Correct), u"assets/sfx/correct.wav"_s);
    EXPECT_EQ(SfxService::assetOf(SfxService::Sound::Partial), u"assets/sfx/partial.wav"_s);
    EXPECT_EQ(SfxService::assetOf(SfxService::Sound::Incorrect), u"assets/sfx/incorrect.wav"_s);
}

TEST_F(SpeechFixture, EveryPackagedSoundPlaysToItsEnd)
{
    SfxService sfx;
    testing_support::LogCapture log;
    // One score for each of the three sounds, so each sound file is played once.
    for (int score : {10, 7, 0}) {
        await(sfx.playForScore(score), 10000);
        // The wait ends with the playback, not when it starts.
        const auto *player = sfx.findChild<AudioPlayer *>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->state(), AudioPlayer::State::Completed) << score;
    }
    EXPECT_FALSE(log.contains(u"çalma hatası"_s)) << log.lines().join(u'\n').toStdString();

    // A sound replaced by the next one is over for its waiter.
    auto first = testing_support::start([](SfxService &s) -> QCoro::Task<bool> {
        co_await s.playCorrect();
        co_return true;
    }(sfx));
    // Starts while the first sound is still waited for and takes its place. The first is then
    // checked without further waiting: it has to be over by the time the second has ended.
    await(sfx.playIncorrect(), 10000);
    EXPECT_TRUE(first->done);
}

TEST_F(SpeechFixture, DisabledSoundsAreSilent)
{
    SfxService sfx;
    sfx.setEnabled(false);
    QElapsedTimer clock;
    clock.start();
    for (int score : {10, 7, 0})
        await(sfx.playForScore(score));
    // Three sounds played to their end would take longer, so the short time shows that the calls
    // return at once.
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(sfx.findChild<AudioPlayer *>(), nullptr) << "no player was even made";
}
