#include "platform/audio/audio_player.h"
#include "platform/audio/mpv_library.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A mono 16-bit PCM WAV with a sine tone.
QString writeWav(const QTemporaryDir &dir, const QString &name, double seconds)
{
    const int rate = 8000;
    const int samples = static_cast<int>(rate * seconds);
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(static_cast<qint16>(6000 * std::sin(2 * M_PI * 440 * i / rate)), data.data() + 2 * i);
    QByteArray header;
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); header.append(b, 4); };
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); header.append(b, 2); };
    header.append("RIFF");
    u32(36 + data.size());
    header.append("WAVEfmt ");
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    header.append("data");
    u32(data.size());
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(header + data);
    return path;
}

struct AudioFixture : ::testing::Test
{
    static void SetUpTestSuite() { ASSERT_TRUE(audio_backend::initialize(QStringLiteral("null"))); }
};

} // namespace

TEST_F(AudioFixture, PlaysAGeneratedWavToItsEndAndReportsIt)
{
    QTemporaryDir dir;
    // Long enough that position reports arrive mid-way even on a loaded machine.
    const QString wav = writeWav(dir, QStringLiteral("tone.wav"), 2.0);
    AudioPlayer player;
    QSignalSpy completed(&player, &AudioPlayer::completed);
    QSignalSpy states(&player, &AudioPlayer::stateChanged);
    QSignalSpy positions(&player, &AudioPlayer::positionChanged);
    QSignalSpy errors(&player, &AudioPlayer::errorOccurred);

    ASSERT_TRUE(player.play(QUrl::fromLocalFile(wav)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return completed.count() == 1 || errors.count() > 0; }, 15000));
    ASSERT_EQ(errors.count(), 0);
    EXPECT_EQ(player.state(), AudioPlayer::State::Completed);
    EXPECT_NEAR(player.duration(), 2000, 20);
    EXPECT_EQ(player.position(), player.duration());

    QList<AudioPlayer::State> seen;
    for (const auto &args : states)
        seen << args.at(0).value<AudioPlayer::State>();
    EXPECT_TRUE(seen.contains(AudioPlayer::State::Playing));
    EXPECT_EQ(seen.last(), AudioPlayer::State::Completed);
    bool midway = false;
    for (const auto &args : positions)
        midway = midway || (args.at(0).toLongLong() > 0 && args.at(0).toLongLong() < 2000);
    EXPECT_TRUE(midway) << "position reports during playback";
}

TEST_F(AudioFixture, TheLibraryIsHeldWhileAPlayerLivesAndOpenedAgainForTheNext)
{
    QTemporaryDir dir;
    const QString wav = writeWav(dir, QStringLiteral("short.wav"), 0.3);
    for (int round = 0; round < 2; ++round) {
        ASSERT_FALSE(MpvLibrary::isLoaded()) << "round " << round << ": no player, no library";
        {
            AudioPlayer first;
            ASSERT_TRUE(MpvLibrary::isLoaded());
            {
                AudioPlayer second;
                EXPECT_NE(second.state(), AudioPlayer::State::Error);
            }
            EXPECT_TRUE(MpvLibrary::isLoaded()) << "the first player still holds it";
            QSignalSpy completed(&first, &AudioPlayer::completed);
            QSignalSpy errors(&first, &AudioPlayer::errorOccurred);
            ASSERT_TRUE(first.play(QUrl::fromLocalFile(wav)));
            ASSERT_TRUE(testing_support::waitUntil([&] { return completed.count() == 1 || errors.count() > 0; }, 15000));
            EXPECT_EQ(errors.count(), 0) << "round " << round;
        }
        EXPECT_FALSE(MpvLibrary::isLoaded()) << "round " << round << ": closed after the last player";
    }
}

namespace {
// The names of this process's threads, as the kernel knows them.
QStringList threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}
} // namespace

// mpv's built-in scripts run in detached threads that can still be leaving the
// library's code when the last player has gone and the library is closed: a
// crash at a random moment after a player is left. A player starts none.
TEST_F(AudioFixture, APlayerStartsNoScriptThreadsThatCouldOutliveTheLibrary)
{
    QTemporaryDir dir;
    const QString wav = writeWav(dir, QStringLiteral("tick.wav"), 0.2);
    AudioPlayer player;
    QSignalSpy completed(&player, &AudioPlayer::completed);
    QSignalSpy errors(&player, &AudioPlayer::errorOccurred);
    ASSERT_TRUE(player.play(QUrl::fromLocalFile(wav)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return completed.count() == 1 || errors.count() > 0; }, 15000));
    const QStringList names = threadNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names)
        EXPECT_FALSE(name.contains(QStringLiteral("lua"), Qt::CaseInsensitive)
                     || name.contains(QStringLiteral("script"), Qt::CaseInsensitive))
            << qPrintable(names.join(QLatin1String(", ")));
}

TEST_F(AudioFixture, PausesSeeksChangesSpeedAndStops)
{
    QTemporaryDir dir;
    const QString wav = writeWav(dir, QStringLiteral("long.wav"), 4.0);
    AudioPlayer player;
    QSignalSpy completed(&player, &AudioPlayer::completed);

    ASSERT_TRUE(player.play(QUrl::fromLocalFile(wav)));
    ASSERT_TRUE(testing_support::waitUntil([&] { return player.state() == AudioPlayer::State::Playing; }, 10000));

    player.pause();
    ASSERT_TRUE(testing_support::waitUntil([&] { return player.state() == AudioPlayer::State::Paused; }));
    player.seek(3000);
    ASSERT_TRUE(testing_support::waitUntil([&] { return player.position() >= 2900; }));
    player.setSpeed(2.0);
    ASSERT_TRUE(testing_support::waitUntil([&] { return player.speed() == 2.0; }));
    player.resume();
    ASSERT_TRUE(testing_support::waitUntil([&] { return player.state() == AudioPlayer::State::Playing; }));
    player.stop();
    EXPECT_EQ(player.state(), AudioPlayer::State::Stopped);
    testing_support::waitUntil([] { return false; }, 300);
    EXPECT_EQ(player.state(), AudioPlayer::State::Stopped);
    EXPECT_EQ(completed.count(), 0);
}

TEST_F(AudioFixture, PlaysAPackagedAsset)
{
    AudioPlayer player;
    QSignalSpy completed(&player, &AudioPlayer::completed);
    ASSERT_TRUE(player.playAsset(QStringLiteral("test-assets/beep.wav")));
    ASSERT_TRUE(testing_support::waitUntil([&] { return completed.count() == 1; }, 15000));
    EXPECT_EQ(player.state(), AudioPlayer::State::Completed);
}

// An underrun under load is a passing moment in every wording libmpv's outputs use: information,
// never the warning a view test fails on. What else libmpv warns of stays a warning.
TEST(AudioPlayerLog, EveryUnderrunWordingIsAPassingMomentAndOtherWarningsStay)
{
    const struct
    {
        const char *text;
        bool underrun;
    } cases[] = {
        {"Audio device underrun detected.", true},
        {"underrun during draining", true},
        {"ao/null underrun during draining", true},
        {"Device underrun detected.", true},
        {"Audio underrun detected", true},
        {"Failed to initialize audio driver 'pulse'", false},
        {"Could not open/initialize audio device -> no sound.", false},
        {"Error parsing option ao (option parameter could not be parsed)", false},
        {"", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(AudioPlayer::isUnderrun(QString::fromLatin1(row.text)), row.underrun);
    }
}

TEST_F(AudioFixture, APackagedSoundCutOffWhileItOpensLogsNothing)
{
    // The sound of an answer is replaced by the next answer's, or stopped by a page that closes,
    // often while it is still being opened; that is no fault of the sound and logs no warning.
    // The cut comes a little later each time, so that some of them land while the file is read.
    testing_support::LogCapture log;
    AudioPlayer player;
    QSignalSpy completed(&player, &AudioPlayer::completed);
    const QString beep = QStringLiteral("test-assets/beep.wav");
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(player.playAsset(beep));
        QThread::usleep(static_cast<unsigned long>(i % 20) * 150);
        if (i % 2)
            player.stop();
        else
            player.playAsset(beep);
        testing_support::waitUntil([] { return false; }, 2);
    }
    const int before = completed.count();
    ASSERT_TRUE(player.playAsset(beep));
    ASSERT_TRUE(testing_support::waitUntil([&] { return completed.count() > before; }, 15000));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(AudioFixture, RefusesOtherSourcesAndReportsUnplayableOnes)
{
    AudioPlayer player;
    QSignalSpy errors(&player, &AudioPlayer::errorOccurred);
    const char *refused[] = {"ftp://example.org/a.wav", "data:audio/wav;base64,AAAA", "relative/file.wav",
                             "av://lavfi:sine", "https://", "qrc:/test-assets/missing.wav"};
    for (const char *source : refused) {
        SCOPED_TRACE(source);
        const int before = errors.count();
        EXPECT_FALSE(player.play(QUrl(QString::fromLatin1(source))));
        EXPECT_EQ(player.state(), AudioPlayer::State::Error);
        EXPECT_EQ(errors.count(), before + 1);
    }

    QTemporaryDir dir;
    QFile garbage(dir.filePath(QStringLiteral("garbage.wav")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(64, 'x'));
    garbage.close();
    const int before = errors.count();
    EXPECT_TRUE(player.play(QUrl::fromLocalFile(garbage.fileName())));
    ASSERT_TRUE(testing_support::waitUntil([&] { return errors.count() > before; }, 10000));
    EXPECT_EQ(player.state(), AudioPlayer::State::Error);
}
