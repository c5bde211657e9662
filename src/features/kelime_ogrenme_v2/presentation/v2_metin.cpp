/*
 * Looks up one text by its key; a null catalogue gives the fallback too.
 */
#include "features/kelime_ogrenme_v2/presentation/v2_metin.h"

#include "l10n/qml_app_localizations.h"

QString V2Metin::t(QmlAppLocalizations *catalogue, const QString &key, const QString &fallback)
{
    if (!catalogue)
        return fallback;
    return catalogue->catalogue().text(key).value_or(fallback);
}
