/*
 * Resolves catalogue texts with a literal as fallback, and joins lists with the separator that the
 * language's catalogue gives.
 */
#include "shared/presentation/katalog_metni.h"

#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/providers/app_shell.h"

QString KatalogMetni::operator()(const AppLocalizations *texts) const
{
    if (texts && !anahtar.isEmpty()) {
        const std::optional<QString> value = texts->text(anahtar);
        if (value && !value->isEmpty())
            return *value;
    }
    return yedek;
}

QString metinListesi(const QStringList &parcalar, const AppLocalizations *texts)
{
    // Without a catalogue or a listSeparator text in it, "a" and "b" become "a, b".
    return parcalar.join(KatalogMetni{QStringLiteral("listSeparator"), QStringLiteral(", ")}(texts));
}

QString metinListesi(const QStringList &parcalar)
{
    const AppShell *shell = AppShell::instance();
    // A missing shell or catalogue passes null on, which selects the fallback separator.
    return metinListesi(parcalar, shell && shell->catalogue() ? shell->catalogue()->current() : nullptr);
}
