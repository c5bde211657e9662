#pragma once

#include "platform/speech/speech_engine.h"

#include <QByteArray>
#include <QString>
#include <chrono>

/**
 * The default speech engine: espeak-ng, offline, one voice per language. The
 * text goes to the program on its standard input (never on the command line),
 * and the audio comes back as WAV on its standard output.
 */
class EspeakEngine : public SpeechEngine
{
public:
    struct Options
    {
        /** The program to run; empty: "espeak-ng" on the search path. */
        QString program;
        /** Longest time one text may take before the program is stopped. */
        std::chrono::milliseconds timeout{20000};
    };

    EspeakEngine();
    explicit EspeakEngine(Options options);

    /** "espeak-ng" from the search path, or empty when it is not installed. */
    static QString defaultProgram();
    /** Whether the program can be found. */
    bool isAvailable() const;

    QString name() const override { return QStringLiteral("espeak-ng"); }
    QCoro::Task<SpeechAudio> synthesize(QString text, QString languageCode) override;

    /**
     * espeak-ng streams its WAV with placeholder sizes in the header: writes the
     * real RIFF and data sizes for \a wav's length. Unchanged when it is no WAV.
     */
    static QByteArray withExactWavSizes(QByteArray wav);

private:
    Options m_options;
};
