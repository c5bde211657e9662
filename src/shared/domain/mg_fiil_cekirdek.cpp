#include "shared/domain/mg_fiil_cekirdek.h"

QString fiilZamanEtiketi(const MiniGramerFiil &fiil, const QString &zaman)
{
    if (zaman == QLatin1String("prateritum"))
        return fiil.mastar + QStringLiteral(" · Präteritum");
    return fiil.mastar + QStringLiteral(" · ") + fiil.zamanEtiketi;
}
