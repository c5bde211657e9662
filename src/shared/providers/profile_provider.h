#pragma once

#include "shared/data/models/user_profile.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class BackendClient;

/**
 * The signed-in user's profile for the whole run, read from `kullanicilar` and
 * `kullanici_profilleri`: the profile screen's edit buffers, saving, the user-name rules, the
 * random user-name suggestion and the profile picture upload.
 */
class ProfileProvider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application state")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    /** A save or a picture upload runs. */
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    /** The profile screen is in edit mode. */
    Q_PROPERTY(bool duzenlemeModu READ duzenlemeModu NOTIFY changed)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    /** The description of the last failed load, save or upload; empty when there is none. */
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // The edit buffers: the screen writes them on every keystroke, which notifies nobody.
    Q_PROPERTY(QString editFullName READ editFullName WRITE setEditFullName NOTIFY buffersChanged)
    Q_PROPERTY(QString editEmail READ editEmail WRITE setEditEmail NOTIFY buffersChanged)
    Q_PROPERTY(QString editKullaniciAdi READ editKullaniciAdi WRITE setEditKullaniciAdi NOTIFY buffersChanged)
    /** The level buffer; empty stands for no level. */
    Q_PROPERTY(QString editCurrentLevel READ editCurrentLevelText WRITE setEditCurrentLevelText NOTIFY buffersChanged)
    Q_PROPERTY(QString editNativeLanguage READ editNativeLanguage WRITE setEditNativeLanguage NOTIFY buffersChanged)

public:
    using Clock = std::function<QDateTime()>;

    /** The user-name pattern: one of a-z0-9, or 3 to 30 of a-z0-9_- that begin and end with a-z0-9. */
    static const char *const _kullaniciAdiDeseni;
    /** The keys in the descriptions of a refused user name, which the profile screen recognises. */
    static constexpr const char *kGecersiz = "kullaniciAdiGecersiz";
    static constexpr const char *kSinir = "kullaniciAdiSinir";
    static constexpr const char *kAlinmis = "kullaniciAdiAlinmis";
    /** A name nobody may take (admin, misafir …): the server keeps the list and answers with this key. */
    static constexpr const char *kAyrilmis = "kullaniciAdiAyrilmis";
    /** The description of an e-mail address that the stricter pattern refuses. */
    static constexpr const char *kEpostaGecersiz = "Please enter a valid email";
    /** The days that must pass between two changes of the user name. */
    static constexpr int kDegisimGunu = 30;

    /** Without \a client it uses the process's backend client; \a clock defaults to the current time. */
    explicit ProfileProvider(BackendClient *client = nullptr, QObject *parent = nullptr, Clock clock = {});

    const std::optional<UserProfile> &profile() const { return m_profile; }
    bool isLoading() const { return m_isLoading; }
    bool isSaving() const { return m_isSaving; }
    bool duzenlemeModu() const { return m_duzenlemeModu; }
    bool hasProfile() const { return m_profile.has_value(); }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool hasError() const { return m_errorMessage.has_value(); }
    /** The error is a refused save: the profile and the edit buffers are as they were before it. */
    bool saveRefused() const { return m_errorMessage.has_value() && m_saveRefused; }

    QString editFullName() const { return m_editFullName; }
    void setEditFullName(const QString &value) { m_editFullName = value; }
    QString editEmail() const { return m_editEmail; }
    void setEditEmail(const QString &value) { m_editEmail = value; }
    QString editKullaniciAdi() const { return m_editKullaniciAdi; }
    void setEditKullaniciAdi(const QString &value) { m_editKullaniciAdi = value; }
    std::optional<QString> editCurrentLevel() const { return m_editCurrentLevel; }
    QString editCurrentLevelText() const { return m_editCurrentLevel.value_or(QString()); }
    void setEditCurrentLevelText(const QString &value);
    QString editNativeLanguage() const { return m_editNativeLanguage; }
    void setEditNativeLanguage(const QString &value) { m_editNativeLanguage = value; }

    /** Whether \a name matches the user-name pattern (case-sensitive). */
    static bool kullaniciAdiGecerli(const QString &name);
    /** Whole days from \a from to \a now (elapsed time over 24 hours, towards zero). */
    static qint64 tamGun(const QDateTime &from, const QDateTime &now);

    /** Loads the session user's rows into the profile; never fails (the reason goes to errorMessage). */
    QCoro::Task<void> loadProfile();
    /** Copies \a profile into the edit buffers (an absent user name or language: empty). */
    void loadEditState(const UserProfile &profile);
    /** Edit mode on (buffers refilled from the profile) or off (buffers kept). */
    Q_INVOKABLE void setDuzenlemeModu(bool on);
    /** Writes the buffers; true when everything was written and the profile reloaded. */
    QCoro::Task<bool> saveProfile();
    /** Applies a user-name change; throws a failure whose description holds one of the three keys. */
    QCoro::Task<void> kullaniciAdiniUygula(QString userId, QString yeni);
    /** A random free user name from the backend, lower-cased; nothing on any failure. */
    QCoro::Task<std::optional<QString>> rastgeleKullaniciAdiOner();
    /** Stores a picked picture as the profile picture; true on success. */
    QCoro::Task<bool> uploadProfilePicture(QString filePath);

    /** The object name of an upload: "<user>/profile_<ms>.<extension as given, jpg without one>". */
    static QString avatarObjectPath(const QString &userId, const QString &fileName, qint64 msSinceEpoch);
    /** The content type of an upload: "image/" and the extension unchanged. */
    static QString avatarContentType(const QString &fileName);

Q_SIGNALS:
    void changed();
    void buffersChanged();
    /** A picture change has ended (the next one of the same account may start). */
    void resimYuklemesiBitti();

private:
    BackendClient *client() const;
    QDateTime now() const;
    void fail(const QString &logPrefix, const QString &description);

    QPointer<BackendClient> m_client;
    bool m_clientGiven = false;
    Clock m_clock;
    std::optional<UserProfile> m_profile;
    QString m_profileUserId;
    bool m_isLoading = false;
    bool m_isSaving = false;
    bool m_duzenlemeModu = false;
    std::optional<QString> m_errorMessage;
    bool m_saveRefused = false;
    QSet<QString> m_yuklenenHesaplar; ///< accounts whose picture change runs
    QString m_editFullName;
    QString m_editEmail;
    QString m_editKullaniciAdi;
    std::optional<QString> m_editCurrentLevel;
    QString m_editNativeLanguage;
};
