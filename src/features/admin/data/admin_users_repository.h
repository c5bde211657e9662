#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <optional>

class BackendClient;

/** One account as the administrators' user list reads it; also the argument of "/admin_user_detail". */
struct AdminKullanici
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString appRole MEMBER appRole)
public:
    QString id;
    /** None when the account has none (or the value is no text). */
    std::optional<QString> email;
    std::optional<QString> fullName;
    QString appRole = QStringLiteral("user");
    std::optional<QDateTime> createdAt;

    /** One object of the list's "kullanicilar"; throws when "id" is missing or not a text. */
    static AdminKullanici fromJson(const QJsonObject &json);
    /**
     * A timestamp: null or missing stays none; any other value is read as text and parsed as
     * ISO-8601 (none when it does not parse). A time with an offset or "Z" is held in UTC.
     */
    static std::optional<QDateTime> _tarih(const QJsonValue &value);

    friend bool operator==(const AdminKullanici &, const AdminKullanici &) = default;
};
Q_DECLARE_METATYPE(AdminKullanici)

/** One change of an account's role. */
struct RolGecmisiKaydi
{
    QString adminEmail;
    QString eskiRol;
    QString yeniRol;
    std::optional<QDateTime> createdAt;

    /** One object of the history's "gecmis"; missing texts are "". */
    static RolGecmisiKaydi fromJson(const QJsonObject &json);
};

/** The administrators' procedures: the user list with its search, an account's role history, the role change. */
class AdminUsersRepository
{
public:
    /** \a client null: the application's backend. */
    explicit AdminUsersRepository(BackendClient *client = nullptr);

    /** The search text with surrounding blanks removed, or null when nothing is left (`p_arama`). */
    static QJsonValue aramaParametresi(const QString &arama);

    /** A user is signed in on the client (without one the procedures are not asked). */
    bool oturumVar() const;

    /** The accounts that match \a arama, in the order the server gives. Failures reach the caller. */
    QCoro::Task<QList<AdminKullanici>> kullanicilariGetir(QString arama);
    /** The role changes of the account \a hedefId, in the order the server gives (newest first). */
    QCoro::Task<QList<RolGecmisiKaydi>> rolGecmisi(QString hedefId);
    /** Gives the account \a hedefId the role \a yeniRol ("user" or "admin"); the account as it is now. */
    QCoro::Task<AdminKullanici> rolDegistir(QString hedefId, QString yeniRol);

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
};
