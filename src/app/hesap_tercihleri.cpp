#include "app/hesap_tercihleri.h"

#include "core/async/arkaplan.h"
#include "core/config/config.h"
#include "features/auth/presentation/auth_form_controller.h"
#include "features/auth/presentation/widgets/welcome_dialog_sheet.h"
#include "shared/data/repositories/dictionary_repository.h"
#include "platform/backend/auth_client.h"
#include "platform/backend/auth_types.h"
#include "platform/prefs/preference_store.h"
#include "shared/data/repositories/profil_tercihleri.h"

#include <QJsonObject>

namespace {

QStringList cihazAnahtarlari()
{
    return {
        // The session and the sign-in of this computer, read before anyone is signed in.
        QString::fromLatin1(AuthClient::kSessionKey),
        QString::fromLatin1(AuthClient::kPkceFlowKey),
        QString::fromLatin1(AuthFormController::kRememberMeKey),
        QStringLiteral("onboarding_goruldu"),
        // The home's welcome sheet, once ticked, is not shown again on this computer: not to the
        // guest that follows an ended session, nor to another account signed in here.
        QString::fromLatin1(WelcomeDialogSheetController::kPreferenceKey),
        // The look of the window and its language, from the first screen on.
        QStringLiteral("themeMode"),
        QStringLiteral("languageCode"),
        QStringLiteral("countryCode"),
        QStringLiteral("contentLanguage"),
        QString::fromLatin1(Config::kCacheJsonKey),
        QString::fromLatin1(Config::kCacheTimestampKey),
        // The dictionary downloaded to this computer, which every account reads.
        QString::fromLatin1(DictionaryService::kVersionKey),
        QString::fromLatin1(DictionaryService::kLangKey),
        // A guest's settings carry their owner's id themselves.
        QString::fromLatin1(ProfilTercihleri::kMisafirKopyasi),
        // An old version's login, removed at start.
        QStringLiteral("email"),
        QStringLiteral("password"),
    };
}

} // namespace

void tercihleriHesabaAyir(PreferenceStore &prefs)
{
    // The authentication client tells the store whose session is in force (PreferenceStore::setAccount).
    prefs.scopeByAccount(cihazAnahtarlari());
    // The values an older version kept for the device were that of the account whose session it kept.
    std::optional<QString> sahip;
    const QJsonValue oturum = prefs.value(QString::fromLatin1(AuthClient::kSessionKey));
    if (oturum.isObject()) {
        if (const std::optional<AuthSession> session = AuthSession::fromJson(oturum.toObject()))
            sahip = session->user.id;
    }
    arkaplandaCalistir(prefs.adoptUnscopedValues(sahip), QStringLiteral("[Tercihler] hesaba taşıma hatası: "));
}
