/*
 * Sends one fixed message as an information snack bar, which stays for the default time, with a
 * Turkish literal as the fallback text.
 */
#include "shared/presentation/widgets/feedback/yakinda_bildirimi.h"

#include "shared/presentation/katalog_metni.h"
#include "shared/presentation/widgets/feedback/snack_bar_helper.h"

namespace yakinda {

void bildir(Messenger &messenger, const AppLocalizations *texts)
{
    const KatalogMetni metin{QStringLiteral("comingSoonMessage"), QStringLiteral("Bu bölüm henüz hazır değil — yakında.")};
    SnackBarHelper::info(messenger, metin(texts));
}

} // namespace yakinda
