/*
 * Supplies the profile page with its values and runs its flows, on top of a profile provider
 * shared through the application state. The getters read the provider afresh on each call; its
 * change signal and the catalogue's language signal are both passed on as changed(), which makes
 * the bindings read again. The longer flows are coroutines, started and then left to run by plain
 * invokable methods. Each takes a guarded pointer to the controller before its first wait and
 * tests it afterwards, because the page can go away meanwhile. After a failed save the error stays
 * in the provider, and only the refused field and its text are remembered here.
 */
#include "features/profile/presentation/screens/profile_screen.h"

#include "app/app_state.h"
#include "core/services/app_services.h"
#include "shared/data/repositories/auth_repository.h"
#include "shared/providers/profile_provider.h"
#include "features/profile/presentation/sheets/delete_account_sheet.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/backend_client.h"
#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/sayi_metni.h"
#include "shared/presentation/widgets/dialogs/confirmation_dialog.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

#include <QDebug>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

/** Shows a progress dialog that a tap outside does not close; close() ends it. */
class ProgressDialog
{
public:
    // Without a host the request stays null: no dialog appears, and close() then does nothing.
    ProgressDialog(PopupHost *host, const QString &message)
        : m_request(host ? host->open(QStringLiteral("ProfilIlerlemeDialog.qml"),
                                      {{QStringLiteral("message"), message}}, PopupRequest::Dialog, false)
                         : nullptr)
    {
    }
    void close()
    {
        if (m_request)
            m_request->close();
    }

private:
    // Guarded, because the popup may be deleted before the work it accompanies has ended; close()
    // then finds null instead of a dangling pointer.
    QPointer<PopupRequest> m_request;
};

} // namespace

ProfileScreenController::ProfileScreenController(QObject *parent)
    : ProfileScreenController(AppState::instance(), parent)
{
}

ProfileScreenController::ProfileScreenController(AppState *app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    // Without an application state there is nothing to listen to. The getters still answer: body()
    // gives "loading" and the profile texts are empty.
    if (!m_app)
        return;
    connect(provider(), &ProfileProvider::changed, this, &ProfileScreenController::changed);
    connect(m_app->catalogue(), &Catalogue::languageChanged, this, &ProfileScreenController::changed);
}

ProfileProvider *ProfileScreenController::provider() const
{
    // m_app is a QPointer, so this also turns null when the application state is destroyed first.
    // Callers have to allow for that.
    return m_app ? m_app->get<ProfileProvider>() : nullptr;
}

QString ProfileScreenController::text(const char *key, const QString &fallback) const
{
    return KatalogMetni{QString::fromLatin1(key), fallback}(m_app ? m_app->catalogue()->current() : nullptr);
}

// The answer comes from the backend session, not from the profile. No client and no session user
// both count as "not a guest".
bool ProfileScreenController::guest() const
{
    BackendClient *client = appServices().backend;
    const std::optional<AuthUser> user = client ? client->auth()->currentUser() : std::nullopt;
    return user && user->isAnonymous;
}

QString ProfileScreenController::body() const
{
    const ProfileProvider *p = provider();
    // Loading is tested before the error, so a retry shows the loading body even if the provider
    // still holds an earlier error. A missing provider counts as loading too.
    if (!p || p->isLoading())
        return QStringLiteral("loading");
    // A guest has no account rows to load: the invitation to sign up takes the place of the error.
    if (guest() && !p->hasProfile())
        return QStringLiteral("guest");
    // A refused save leaves the profile as it was: the form stays, with what was typed.
    if (p->hasError() && !(p->saveRefused() && p->hasProfile()))
        return QStringLiteral("error");
    // An error without a profile has already returned above, so "none" means that there is neither
    // a profile nor an error.
    if (!p->hasProfile())
        return QStringLiteral("none");
    return QStringLiteral("form");
}

QString ProfileScreenController::errorText() const
{
    const ProfileProvider *p = provider();
    const QString message = p ? p->errorMessage() : QString();
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    // Without a catalogue the English prefix is used: "timeout" becomes "Error: timeout".
    return t ? t->kursErrorWithMessage(message) : QStringLiteral("Error: ") + message;
}

QString ProfileScreenController::fullName() const
{
    const ProfileProvider *p = provider();
    return p && p->profile() ? p->profile()->fullName : QString();
}

QString ProfileScreenController::email() const
{
    const ProfileProvider *p = provider();
    return p && p->profile() ? p->profile()->email : QString();
}

QString ProfileScreenController::usernameText() const
{
    const ProfileProvider *p = provider();
    // No profile, no user name and an empty user name all give an empty text, so a lone "@" is
    // never shown. The name "ada" gives "@ada".
    if (!p || !p->profile() || !p->profile()->kullaniciAdi || p->profile()->kullaniciAdi->isEmpty())
        return {};
    return QStringLiteral("@") + *p->profile()->kullaniciAdi;
}

// The creation time is moved to local time before its date is taken: 23:30 UTC on 4 March is shown
// as 5 March in a zone two hours ahead.
QString ProfileScreenController::joinDate() const
{
    const ProfileProvider *p = provider();
    if (!p || !p->profile())
        return {};
    // The language's date order with the plain digits the rest of the interface writes.
    return sayi::kisaTarih(p->profile()->createdAt.toLocalTime().date(), m_app ? m_app->catalogue()->current() : nullptr);
}

QString ProfileScreenController::level() const
{
    const ProfileProvider *p = provider();
    return p && p->profile() ? p->profile()->currentLevel.value_or(QString()) : QString();
}

QString ProfileScreenController::levelChip() const
{
    // Built on level(), where a missing profile and an unset level are both empty; the chip is
    // then empty as well, not a label without a value. Without a catalogue "B1" gives "Level: B1".
    const QString seviye = level();
    if (seviye.isEmpty())
        return {};
    const AppLocalizations *t = m_app ? m_app->catalogue()->current() : nullptr;
    return t ? t->levelLabel(seviye) : QStringLiteral("Level: ") + seviye;
}

QString ProfileScreenController::nativeLanguage() const
{
    const ProfileProvider *p = provider();
    return p && p->profile() ? p->profile()->nativeLanguage.value_or(QString()) : QString();
}

QString ProfileScreenController::avatarUrl() const
{
    const ProfileProvider *p = provider();
    return p && p->profile() ? p->profile()->profilePictureUrl.value_or(QString()) : QString();
}

QString ProfileScreenController::initial() const
{
    // "ada" gives "A"; an empty name, or no profile at all, gives "U".
    const QString name = fullName();
    return name.isEmpty() ? QStringLiteral("U") : name.left(1).toUpper();
}

QStringList ProfileScreenController::levels()
{
    return {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
            QStringLiteral("B2"), QStringLiteral("C1"), QStringLiteral("C2")};
}

QString ProfileScreenController::nameError(const QString &value) const
{
    // The text is not trimmed first, so only one of length zero fails.
    return value.isEmpty() ? text("nameRequired", QStringLiteral("Name is required")) : QString();
}

QString ProfileScreenController::emailError(const QString &value) const
{
    // Only the presence of "@" is tested: "a@" passes, "a.b" fails. The save can still refuse the
    // address later; _hataAlani() then points that refusal at the "email" field.
    return value.contains(QLatin1Char('@')) ? QString() : text("invalidEmailValidator", QStringLiteral("Invalid email"));
}

// Looks for known keys inside the description, so a key wrapped in a longer message is still
// found. The first match wins, and _hataAlani() tests the keys in the same order; keep both in
// step, or a message could end up under the wrong field.
QString ProfileScreenController::_hataMesaji(const QString &description, bool hasDescription, const AppLocalizations *t)
{
    // The fallbacks contain Turkish letters and are therefore read as UTF-8, while the keys are
    // read as Latin-1.
    const auto metin = [t](const char *key, const char *fallback) {
        return KatalogMetni{QString::fromLatin1(key), QString::fromUtf8(fallback)}(t);
    };
    // Shares its catalogue key with the last return; the two differ only in the fallback text.
    if (!hasDescription)
        return metin("authErrorUnknown", "Unknown error");
    if (description.contains(QLatin1String(ProfileProvider::kAlinmis)))
        return metin(ProfileProvider::kAlinmis, "Bu kullanıcı adı alınmış");
    if (description.contains(QLatin1String(ProfileProvider::kSinir)))
        return metin(ProfileProvider::kSinir, "30 günde bir değiştirebilirsin");
    if (description.contains(QLatin1String(ProfileProvider::kAyrilmis)))
        return metin(ProfileProvider::kAyrilmis, "Bu kullanıcı adı kullanılamaz, başka birini dene");
    if (description.contains(QLatin1String(ProfileProvider::kGecersiz)))
        return metin(ProfileProvider::kGecersiz, "Kullanıcı adı geçersiz");
    // Here the text is looked up under its own catalogue key, not under the constant that was
    // searched for as in the cases above.
    if (description.contains(QLatin1String(ProfileProvider::kEpostaGecersiz)))
        return metin("emailInvalid", "Please enter a valid email");
    // Anything else (no session, the network, the server) is told in the learner's language; the
    // description itself went to the log.
    return metin("authErrorUnknown", "Something went wrong. Please try again.");
}

// The four user-name reasons lead to one field. A failure that belongs to no field, such as a lost
// connection, gives an empty name, so refusalAt() has nothing to show under "email" or
// "kullaniciAdi".
QString ProfileScreenController::_hataAlani(const QString &description)
{
    for (const char *key :
         {ProfileProvider::kAlinmis, ProfileProvider::kSinir, ProfileProvider::kAyrilmis, ProfileProvider::kGecersiz}) {
        if (description.contains(QLatin1String(key)))
            return QStringLiteral("kullaniciAdi");
    }
    if (description.contains(QLatin1String(ProfileProvider::kEpostaGecersiz)))
        return QStringLiteral("email");
    return {};
}

QString ProfileScreenController::refusal() const
{
    const ProfileProvider *p = provider();
    if (!p || !p->saveRefused())
        return {};
    // Worked out from the provider's description on each read, so a change of language also
    // translates a refusal that is already on screen.
    return _hataMesaji(p->errorMessage(), true, m_app ? m_app->catalogue()->current() : nullptr);
}

QString ProfileScreenController::refusalAt(const QString &field, const QString &value) const
{
    const ProfileProvider *p = provider();
    // If "ada" was refused as user name, the reason shows while the field holds "ada" and
    // disappears at "ada1". Typing "ada" again brings it back for as long as the provider reports
    // the refusal.
    if (!p || !p->saveRefused() || field != m_refusedField || value != m_refusedText)
        return {};
    return _hataMesaji(p->errorMessage(), true, m_app ? m_app->catalogue()->current() : nullptr);
}

void ProfileScreenController::firstFrame()
{
    if (m_firstFrameDone || !m_app)
        return;
    // Set only after the test for m_app, so a call without an application state does not use up
    // the one automatic load. retry() ignores this flag.
    m_firstFrameDone = true;
    // A QCoro task starts at once and runs on after its Task object is dropped, so nothing has to
    // keep it. The other fire-and-forget calls here rely on the same.
    auto task = provider()->loadProfile();
}

void ProfileScreenController::retry()
{
    if (m_app)
        auto task = provider()->loadProfile();
}

void ProfileScreenController::edit()
{
    if (m_app)
        provider()->setDuzenlemeModu(true);
}

void ProfileScreenController::cancel()
{
    if (m_app)
        provider()->setDuzenlemeModu(false);
}

void ProfileScreenController::save()
{
    auto task = _handleSave();
}

QCoro::Task<void> ProfileScreenController::_handleSave()
{
    // Members may be touched after the wait only once this pointer has been tested: the coroutine
    // outlives the page if the page closes during the save.
    QPointer<ProfileScreenController> self(this);
    QPointer<AppState> app(m_app);
    if (!app)
        co_return;
    ProfileProvider *p = provider();
    // Checks the provider's edit buffers, which are what saveProfile() works from, with the same
    // rules the form shows under its fields. A failure ends here, before the progress dialog
    // opens.
    if (!nameError(p->editFullName()).isEmpty() || !emailError(p->editEmail()).isEmpty()) {
        SnackBarHelper::warning(*app->messenger(), text("fillRequired", QStringLiteral("Please fill all required fields")));
        co_return;
    }
    ProgressDialog progress(app->popups(), text("profileUpdating", QStringLiteral("Updating profile...")));
    // What each field held when it was sent: a refusal is shown at its field until that changes.
    const QString sentName = p->editKullaniciAdi();
    const QString sentEmail = p->editEmail();
    const bool ok = co_await p->saveProfile();
    // Closed before the test below, so the dialog also goes away when the page was left during the
    // save.
    progress.close();
    if (!self || !app)
        co_return;
    if (ok) {
        SnackBarHelper::success(*app->messenger(), text("profileUpdated", QStringLiteral("Profile updated successfully")),
                                3000);
    } else {
        // Fetched again, since the raw pointer p was taken before the wait.
        const ProfileProvider *now = provider();
        const QString message = _hataMesaji(now->errorMessage(), now->hasError(), app->catalogue()->current());
        // The field and its text have to be set before changed() is sent, because refusalAt()
        // compares against both when the view asks again.
        m_refusedField = _hataAlani(now->errorMessage());
        // A refusal without a field stores the user name as well. That has no effect, as
        // refusalAt() compares the field first.
        m_refusedText = m_refusedField == u"email" ? sentEmail : sentName;
        Q_EMIT changed();
        SnackBarHelper::error(*app->messenger(), message, 5000);
    }
}

void ProfileScreenController::suggestUsername()
{
    auto task = doSuggest();
}

QCoro::Task<void> ProfileScreenController::doSuggest()
{
    QPointer<ProfileScreenController> self(this);
    if (!m_app)
        co_return;
    // The provider is used after the wait, so it is guarded just like the controller.
    QPointer<ProfileProvider> p(provider());
    const std::optional<QString> suggestion = co_await p->rastgeleKullaniciAdiOner();
    // Without a suggestion the name typed so far stays as it is.
    if (!self || !p || !suggestion)
        co_return;
    p->setEditKullaniciAdi(*suggestion);
    // Sent on the provider's behalf, so that the form's fields read the new buffer.
    Q_EMIT p->buffersChanged();
}

void ProfileScreenController::changePhoto()
{
    auto task = doChangePhoto();
}

QCoro::Task<void> ProfileScreenController::doChangePhoto()
{
    QPointer<ProfileScreenController> self(this);
    QPointer<AppState> app(m_app);
    if (!app)
        co_return;
    // Only the result "gallery" goes on. An invalid variant converts to an empty string, so a
    // sheet closed without a value ends the flow too.
    const QVariant choice = co_await app->popups()->showSheet(QStringLiteral("ProfilFotoKaynagiSheet.qml"));
    if (!self)
        co_return;
    // No camera can be used here: the camera row ends as if no image had been picked.
    if (choice.toString() != QLatin1String("gallery"))
        co_return;
    if (!imageDialogCanOpen()) {
        SnackBarHelper::error(*app->messenger(), text("photoPickerUnavailable",
                                                      QStringLiteral("The picture chooser cannot be opened on this device.")));
        co_return;
    }
    // The flow leaves the controller here; the view's file dialog brings the picked file back
    // through uploadPhoto().
    Q_EMIT pickImage();
}

bool ProfileScreenController::imageDialogCanOpen() const
{
    // Where the desktop offers no file dialog of its own, Qt Quick builds one from the QML of
    // QtQuick.Dialogs.quickimpl. Qt 6.4 opens that dialog even when its QML cannot be loaded (a
    // module it imports is missing) and then crashes; so the view opens it only once the same
    // QML was seen to load in this engine. A desktop dialog does not need it, but with the
    // application's packages installed the QML loads everywhere. (The engine keeps what it
    // compiled: a second look costs next to nothing.)
    QQmlEngine *engine = qmlEngine(this);
    // qmlEngine() gives null for an object that was not created by QML; the dialog then counts as
    // unavailable.
    if (!engine)
        return false;
    // The very file Qt loads for it (a type name through the module's qmldir would pick another
    // style's variant).
    QQmlComponent dialog(engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FileDialog.qml")));
    // A component from a qrc URL is loaded synchronously, so its state is already settled here and
    // no status signal has to be awaited.
    const bool ready = dialog.isReady();
    if (!ready)
        qWarning().noquote() << "The picture chooser cannot be made:" << dialog.errorString();
    return ready;
}

void ProfileScreenController::uploadPhoto(const QUrl &file)
{
    if (file.isEmpty())
        return;
    // A file URL becomes a plain path such as /tmp/a.png; any other URL is passed on as its full
    // text.
    auto task = doUpload(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

// The path is taken by value on purpose: the coroutine frame keeps its own copy, while a reference
// would point to the caller's temporary, gone after the first suspension.
QCoro::Task<void> ProfileScreenController::doUpload(QString path)
{
    QPointer<ProfileScreenController> self(this);
    QPointer<AppState> app(m_app);
    if (!app)
        co_return;
    ProgressDialog progress(app->popups(), text("photoUploading", QStringLiteral("Fotoğraf yükleniyor...")));
    const bool ok = co_await provider()->uploadProfilePicture(path);
    progress.close();
    if (!self || !app)
        co_return;
    if (ok) {
        SnackBarHelper::success(*app->messenger(),
                                text("profileUpdated", QStringLiteral("Profil fotoğrafı başarıyla güncellendi")));
    } else {
        // Unlike after a save, the provider's message is shown as it stands; the catalogue text is
        // used only when no error is recorded.
        const ProfileProvider *p = provider();
        SnackBarHelper::error(*app->messenger(),
                              p->hasError() ? p->errorMessage()
                                            : text("photoUploadFailed", QStringLiteral("Fotoğraf yüklenirken hata oluştu")));
    }
}

void ProfileScreenController::openAuthSheet()
{
    // The sign-in sheet of the auth feature, opened by its name as a page is by its route.
    if (m_app)
        auto task = m_app->popups()->showSheet(QStringLiteral("AuthSheet.qml"));
}

void ProfileScreenController::deleteAccount()
{
    auto task = _confirmDeleteAccount();
}

// Asks twice: first a plain confirmation, then a sheet that carries out the deletion itself. What
// follows the sheet only tidies up the session.
QCoro::Task<void> ProfileScreenController::_confirmDeleteAccount()
{
    QPointer<ProfileScreenController> self(this);
    QPointer<AppState> app(m_app);
    if (!app)
        co_return;
    ConfirmationDialog::Options options;
    options.confirmText = text("accountDeleteButton", QStringLiteral("Hesabımı Kalıcı Olarak Sil"));
    options.destructive = true;
    options.icon = QStringLiteral("delete_forever");
    const std::optional<bool> confirmed = co_await ConfirmationDialog::show(
        *app->popups(),
        text("accountDeleteDesc",
             QStringLiteral("Hesabın ve tüm öğrenme verilerin kalıcı olarak silinir. Bu işlem geri alınamaz.")),
        text("accountDeleteTitle", QStringLiteral("Hesabımı Sil")), options);
    // A dialog closed without an answer gives no value and counts as a refusal.
    if (!self || !app || !confirmed.value_or(false))
        co_return;
    BackendClient *client = appServices().backend;
    const std::optional<AuthUser> user = client ? client->auth()->currentUser() : std::nullopt;
    // Without an address the sheet has nothing to compare, and its check passes without any
    // typing.
    const std::optional<QString> email =
        user && !user->email.isEmpty() ? std::optional<QString>(user->email) : std::nullopt;
    const bool deleted = co_await DeleteAccountSheet::show(*app->popups(), email);
    if (!self || !app || !deleted)
        co_return;
    // Done before the next wait, so it takes place even if the guest session cannot be made.
    app->entitlementProvider()->clear();
    SnackBarHelper::success(*app->messenger(), text("accountDeleteSuccess", QStringLiteral("Hesabın silindi.")));
    bool guestOk = false;
    // The account is already gone at this point, so an exception must not stop the flow before the
    // navigation below. It leaves guestOk false, which selects "/" instead of "/homepage".
    try {
        const AuthResult result = co_await AuthRepository::instance().logoutToGuest();
        guestOk = result.isSuccess;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("logoutToGuest hatası: ") + QString::fromUtf8(e.what());
    }
    if (!self || !app)
        co_return;
    app->navigator()->pushNamedAndRemoveUntil(guestOk ? QStringLiteral("/homepage") : QStringLiteral("/"));
}
