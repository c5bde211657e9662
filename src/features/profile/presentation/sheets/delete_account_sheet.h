#pragma once

#include "core/services/popup_host.h"
#include "shared/data/repositories/auth_repository.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppLocalizations;
class AppState;

/** The last step of an account deletion: a sheet in which the registered e-mail is typed. */
class DeleteAccountSheet
{
public:
    DeleteAccountSheet() = delete;

    static QString component();
    /** Opens the sheet; true only when the account was deleted. */
    static QCoro::Task<bool> show(PopupHost &host, std::optional<QString> registeredEmail);
    /** Whether \a typed confirms \a registered: trimmed and lower-cased they are equal; always without one. */
    static bool _emailMatches(const std::optional<QString> &registered, const QString &typed);
    /**
     * What a failed deletion tells the learner, from the failure's text \a description: the last
     * administrator is told to give the role to another account first; anything else asks to try again.
     */
    static QString _hataMetni(const QString &description, const AppLocalizations *texts);
};

/** The state of an open deletion sheet: the typed e-mail, the match, and the deletion itself. */
class DeleteAccountSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The registered e-mail; empty: the account has none, and no field is shown. */
    Q_PROPERTY(QString registeredEmail READ registeredEmail WRITE setRegisteredEmail NOTIFY changed)
    Q_PROPERTY(QString typed READ typed WRITE setTyped NOTIFY changed)
    Q_PROPERTY(bool matches READ matches NOTIFY changed)
    /** The mismatch line under the field: something typed that does not match. */
    Q_PROPERTY(bool showMismatch READ showMismatch NOTIFY changed)
    Q_PROPERTY(bool deleting READ deleting NOTIFY changed)
    Q_PROPERTY(PopupRequest *request READ request WRITE setRequest NOTIFY changed)

public:
    explicit DeleteAccountSheetController(QObject *parent = nullptr);
    DeleteAccountSheetController(AppState *app, AuthRepository repository, QObject *parent);

    QString registeredEmail() const { return m_registered.value_or(QString()); }
    void setRegisteredEmail(const QString &email);
    QString typed() const { return m_typed; }
    void setTyped(const QString &typed);
    bool matches() const;
    bool showMismatch() const { return !m_typed.isEmpty() && !matches(); }
    bool deleting() const { return m_deleting; }
    PopupRequest *request() const;
    void setRequest(PopupRequest *request);

    /** The delete button: does nothing while deleting or without a match. */
    Q_INVOKABLE void deleteNow();
    QCoro::Task<void> _delete();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppState> m_app;
    AuthRepository m_repository;
    QPointer<PopupRequest> m_request;
    std::optional<QString> m_registered;
    QString m_typed;
    bool m_deleting = false;
};
