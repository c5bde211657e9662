#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class EnvFile;
class HttpClient;
class SpeechEngine;

/**
 * Which speech engine a deployment uses. Without an online endpoint and key
 * the application speaks with espeak-ng; with both, through the online neural
 * service. Nothing of the online service is built in.
 */
struct SpeechSettings
{
    /** The setting names, as environment variables and as keys of the ".env" file. */
    static constexpr const char *kEndpointSetting = "TTS_ENDPOINT";
    static constexpr const char *kKeySetting = "TTS_KEY";

    QUrl onlineEndpoint;
    QString onlineKey;

    bool onlineConfigured() const { return onlineEndpoint.isValid() && !onlineKey.isEmpty(); }

    /**
     * The environment variables first, then \a env (may be null). An endpoint
     * that is neither https nor http on a loopback address is ignored with a
     * warning: the key must not travel in the clear.
     */
    static SpeechSettings load(const EnvFile *env);

    /** \a text as an endpoint, or an invalid URL when it is not one we send the key to. */
    static QUrl acceptedEndpoint(const QString &text);
};

/**
 * The engine for \a settings: the online neural engine over \a http when it is
 * configured (and \a http is given), else espeak-ng.
 */
std::unique_ptr<SpeechEngine> makeSpeechEngine(const SpeechSettings &settings, HttpClient *http);
