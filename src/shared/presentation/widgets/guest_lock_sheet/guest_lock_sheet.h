#pragma once

#include "core/services/popup_host.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppShell;
class Catalogue;
class PopupHost;

/** The sheet a guest meets where a feature needs an account: what is locked, and the way
 *  to log in or sign up. */
class GuestLockSheet
{
public:
    GuestLockSheet() = delete;

    /** The QML file of the sheet, for the popup host. */
    static QString component();
    /** The result with which the sheet's login button closes it. */
    static QString loginResult();

    /** Opens the sheet on \a host. Completes when it closes; when the user chose to log in,
     *  the authentication sheet has just been opened, and is not awaited. */
    static QCoro::Task<void> show(PopupHost &host, QString title, QString message);
};

/** The buttons of the guest lock sheet, with built-in texts where the catalogue gives none. */
class GuestLockSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString loginText READ loginText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY changed)
    Q_PROPERTY(PopupRequest *request READ request WRITE setRequest NOTIFY changed)

public:
    explicit GuestLockSheetController(QObject *parent = nullptr);
    GuestLockSheetController(AppShell *app, QObject *parent);

    QString loginText() const;
    QString cancelText() const;
    PopupRequest *request() const;
    void setRequest(PopupRequest *request);

    /** Closes the sheet and opens the authentication sheet. */
    Q_INVOKABLE void login();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    /** Cancel was chosen on a panel shown without a popup request (in a page). */
    void cancelled();

private:
    QPointer<Catalogue> m_catalogue;
    QPointer<PopupHost> m_popups;
    QPointer<PopupRequest> m_request;
};
