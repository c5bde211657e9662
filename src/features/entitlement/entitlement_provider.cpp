/*
 * Reads the session user's role from the backend and keeps it for the views. The provider's load
 * awaits the repository's read, applies the snapshot or falls back to the ordinary role when there
 * is none, and emits the change signal both when loading starts and when it ends, so bindings see
 * both states. The repository reports errors by throwing, and the provider catches and logs them.
 */
#include "features/entitlement/entitlement_provider.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"

#include <QDebug>
#include <QPointer>

AppRole EntitlementRepository::roleFromText(const QString &text)
{
    return text == QLatin1String("admin") ? AppRole::admin : AppRole::user;
}

QCoro::Task<std::optional<EntitlementSnapshot>> EntitlementRepository::fetchSnapshot()
{
    return fetchSnapshot(appServices().backend);
}

QCoro::Task<std::optional<EntitlementSnapshot>> EntitlementRepository::fetchSnapshot(BackendClient *clientPtr)
{
    QPointer<BackendClient> client(clientPtr);
    // Thrown inside a coroutine, so the error reaches the caller when the task is awaited, not at
    // the call itself.
    if (!client)
        throw BackendError(BackendError::Kind::Auth, QStringLiteral("no_client"),
                           QStringLiteral("The backend client is not initialised"));
    const std::optional<AuthUser> user = client->auth()->currentUser();
    if (!user)
        co_return std::nullopt;
    const std::optional<QJsonObject> row = co_await client->from(QStringLiteral("kullanicilar"))
                                               .select(QStringLiteral("app_role"))
                                               .eq(QStringLiteral("id"), user->id)
                                               .maybeSingle();
    if (!row)
        co_return std::nullopt;
    const QJsonValue value = row->value(QStringLiteral("app_role"));
    // A null or non-string column becomes an empty text, which maps to the ordinary user.
    co_return EntitlementSnapshot{roleFromText(value.isString() ? value.toString() : QString())};
}

EntitlementProvider::EntitlementProvider(QObject *parent)
    : QObject(parent)
{
}

QCoro::Task<void> EntitlementProvider::load()
{
    QPointer<EntitlementProvider> self(this);
    m_isLoading = true;
    Q_EMIT changed();
    try {
        const std::optional<EntitlementSnapshot> snapshot = co_await EntitlementRepository::fetchSnapshot();
        // The provider may have been destroyed during the read, so no member may be touched before
        // this check.
        if (!self)
            co_return;
        if (snapshot)
            _applySnapshot(*snapshot);
        else
            _reset();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("EntitlementProvider.load hatası: ") + QString::fromUtf8(e.what());
    }
    // Needed again for the path through the catch block, which skips the check inside the try.
    if (!self)
        co_return;
    m_isLoading = false;
    Q_EMIT changed();
}

void EntitlementProvider::reload()
{
    load();
}

void EntitlementProvider::clear()
{
    _reset();
    Q_EMIT changed();
}

void EntitlementProvider::_reset()
{
    m_role = AppRole::user;
}

void EntitlementProvider::_applySnapshot(const EntitlementSnapshot &snapshot)
{
    m_role = snapshot.role;
}
