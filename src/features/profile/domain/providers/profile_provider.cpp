/*
 * Loads the session user's row from one table, adds the preferences from a second, and publishes
 * the result as the profile. Listeners are told twice: when loading starts, and when profile,
 * error text and loading flag have been set together. Until that second signal the previous
 * profile and error stay readable.
 */
#include "features/profile/domain/providers/profile_provider.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"

#include <QDebug>
#include <QJsonObject>

ProfileProvider::ProfileProvider(BackendClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_clientGiven(client != nullptr)
{
}

// The choice is fixed at construction: a client that was given and later destroyed yields null
// here, not the process's client.
BackendClient *ProfileProvider::client() const
{
    return m_clientGiven ? m_client.data() : static_cast<BackendClient *>(appServices().backend);
}

QCoro::Task<void> ProfileProvider::loadProfile()
{
    QPointer<ProfileProvider> self(this);
    QPointer<BackendClient> backend(client());
    m_isLoading = true;
    Q_EMIT changed();
    std::optional<UserProfile> loaded;
    QString error;
    try {
        // A null backend and a missing session both end in the same "no user" error.
        const std::optional<AuthUser> user = backend ? backend->auth()->currentUser() : std::nullopt;
        if (!user) {
            error = QStringLiteral("Oturum açmış kullanıcı yok");
        } else {
            const std::optional<QJsonObject> row = co_await backend->from(QStringLiteral("kullanicilar"))
                                                       .select(QStringLiteral("*"))
                                                       .eq(QStringLiteral("id"), user->id)
                                                       .maybeSingle();
            // The provider can be destroyed while the query is pending, so members are touched
            // only after this check.
            if (!self)
                co_return;
            if (!row) {
                error = QStringLiteral("Kullanıcı bulunamadı");
            } else {
                QJsonObject merged = *row;
                // If the client vanished during the first query, the profile is built from the
                // first row alone.
                if (backend) {
                    const std::optional<QJsonObject> extra = co_await backend->from(QStringLiteral("kullanici_profilleri"))
                                                                 .select(QStringLiteral("preferences"))
                                                                 .eq(QStringLiteral("id"), user->id)
                                                                 .maybeSingle();
                    if (!self)
                        co_return;
                    if (extra)
                        merged.insert(QStringLiteral("preferences"), extra->value(QStringLiteral("preferences")));
                }
                loaded = UserProfile::fromJson(merged);
            }
        }
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        error = QString::fromUtf8(e.what());
        qDebug().noquote() << QStringLiteral("[ProfileProvider] profil yüklenemedi: ") + error;
    }
    // Another user's profile is never kept: a failed load leaves none.
    m_profile = loaded;
    // Empty only when the profile was loaded, since each other path has set it.
    m_errorText = error;
    m_isLoading = false;
    Q_EMIT changed();
}
