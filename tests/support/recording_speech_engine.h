#pragma once

// A speech engine for tests: it records what it is asked to say ("language:text") and answers
// with silence of a set length, so the real speech service plays it through the null output.

#include "platform/speech/speech_engine.h"

#include <QByteArray>
#include <QStringList>
#include <QtEndian>

namespace testing_support {

/** \a seconds of silence as a mono 8 kHz, 8-bit WAV. */
inline QByteArray silentWav(double seconds)
{
    const quint32 samples = quint32(8000 * seconds);
    QByteArray wav;
    auto put32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto put16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav.append("RIFF");
    put32(36 + samples);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    wav.append("data");
    put32(samples);
    wav.append(QByteArray(int(samples), char(0x80)));
    return wav;
}

/** Records what it is asked to say and answers with silence of a set length. */
class RecordingSpeechEngine : public SpeechEngine
{
public:
    RecordingSpeechEngine(QStringList &said, double seconds)
        : m_said(said)
        , m_seconds(seconds)
    {
    }
    QString name() const override { return QStringLiteral("recording"); }
    QCoro::Task<SpeechAudio> synthesize(QString text, QString languageCode) override
    {
        m_said << languageCode + QLatin1Char(':') + text;
        co_return SpeechAudio{silentWav(m_seconds), QStringLiteral("wav")};
    }

private:
    QStringList &m_said;
    double m_seconds;
};

} // namespace testing_support
