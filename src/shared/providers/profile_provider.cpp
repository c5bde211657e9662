/*
 * Loads, edits and saves the signed-in user's profile and replaces the profile picture. The
 * profile is merged from two tables; edits go to separate m_edit buffers, which saveProfile()
 * checks and writes before loading the profile anew. Work is done in coroutines that guard the
 * object and the client with QPointers and check them after a wait. Failures are thrown as
 * exceptions inside and end in fail(), which keeps the text for the view; the closing changed()
 * then announces it together with the cleared busy flag.
 */
#include "shared/providers/profile_provider.h"

#include "core/async/sinyal_bekleme.h"
#include "shared/data/repositories/profile_pictures.h"

#include "core/services/app_services.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/storage_client.h"

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
#include <stdexcept>

namespace {

/** A failure this state holder raises itself; its description is "Exception: " and the message. */
class ProfilHatasi : public std::runtime_error
{
public:
    // The message is stored as UTF-8, which description() relies on when it converts what() back.
    explicit ProfilHatasi(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// Text for the log and the view. BackendError is tested first because its own message() is wanted
// rather than what().
QString description(const std::exception &e)
{
    if (const auto *backend = dynamic_cast<const BackendError *>(&e))
        return backend->message();
    const QString message = QString::fromUtf8(e.what());
    if (dynamic_cast<const ProfilHatasi *>(&e))
        return QStringLiteral("Exception: ") + message;
    return message;
}

// Local time with milliseconds and no zone offset, such as 2025-03-01T14:05:09.007.
QString localIso(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// No client, no user and an empty id all count as no session, so a returned id implies that the
// client was there.
std::optional<QString> sessionUserId(BackendClient *backend)
{
    const std::optional<AuthUser> user = backend ? backend->auth()->currentUser() : std::nullopt;
    if (!user || user->id.isEmpty())
        return std::nullopt;
    return user->id;
}

// A read's outcome as a value, so that a failure crosses from the worker thread without an
// exception; an empty error means the file was opened.
struct ReadFile
{
    QByteArray bytes;
    QString error;
};

// Runs on a worker thread, so it works on its argument alone and touches no state of the provider.
ReadFile readWhole(const QString &path)
{
    ReadFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    result.bytes = file.readAll();
    return result;
}

} // namespace

// Allows one character, or 3 to 30 with a letter or digit at both ends: "a" and "a-b" match, "ab"
// and "a-" do not. Capitals do not match, so saveProfile() lowers the name first.
const char *const ProfileProvider::_kullaniciAdiDeseni = "^[a-z0-9]([a-z0-9_-]{1,28}[a-z0-9])?$";

ProfileProvider::ProfileProvider(BackendClient *client, QObject *parent, Clock clock)
    : QObject(parent)
    , m_client(client)
    , m_clientGiven(client != nullptr)
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

// Whether a client was given is remembered apart from the pointer. A given client that has since
// been destroyed therefore yields null and not the application's client.
BackendClient *ProfileProvider::client() const
{
    return m_clientGiven ? m_client.data() : static_cast<BackendClient *>(appServices().backend);
}

QDateTime ProfileProvider::now() const
{
    return m_clock();
}

// Empty text means no level, which saveProfile() writes as a JSON null.
void ProfileProvider::setEditCurrentLevelText(const QString &value)
{
    m_editCurrentLevel = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

bool ProfileProvider::kullaniciAdiGecerli(const QString &name)
{
    static const QRegularExpression pattern(QString::fromLatin1(_kullaniciAdiDeseni));
    return pattern.match(name).hasMatch();
}

// Counts whole days that have passed: 47 hours give 1, 23 hours give 0.
qint64 ProfileProvider::tamGun(const QDateTime &from, const QDateTime &now)
{
    // Towards zero, like an integer division of the elapsed milliseconds.
    return from.msecsTo(now) / (24LL * 60 * 60 * 1000);
}

// Does not signal; the caller emits changed() once its busy flag is down. It also clears
// m_saveRefused, so a caller that wants the flag must set it afterwards.
void ProfileProvider::fail(const QString &logPrefix, const QString &text)
{
    m_errorMessage = text;
    m_saveRefused = false;
    qDebug().noquote() << logPrefix + text;
}

// Reads the account row, then the settings row, and creates the latter when it is missing. A
// missing account row is an error, while a settings row that cannot be created is only logged. A
// successful load also overwrites the edit buffers.
QCoro::Task<void> ProfileProvider::loadProfile()
{
    QPointer<ProfileProvider> self(this);
    QPointer<BackendClient> backend(client());
    m_isLoading = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    const std::optional<QString> userId = sessionUserId(backend);
    // currentUser() can be dereferenced here because sessionUserId() has just found a user on the
    // same client, with no wait in between.
    if (userId && backend->auth()->currentUser()->isAnonymous) {
        // A guest has no account rows until it signs up (same id): nothing to ask for, and no
        // earlier account's profile is kept.
        m_profile.reset();
        m_profileUserId.clear();
        m_isLoading = false;
        Q_EMIT changed();
        co_return;
    }
    try {
        if (!userId)
            throw ProfilHatasi(QStringLiteral("User not logged in"));
        const std::optional<QJsonObject> row = co_await backend->from(QStringLiteral("kullanicilar"))
                                                   .select(QStringLiteral("*"))
                                                   .eq(QStringLiteral("id"), *userId)
                                                   .maybeSingle();
        if (!self)
            co_return;
        if (!row)
            throw ProfilHatasi(
                QStringLiteral("User not found in database. Please try logging out and logging back in."));
        // The client may be destroyed during any wait, so its pointer is tested again before the
        // next request.
        if (!backend)
            throw ProfilHatasi(QStringLiteral("User not logged in"));
        std::optional<QJsonObject> extra = co_await backend->from(QStringLiteral("kullanici_profilleri"))
                                               .select(QStringLiteral("*"))
                                               .eq(QStringLiteral("id"), *userId)
                                               .maybeSingle();
        if (!self)
            co_return;
        // Reached when the query succeeded without a row; a failed query has already left for the
        // outer handler.
        if (!extra && backend) {
            // An account whose settings row is missing gets one; the server sets its times.
            try {
                const QJsonObject yeniSatir{{QStringLiteral("id"), *userId}};
                const QJsonArray made = co_await backend->from(QStringLiteral("kullanici_profilleri"))
                                            .upsert(yeniSatir, QStringLiteral("id"))
                                            .select(QStringLiteral("*"))
                                            .execute();
                if (!self)
                    co_return;
                if (!made.isEmpty())
                    extra = made.first().toObject();
            } catch (const std::exception &e) {
                if (!self)
                    co_return;
                qDebug().noquote() << QStringLiteral("Warning: Could not create default profile: ") + description(e);
            }
        }
        // Where both rows have a column of the same name, the settings row wins, because insert()
        // replaces the value.
        QJsonObject merged = *row;
        if (extra)
            for (auto it = extra->constBegin(); it != extra->constEnd(); ++it)
                merged.insert(it.key(), it.value());
        m_profile = UserProfile::fromJson(merged);
        // Remembers whose profile this is, so that a later failed load can tell whether it may
        // stay.
        m_profileUserId = *userId;
        loadEditState(*m_profile);
        Q_EMIT buffersChanged();
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        fail(QStringLiteral("Error fetching user data: "), description(e));
        // Another user's profile is never kept: a failed load keeps only the same user's.
        if (!userId || *userId != m_profileUserId) {
            m_profile.reset();
            m_profileUserId.clear();
        }
    }
    m_isLoading = false;
    Q_EMIT changed();
}

// Absent optional texts become empty strings, while the level stays optional. It does not signal;
// callers emit buffersChanged() themselves.
void ProfileProvider::loadEditState(const UserProfile &profile)
{
    m_editFullName = profile.fullName;
    m_editEmail = profile.email;
    m_editKullaniciAdi = profile.kullaniciAdi.value_or(QString());
    m_editCurrentLevel = profile.currentLevel;
    m_editNativeLanguage = profile.nativeLanguage.value_or(QString());
}

void ProfileProvider::setDuzenlemeModu(bool on)
{
    // Entering edit mode starts from the loaded profile and drops text left from an earlier edit.
    // Leaving it does not touch the buffers.
    if (on && m_profile) {
        loadEditState(*m_profile);
        Q_EMIT buffersChanged();
    }
    m_duzenlemeModu = on;
    Q_EMIT changed();
}

// Writes the names and e-mail, then the user name if it changed, then level and language. These
// are separate requests, so the first is already stored when the user name is refused. Returns
// true once the writes are through, even if the reload after them fails.
QCoro::Task<bool> ProfileProvider::saveProfile()
{
    QPointer<ProfileProvider> self(this);
    QPointer<BackendClient> backend(client());
    m_isSaving = true;
    Q_EMIT changed();
    bool ok = false;
    try {
        const std::optional<QString> userId = sessionUserId(backend);
        if (!userId)
            throw ProfilHatasi(QStringLiteral("User not logged in"));
        // Checked before the first write, so a malformed address changes nothing. The last part of
        // the domain must have 2 to 4 characters.
        static const QRegularExpression email(QStringLiteral("^[\\w.-]+@([\\w-]+\\.)+[\\w-]{2,4}$"));
        if (!email.match(m_editEmail).hasMatch())
            throw ProfilHatasi(QString::fromLatin1(kEpostaGecersiz));
        const QJsonObject kimlik{{QStringLiteral("full_name"), m_editFullName.trimmed()},
                                 {QStringLiteral("email"), m_editEmail.trimmed()}};
        co_await backend->from(QStringLiteral("kullanicilar")).update(kimlik).eq(QStringLiteral("id"), *userId).execute();
        if (!self)
            co_return false;
        const QString yeni = m_editKullaniciAdi.trimmed().toLower();
        const QString eski = m_profile ? m_profile->kullaniciAdi.value_or(QString()) : QString();
        // An unchanged name skips the step, which would otherwise apply the waiting period and
        // restart it. An account without a name can thus save with the field empty, but emptying
        // an existing name is refused by the pattern.
        if (yeni != eski) {
            co_await kullaniciAdiniUygula(*userId, yeni);
            if (!self)
                co_return false;
        }
        if (!backend)
            throw ProfilHatasi(QStringLiteral("User not logged in"));
        // The level and the language live in the account row here; the preferences column is
        // left to the features that own its keys.
        const QString dil = m_editNativeLanguage.trimmed();
        // Nulls are sent explicitly, so that clearing the level or the language clears the column
        // too.
        const QJsonObject ogrenme{
            {QStringLiteral("current_level"),
             m_editCurrentLevel ? QJsonValue(*m_editCurrentLevel) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("native_language"), dil.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(dil)}};
        co_await backend->from(QStringLiteral("kullanicilar")).update(ogrenme).eq(QStringLiteral("id"), *userId).execute();
        if (!self)
            co_return false;
        m_duzenlemeModu = false;
        co_await loadProfile();
        if (!self)
            co_return false;
        ok = true;
    } catch (const std::exception &e) {
        if (!self)
            co_return false;
        fail(QStringLiteral("Error saving profile: "), description(e));
        // Must follow fail(), which resets the flag.
        m_saveRefused = true;
    }
    m_isSaving = false;
    Q_EMIT changed();
    co_return ok;
}

// Checks the pattern and then the waiting period before asking the backend. Both arguments are
// taken by value because the coroutine uses them after its caller may have moved on. Refusals are
// thrown for saveProfile() to report.
QCoro::Task<void> ProfileProvider::kullaniciAdiniUygula(QString userId, QString yeni)
{
    QPointer<BackendClient> backend(client());
    if (!kullaniciAdiGecerli(yeni))
        throw ProfilHatasi(QString::fromLatin1(kGecersiz));
    if (m_profile && m_profile->kullaniciAdiDegistiAt && tamGun(*m_profile->kullaniciAdiDegistiAt, now()) < kDegisimGunu)
        throw ProfilHatasi(QString::fromLatin1(kSinir));
    if (!backend)
        throw ProfilHatasi(QStringLiteral("User not logged in"));
    try {
        // Name and time of change go in one update, so the waiting period starts exactly when a
        // name is stored.
        const QJsonObject ad{{QStringLiteral("kullanici_adi"), yeni},
                             {QStringLiteral("kullanici_adi_degisti_at"), localIso(now())}};
        co_await backend->from(QStringLiteral("kullanicilar")).update(ad).eq(QStringLiteral("id"), userId).execute();
    } catch (const BackendError &e) {
        // 23505 is the SQL state of a unique violation: another account has the name. Other
        // backend errors pass on unchanged.
        if (e.code() == QLatin1String("23505"))
            throw ProfilHatasi(QString::fromLatin1(kAlinmis));
        throw;
    }
}

// Gives no name when there is no client, the call fails or the answer is not a string. It uses no
// member after the wait and so needs no guard on the object.
QCoro::Task<std::optional<QString>> ProfileProvider::rastgeleKullaniciAdiOner()
{
    QPointer<BackendClient> backend(client());
    if (!backend)
        co_return std::nullopt;
    try {
        const QJsonValue value = co_await backend->rpc(QStringLiteral("rastgele_kullanici_adi"));
        if (value.isString())
            co_return value.toString().toLower();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("rastgele_kullanici_adi hatası: ") + description(e);
    }
    co_return std::nullopt;
}

// The time in the name gives each upload its own path, so the older pictures can be told from the
// new one. User "u1" with "photo.png" at 1700000000000 gives "u1/profile_1700000000000.png"; a
// name without a dot gets "jpg".
QString ProfileProvider::avatarObjectPath(const QString &userId, const QString &fileName, qint64 msSinceEpoch)
{
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QStringLiteral("jpg") : name.mid(dot + 1);
    return userId + QStringLiteral("/profile_") + QString::number(msSinceEpoch) + QLatin1Char('.') + extension;
}

// Goes by the file name, with the same extension rule as avatarObjectPath(), and does not look at
// the content.
QString ProfileProvider::avatarContentType(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return QStringLiteral("image/") + (dot < 0 ? QStringLiteral("jpg") : name.mid(dot + 1));
}

// Waits for its turn, reads the file, uploads it, points the account row at it, removes the older
// pictures and reloads the profile. The row is changed before the removal, so it does not name a
// picture that is already gone.
QCoro::Task<bool> ProfileProvider::uploadProfilePicture(QString filePath)
{
    QPointer<ProfileProvider> self(this);
    QPointer<BackendClient> backend(client());
    m_isSaving = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    bool ok = false;
    // Set only once this call holds the account's turn, so a failure before that cannot release a
    // turn held by another call.
    std::optional<QString> siradaki;
    try {
        const std::optional<QString> userId = sessionUserId(backend);
        if (!userId)
            throw ProfilHatasi(QStringLiteral("User not logged in"));
        // One picture change of an account at a time: the next waits until the one before has
        // set its picture and removed the older ones, so that the profile names the last.
        while (m_yuklenenHesaplar.contains(*userId)) {
            co_await sinyaliBekle(this, &ProfileProvider::resimYuklemesiBitti);
            if (!self)
                co_return false;
        }
        m_yuklenenHesaplar.insert(*userId);
        siradaki = userId;
        // Reading on a pool thread keeps a large or slow file from blocking the interface;
        // co_await resumes here with the result.
        QFuture<ReadFile> reading = QtConcurrent::run(readWhole, filePath);
        const ReadFile file = co_await reading;
        if (!self)
            co_return false;
        if (!file.error.isEmpty())
            throw ProfilHatasi(file.error);
        if (!backend)
            throw ProfilHatasi(QStringLiteral("User not logged in"));
        const QString path = avatarObjectPath(*userId, filePath, now().toMSecsSinceEpoch());
        FileOptions options;
        options.contentType = avatarContentType(filePath);
        options.upsert = true;
        const StorageBucket bucket = backend->storage().from(QStringLiteral("avatars"));
        co_await bucket.upload(path, file.bytes, options);
        if (!self)
            co_return false;
        if (!backend)
            throw ProfilHatasi(QStringLiteral("User not logged in"));
        const QString url = backend->storage().from(QStringLiteral("avatars")).getPublicUrl(path);
        const QJsonObject resim{{QStringLiteral("profile_picture_url"), url},
                                {QStringLiteral("updated_at"), localIso(now())}};
        co_await backend->from(QStringLiteral("kullanicilar")).update(resim).eq(QStringLiteral("id"), *userId).execute();
        if (!self)
            co_return false;
        // The pictures it replaces go, files and all. Should that fail, the new picture still
        // stands; the next change or the account's deletion removes them.
        try {
            // Has its own handler so that a failed clean-up is logged without turning the finished
            // change into an error.
            co_await profile_pictures::removeAllBut(backend, *userId, path);
        } catch (const std::exception &e) {
            qDebug().noquote() << QStringLiteral("Older profile pictures kept: ") + description(e);
        }
        if (!self)
            co_return false;
        co_await loadProfile();
        if (!self)
            co_return false;
        ok = true;
    } catch (const std::exception &e) {
        if (!self)
            co_return false;
        fail(QStringLiteral("Error uploading profile picture: "), description(e));
    }
    // Reached after success and failure alike, otherwise later uploads of this account would wait
    // forever. The id is removed before the signal, so a woken waiter finds the turn free.
    if (siradaki) {
        m_yuklenenHesaplar.remove(*siradaki);
        Q_EMIT resimYuklemesiBitti();
    }
    m_isSaving = false;
    Q_EMIT changed();
    co_return ok;
}
