#pragma once

#include "features/auth/data/models/user_profile.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class BackendClient;

/** The signed-in user's profile for the whole run, read from `kullanicilar` and `kullanici_profilleri`. */
class ProfileProvider : public QObject
{
    Q_OBJECT

public:
    /** Without \a client it uses the process's backend client. */
    explicit ProfileProvider(BackendClient *client = nullptr, QObject *parent = nullptr);

    const std::optional<UserProfile> &profile() const { return m_profile; }
    bool isLoading() const { return m_isLoading; }
    /** Why the last load found no profile (no session, no row, a failure); empty after a success. */
    QString errorText() const { return m_errorText; }

    /** Loads the session user's rows into the profile; never fails (the reason goes to errorText()). */
    QCoro::Task<void> loadProfile();

Q_SIGNALS:
    void changed();

private:
    BackendClient *client() const;

    QPointer<BackendClient> m_client;
    bool m_clientGiven = false;
    std::optional<UserProfile> m_profile;
    bool m_isLoading = false;
    QString m_errorText;
};
