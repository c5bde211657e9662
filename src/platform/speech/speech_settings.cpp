/*
 * Reads the speech settings and picks the engine they allow. load() looks up both values through
 * setting() and filters the address through acceptedEndpoint(); makeSpeechEngine() then chooses by
 * the result.
 */
#include "platform/speech/speech_settings.h"

#include "platform/env/env_file.h"
#include "platform/http/http_client.h"
#include "platform/speech/espeak_engine.h"
#include "platform/speech/online_neural_engine.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSpeech, "quillavar.speech")

namespace {

QString setting(const EnvFile *env, const char *name)
{
    // A variable that is blank after trimming counts as unset, so the file's value is used.
    const QString fromEnvironment = qEnvironmentVariable(name).trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (env)
        return env->value(QString::fromLatin1(name)).value_or(QString()).trimmed();
    return {};
}

} // namespace

QUrl SpeechSettings::acceptedEndpoint(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return {};
    if (url.scheme() == u"https" || (url.scheme() == u"http" && isLoopbackHttpHost(url.host())))
        return url;
    return {};
}

SpeechSettings SpeechSettings::load(const EnvFile *env)
{
    SpeechSettings settings;
    const QString endpoint = setting(env, kEndpointSetting);
    settings.onlineEndpoint = acceptedEndpoint(endpoint);
    // Warns just for a rejected address, not for an absent one, and leaves the rejected text out
    // of the log.
    if (!endpoint.isEmpty() && !settings.onlineEndpoint.isValid())
        qCWarning(lcSpeech) << "ignoring" << kEndpointSetting << "that is not an https address";
    settings.onlineKey = setting(env, kKeySetting);
    return settings;
}

std::unique_ptr<SpeechEngine> makeSpeechEngine(const SpeechSettings &settings, HttpClient *http)
{
    // A missing client leads to espeak-ng even when endpoint and key are set.
    if (settings.onlineConfigured() && http)
        return std::make_unique<OnlineNeuralEngine>(
            OnlineNeuralEngine::Options{settings.onlineEndpoint, settings.onlineKey, http, std::chrono::milliseconds(20000)});
    return std::make_unique<EspeakEngine>();
}
