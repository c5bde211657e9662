/*
 * Speaks a text through a web service: ssml() builds the markup, and synthesize() posts it and
 * returns the response body as MP3. Settings and client pointer are copied before the wait, so the
 * request does not depend on the engine afterwards. Missing configuration and unsuccessful
 * responses both surface as SpeechError.
 */
#include "platform/speech/online_neural_engine.h"

#include "platform/http/http_client.h"

#include <QCoreApplication>

OnlineNeuralEngine::OnlineNeuralEngine(Options options)
    : m_options(std::move(options))
    , m_http(m_options.http)
{
}

QString OnlineNeuralEngine::ssml(const QString &text, const SpeechVoice &voice)
{
    // The three values are filled in by one arg() call, so a "%1" inside the text stays as it is.
    // Escaping turns "a < b" into "a &lt; b" and keeps the markup well formed.
    return QStringLiteral("<speak version='1.0' xmlns='http://www.w3.org/2001/10/synthesis' xml:lang='%1'>"
                          "<voice name='%2'><prosody pitch='+0Hz' rate='1.0' volume='100'>%3</prosody></voice>"
                          "</speak>")
        .arg(voice.locale, voice.neuralVoice, text.toHtmlEscaped());
}

QCoro::Task<SpeechAudio> OnlineNeuralEngine::synthesize(QString text, QString languageCode)
{
    // Copied before the first wait: the engine may be gone when the answer arrives.
    QPointer<HttpClient> http = m_http;
    const Options options = m_options;
    if (text.isEmpty())
        co_return SpeechAudio{{}, QStringLiteral("mp3")};
    // The QPointer turns null when the client is destroyed, which ends in an error here instead of
    // a dangling call.
    if (!http)
        throw SpeechError(QStringLiteral("online speech: no HTTP client"));
    if (!options.endpoint.isValid() || options.key.isEmpty())
        throw SpeechError(QStringLiteral("online speech: not configured"));

    const SpeechVoice &voice = speechVoiceFor(languageCode);
    HttpRequest request;
    request.method = "POST";
    request.url = options.endpoint;
    request.body = HttpBody::raw(ssml(text, voice).toUtf8(), "application/ssml+xml");
    request.options.headers = {
        {kKeyHeader, options.key.toUtf8()},
        {"X-Microsoft-OutputFormat", kOutputFormat},
        {"User-Agent", "Quillavar/" + QCoreApplication::applicationVersion().toUtf8()},
    };
    request.options.timeout = options.timeout;
    const HttpResponse response = co_await http->send(std::move(request));
    if (!response.isSuccess())
        throw SpeechError(QStringLiteral("online speech failed: ") + response.describe());
    co_return SpeechAudio{response.body, QStringLiteral("mp3")};
}
