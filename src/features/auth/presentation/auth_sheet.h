#pragma once

#include "shared/data/repositories/auth_repository.h"

#include "core/services/popup_host.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class AppState;
class PopupHost;
struct AuthEvent;

/** The reloads of user-dependent app-wide state after a sign-in in the sheet, in their order. */
enum class AuthSheetReload { Role, Profile, Statistics, Dictionary };

/** What the statistics state holder knows of the session user's progress. */
struct GuestProgress
{
    bool loaded = false; ///< the dashboard was loaded successfully
    qint64 answeredQuestions = 0;
    qint64 learnedWords = 0;
};

/** The authentication sheet: a login tab and a sign-up tab over the current screen, so that a
 *  guest gets an account without losing the place in the application. */
class AuthSheet
{
public:
    AuthSheet() = delete;

    using Reload = std::function<QCoro::Task<void>(AppState &)>;
    using ProgressProbe = std::function<std::optional<GuestProgress>(AppState &)>;

    /** The QML file of the sheet, for the popup host. */
    static QString component();
    /** Opens the sheet; completes when it closes, whatever happened in it. */
    static QCoro::Task<void> show(PopupHost &host);

    /** Hooks the reload of a state holder into the success rule (the role is hooked from the
     *  start; the features that own the profile, the statistics and the dictionary add theirs).
     *  An empty \a reload removes the step. */
    static void setReload(AuthSheetReload step, Reload reload);
    static Reload reload(AuthSheetReload step);

    /** How the login tab reads the statistics holder before it signs a guest in; without a
     *  probe (or without a loaded dashboard) no warning is shown. */
    static void setGuestProgressProbe(ProgressProbe probe);
    static std::optional<GuestProgress> guestProgress(AppState &app);
};

/** The state of one open authentication sheet: the tab, the shared e-mail text and the
 *  success rule that reloads the user's state and closes the sheet. */
class AuthSheetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /** The login tab's e-mail text; the sign-up tab fills it in when it steers to login. */
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    /** 0: the login tab (the first), 1: the sign-up tab. */
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY changed)
    /** A member with an account opened the sheet: it shows only `alreadyHaveAccount`. */
    Q_PROPERTY(bool signedInMember READ signedInMember NOTIFY changed)
    /** The popup request of the sheet, set by its view. */
    Q_PROPERTY(PopupRequest *request READ request WRITE setRequest NOTIFY changed)

public:
    explicit AuthSheetController(QObject *parent = nullptr);
    AuthSheetController(AppState *app, QObject *parent);
    ~AuthSheetController() override;

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    bool signedInMember() const { return m_signedInMember; }
    PopupRequest *request() const;
    void setRequest(PopupRequest *request);

    /** Called once the view is complete: notes the user and starts the success rule. */
    Q_INVOKABLE void start();
    /** Whether the sheet is still open. */
    bool isShown() const;
    /** Whether the success rule has started (it then closes the sheet itself). */
    bool successStarted() const { return m_successStarted; }

    /** Fills in the login tab's address and moves to it. */
    void _steerToLogin(const QString &email);
    /** The sign-up tab's close after a conversion: left to the success rule when it runs. */
    void closeAfterSignup();
    /** Asks a guest with progress whether to sign in anyway; true when the login may go on. */
    QCoro::Task<bool> _showGuestWarning();
    QCoro::Task<void> _onAuthSuccess();

Q_SIGNALS:
    void changed();
    void emailChanged();

private:
    void onAuthEvent(const AuthEvent &event);
    void close();

    QPointer<AppState> m_app;
    AuthRepository m_repository;
    QPointer<PopupRequest> m_request;
    bool m_requestGiven = false;
    QString m_email;
    int m_currentTab = 0;
    bool m_signedInMember = false;
    bool m_started = false;
    bool m_successStarted = false;
    std::optional<QString> m_initialUserId;
    QMetaObject::Connection m_listener;
};
