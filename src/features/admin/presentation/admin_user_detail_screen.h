#pragma once

#include "features/admin/presentation/admin_gorunum.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppState;

/**
 * The details of one account for an administrator: the account it was opened with, the history of
 * its role changes (loaded at the start and by the retry button) and the role change, which asks
 * first, then shows the new role and loads the history again.
 */
class AdminUserDetailController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The account (adminKullaniciSatiri). */
    Q_PROPERTY(QVariantMap kullanici READ kullaniciSatiri NOTIFY changed)
    Q_PROPERTY(bool gecmisYukleniyor READ gecmisYukleniyor NOTIFY changed)
    /** "" or "load" after a failed history load. */
    Q_PROPERTY(QString gecmisHata READ gecmisHata NOTIFY changed)
    /** One map per change (adminGecmisSatiri), in the order received. */
    Q_PROPERTY(QVariantList gecmis READ gecmisListesi NOTIFY changed)
    /** A role change is on its way. */
    Q_PROPERTY(bool rolDegisiyor READ rolDegisiyor NOTIFY changed)
    /** The role the change button gives: "user" for an administrator, else "admin". */
    Q_PROPERTY(QString hedefRol READ hedefRol NOTIFY changed)
    Q_PROPERTY(QString rolDegistirMetni READ rolDegistirMetni NOTIFY changed)

public:
    explicit AdminUserDetailController(QObject *parent = nullptr);
    AdminUserDetailController(AppState *app, BackendClient *client, QObject *parent = nullptr);

    /** Reads the route's argument (an AdminKullanici). */
    Q_INVOKABLE void rotaGirdisi(QObject *routeEntry);
    void setKullanici(const AdminKullanici &kullanici);
    const AdminKullanici &kullanici() const { return m_kullanici; }

    QVariantMap kullaniciSatiri() const;
    bool gecmisYukleniyor() const { return m_gecmisYuklemesi.yukleniyor; }
    QString gecmisHata() const { return m_gecmisYuklemesi.hata; }
    QVariantList gecmisListesi() const;
    const QList<RolGecmisiKaydi> &gecmis() const { return m_gecmis; }
    bool rolDegisiyor() const { return m_rolDegisiyor; }
    QString hedefRol() const;
    QString rolDegistirMetni() const;

    /** The screen starts: loads the history. */
    Q_INVOKABLE void baslat();
    /** The history's retry button. */
    Q_INVOKABLE void gecmisiYenile();
    /** The role button: asks, then changes the role to hedefRol. */
    Q_INVOKABLE void rolDegistirIste();

    QCoro::Task<void> _gecmisYukle();
    /** Changes the role to \a yeniRol without asking; a snack bar tells how it went. True when changed. */
    QCoro::Task<bool> rolDegistir(QString yeniRol);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> _rolDegistirIste();
    const class AppLocalizations *texts() const;

    QPointer<AppState> m_app;
    AdminUsersRepository m_repo;
    AdminKullanici m_kullanici;
    AdminYuklemesi m_gecmisYuklemesi;
    QList<RolGecmisiKaydi> m_gecmis;
    bool m_rolDegisiyor = false;
};
