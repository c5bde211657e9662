#pragma once

#include "platform/speech/speech_engine.h"
#include "platform/speech/speech_voices.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>

class HttpClient;

/**
 * The online neural speech service: speech markup (SSML) sent over HTTPS, one
 * neural voice per language, MP3 back (24 kHz, 96 kbit/s, mono). The endpoint
 * and the key are settings of the deployment; the key travels only in the
 * request header and appears in no log and no error.
 */
class OnlineNeuralEngine : public SpeechEngine
{
public:
    static constexpr const char *kOutputFormat = "audio-24khz-96kbitrate-mono-mp3";
    static constexpr const char *kKeyHeader = "Ocp-Apim-Subscription-Key";

    struct Options
    {
        /** The synthesis address, e.g. https://<region>.tts.speech.microsoft.com/cognitiveservices/v1. */
        QUrl endpoint;
        QString key;
        /** Not owned; must outlive the engine's requests. */
        HttpClient *http = nullptr;
        std::chrono::milliseconds timeout{20000};
    };

    explicit OnlineNeuralEngine(Options options);

    /** The markup of one request: \a text, escaped for XML, in \a voice with neutral prosody. */
    static QString ssml(const QString &text, const SpeechVoice &voice);

    QString name() const override { return QStringLiteral("online"); }
    QCoro::Task<SpeechAudio> synthesize(QString text, QString languageCode) override;

private:
    Options m_options;
    QPointer<HttpClient> m_http;
};
