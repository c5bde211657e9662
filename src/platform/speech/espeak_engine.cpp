/*
 * Speaks a text by running espeak-ng as a child process and collecting the WAV it prints.
 * synthesize() starts the program, feeds the text, waits for the exit and passes the output
 * through withExactWavSizes(). It is a coroutine that works on its own copies and its own process,
 * so nothing in it reads the engine after the first wait.
 */
#include "platform/speech/espeak_engine.h"

#include "core/async/sinyal_bekleme.h"
#include "platform/speech/speech_voices.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>
#include <memory>

EspeakEngine::EspeakEngine()
    : EspeakEngine(Options{})
{
}

EspeakEngine::EspeakEngine(Options options)
    : m_options(std::move(options))
{
    if (m_options.program.isEmpty())
        m_options.program = defaultProgram();
}

QString EspeakEngine::defaultProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
}

bool EspeakEngine::isAvailable() const
{
    return !m_options.program.isEmpty();
}

// For a 44-byte header with 1000 audio bytes, 1044 in all, the RIFF size becomes 1036. With the
// data chunk at offset 36, its size becomes 1044 - 36 - 8 = 1000.
QByteArray EspeakEngine::withExactWavSizes(QByteArray wav)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return wav;
    qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
    qsizetype chunk = 12;
    while (chunk + 8 <= wav.size()) {
        const QByteArray id = wav.mid(chunk, 4);
        // Everything from here to the end counts as audio, so the data chunk is taken to be the
        // last one.
        if (id == "data") {
            qToLittleEndian<quint32>(quint32(wav.size() - chunk - 8), wav.data() + chunk + 4);
            break;
        }
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + chunk + 4);
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        chunk += 8 + qsizetype(size) + (size & 1);
    }
    return wav;
}

QCoro::Task<SpeechAudio> EspeakEngine::synthesize(QString text, QString languageCode)
{
    // Everything the request needs is copied first: the engine may be gone after a wait.
    const QString program = m_options.program;
    const auto timeout = m_options.timeout;
    if (text.trimmed().isEmpty())
        co_return SpeechAudio{{}, QStringLiteral("wav")};
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        throw SpeechError(QStringLiteral("espeak-ng is not installed"));

    const QString voice = speechVoiceFor(languageCode).espeakVoice;
    // The process belongs to this request's frame, so it outlives any owner that goes away.
    auto process = std::make_unique<QProcess>();
    // Keeps error messages out of the WAV bytes; they are read separately when the exit code is
    // not zero.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // The value 1 for -b declares the input as UTF-8, matching toUtf8() below.
    const QStringList arguments{QStringLiteral("-v"), voice, QStringLiteral("-b"), QStringLiteral("1"),
                                QStringLiteral("--stdin"), QStringLiteral("--stdout")};
    process->start(program, arguments, QIODevice::ReadWrite);
    auto starting = baslamasiniBekle(process.get(), std::chrono::seconds(5));
    const bool started = co_await starting;
    if (!started)
        throw SpeechError(QStringLiteral("espeak-ng could not be started: ") + process->errorString());
    process->write(text.toUtf8());
    process->write("\n");
    // The end of input tells the program that the text is complete; without it, it would go on
    // waiting for more.
    process->closeWriteChannel();
    bool finished = false;
    if (process->state() != QProcess::NotRunning) {
        auto ending = sinyaliBekle(process.get(), &QProcess::finished, timeout);
        finished = co_await ending;
    }
    if (!finished) {
        process->kill();
        process->waitForFinished(1000);
        throw SpeechError(QStringLiteral("espeak-ng did not finish in time"));
    }
    const QByteArray audio = process->readAllStandardOutput();
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
        const QString detail = QString::fromUtf8(process->readAllStandardError()).trimmed();
        throw SpeechError(QStringLiteral("espeak-ng failed (exit %1): %2").arg(process->exitCode()).arg(detail));
    }
    co_return SpeechAudio{withExactWavSizes(audio), QStringLiteral("wav")};
}
