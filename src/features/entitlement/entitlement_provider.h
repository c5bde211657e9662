#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BackendClient;

/** The user's role: an ordinary user (the default) or an administrator. */
enum class AppRole { user, admin };

/** One read of the signed-in user's role. */
struct EntitlementSnapshot
{
    AppRole role = AppRole::user;
};

/** Reads the signed-in user's role from `kullanicilar`. */
class EntitlementRepository
{
public:
    /** The role of the session user; none without a user or without a row. Failures reach the caller. */
    static QCoro::Task<std::optional<EntitlementSnapshot>> fetchSnapshot();
    /** The same on a given client. */
    static QCoro::Task<std::optional<EntitlementSnapshot>> fetchSnapshot(BackendClient *client);
    /** "admin" exactly gives admin; anything else gives user. */
    static AppRole roleFromText(const QString &text);
};

/** Whether the signed-in user is an administrator; reloaded when the session changes hands. */
class EntitlementProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)

public:
    explicit EntitlementProvider(QObject *parent = nullptr);

    AppRole role() const { return m_role; }
    bool isAdmin() const { return m_role == AppRole::admin; }
    bool isLoading() const { return m_isLoading; }

    /** Reads the role of the session user and notifies; never fails. */
    QCoro::Task<void> load();
    /** Starts load() from a view. */
    Q_INVOKABLE void reload();
    Q_INVOKABLE void clear();

    void _reset();
    void _applySnapshot(const EntitlementSnapshot &snapshot);

Q_SIGNALS:
    void changed();

private:
    AppRole m_role = AppRole::user;
    bool m_isLoading = false;
};
