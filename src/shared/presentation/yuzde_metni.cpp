/*
 * Formats whole percentages through the text catalogue and reads the sign's place off a formatted
 * sample, so the two agree.
 */
#include "shared/presentation/yuzde_metni.h"

#include "l10n/app_localizations.h"
#include "l10n/catalogue.h"
#include "shared/providers/app_shell.h"

#include <cmath>

namespace yuzde {

QString metin(qint64 deger, const AppLocalizations *texts)
{
    return texts ? texts->percentValue(deger) : QStringLiteral("%") + QString::number(deger);
}

QString metin(qint64 deger)
{
    const AppShell *shell = AppShell::instance();
    return metin(deger, shell && shell->catalogue() ? shell->catalogue()->current() : nullptr);
}

bool isaretOnde(const AppLocalizations *texts)
{
    return metin(7, texts).startsWith(u'%');
}

bool isaretOnde()
{
    return metin(7).startsWith(u'%');
}

qint64 oranYuzde(double oran)
{
    // The share is not clamped: 0.125 gives 13, -0.125 gives -13 and 1.5 gives 150.
    return qint64(std::round(oran * 100.0));
}

} // namespace yuzde
