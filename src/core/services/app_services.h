#pragma once

#include "platform/backend/backend_client.h"
#include "platform/speech/speech_settings.h"

#include <QPointer>
#include <QString>
#include <functional>

class HttpClient;
class KonusmaServisi;
class QObject;
class PreferenceStore;
class SecureStore;
class QUrl;

/**
 * The process-wide services that code without a view reaches: the shared
 * backend client, the preference store, the secure store and the link opener.
 * main() fills it once at start-up; tests fill it with their own.
 */
struct AppServices
{
    QPointer<BackendClient> backend;
    PreferenceStore *preferences = nullptr;
    SecureStore *secureStore = nullptr;
    /** Opens a web address in the external browser; false when it could not. */
    std::function<bool(const QUrl &)> openUrl;
    /** Where password recovery mails lead: the product web site's reset page. */
    QString passwordResetUrl;
    /** The application's HTTP client (the online speech service uses it). */
    QPointer<HttpClient> http;
    /** Which speech engine the speech services use. */
    SpeechSettings speech;
    /** Makes the application's speech service, owned by \a parent (unset: no speech). */
    std::function<KonusmaServisi *(QObject *parent)> konusmaServisi;
};

/** The services of this process. */
AppServices &appServices();

/** The scheme of the authentication callback links ("quillavar://login-callback/..."). */
QString authCallbackScheme();
