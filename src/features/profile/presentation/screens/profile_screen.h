#pragma once

#include "shared/providers/profile_provider.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppLocalizations;
class AppState;

/**
 * The profile screen ("/profil"): what it shows of the app-wide profile state, the form checks,
 * and its flows (save with its progress dialog, the user-name suggestion, the picture change,
 * the account deletion). The profile itself lives in ProfileProvider.
 */
class ProfileScreenController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileProvider *provider READ provider CONSTANT)
    /** "loading", "error", "none", "form" (the body the screen shows), or "guest" for a guest without a profile. */
    Q_PROPERTY(QString body READ body NOTIFY changed)
    /** The session user is a guest: the guest card, no account section. */
    Q_PROPERTY(bool guest READ guest NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    /** "@" and the user name; empty without one. */
    Q_PROPERTY(QString usernameText READ usernameText NOTIFY changed)
    Q_PROPERTY(QString joinDate READ joinDate NOTIFY changed)
    Q_PROPERTY(QString level READ level NOTIFY changed)
    Q_PROPERTY(QString levelChip READ levelChip NOTIFY changed)
    Q_PROPERTY(QString nativeLanguage READ nativeLanguage NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    Q_PROPERTY(QStringList levels READ levels CONSTANT)
    /** The reason of the last refused save, in the interface language; empty when there is none. */
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)

public:
    explicit ProfileScreenController(QObject *parent = nullptr);
    ProfileScreenController(AppState *app, QObject *parent);

    ProfileProvider *provider() const;
    QString body() const;
    bool guest() const;
    QString errorText() const;
    QString fullName() const;
    QString email() const;
    QString usernameText() const;
    QString joinDate() const;
    QString level() const;
    QString levelChip() const;
    QString nativeLanguage() const;
    QString avatarUrl() const;
    QString initial() const;
    static QStringList levels();
    QString refusal() const;

    /** The form's checks: the message under a field, empty when it passes. */
    Q_INVOKABLE QString nameError(const QString &text) const;
    Q_INVOKABLE QString emailError(const QString &text) const;

    /** The snack-bar text of a failed save, from the state holder's description. */
    static QString _hataMesaji(const QString &description, bool hasDescription, const AppLocalizations *t);
    /** The edit field a refused save is about ("kullaniciAdi", "email"), or empty for none. */
    static QString _hataAlani(const QString &description);
    /** The reason of the last refused save under \a field while it still shows the refused
     *  \a text; empty otherwise. */
    Q_INVOKABLE QString refusalAt(const QString &field, const QString &text) const;

    /** After the first frame: loads the profile once. */
    Q_INVOKABLE void firstFrame();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void edit();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void save();
    Q_INVOKABLE void suggestUsername();
    /** Opens the picture-source sheet; a chosen gallery asks the view for a file (pickImage). */
    Q_INVOKABLE void changePhoto();
    /** Uploads the picked image file. */
    Q_INVOKABLE void uploadPhoto(const QUrl &file);
    Q_INVOKABLE void openAuthSheet();
    /** Starts the account deletion: confirmation, the e-mail sheet, then a fresh guest session. */
    Q_INVOKABLE void deleteAccount();

    QCoro::Task<void> _handleSave();
    QCoro::Task<void> _confirmDeleteAccount();

Q_SIGNALS:
    void changed();
    /** The view opens its image file dialog. */
    void pickImage();

private:
    QCoro::Task<void> doSuggest();
    QCoro::Task<void> doChangePhoto();
    QCoro::Task<void> doUpload(QString path);
    QString text(const char *key, const QString &fallback) const;
    /** Whether the view's image file dialog can be made in this engine. */
    bool imageDialogCanOpen() const;

    QPointer<AppState> m_app;
    bool m_firstFrameDone = false;
    // The last refused save: the field it is about and the text that field had.
    QString m_refusedField;
    QString m_refusedText;
};
