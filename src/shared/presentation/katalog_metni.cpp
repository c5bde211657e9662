#include "shared/presentation/katalog_metni.h"

#include "l10n/app_localizations.h"

QString KatalogMetni::operator()(const AppLocalizations *texts) const
{
    if (texts && !anahtar.isEmpty()) {
        const std::optional<QString> value = texts->text(anahtar);
        if (value && !value->isEmpty())
            return *value;
    }
    return yedek;
}
