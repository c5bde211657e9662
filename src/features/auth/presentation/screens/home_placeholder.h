#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AppState;

/**
 * The page of "/homepage" until the home screen is built: it says so in the interface
 * language and, while no account is signed in, leads to login, sign-up and the welcome
 * screen, where the interface language can be changed again.
 */
class HomePlaceholderController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** Whether an account (not a guest) is signed in. */
    Q_PROPERTY(bool signedInMember READ signedInMember NOTIFY changed)
    /** The native name of the interface language in use. */
    Q_PROPERTY(QString languageName READ languageName NOTIFY changed)

public:
    explicit HomePlaceholderController(QObject *parent = nullptr);
    HomePlaceholderController(AppState *app, QObject *parent);

    bool signedInMember() const { return m_signedInMember; }
    QString languageName() const;

    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void openSignup();
    /** The welcome screen on top, with its language sheet; only while no account is signed in. */
    Q_INVOKABLE void openWelcome();

Q_SIGNALS:
    void changed();

private:
    void update();

    QPointer<AppState> m_app;
    bool m_signedInMember = false;
};
