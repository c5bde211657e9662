#include "shared/presentation/sure_metni.h"

#include "l10n/app_localizations.h"

#include <cmath>

namespace sure {

qint64 dakika(double saniye)
{
    return std::llround(saniye / 60.0);
}

QString yaklasik(double saniye, const AppLocalizations *texts)
{
    const qint64 tamSaniye = std::llround(saniye);
    // A recording of twenty seconds is not "~0 minutes", which reads as no audio at all.
    if (tamSaniye < 60) {
        const int n = int(std::max<qint64>(tamSaniye, 0));
        return texts ? texts->sureSaniye(n) : QStringLiteral("~%1 sn").arg(n);
    }
    const int dk = int(dakika(saniye));
    return texts ? texts->hoerenSureDk(dk) : QStringLiteral("~%1 dk").arg(dk);
}

} // namespace sure
