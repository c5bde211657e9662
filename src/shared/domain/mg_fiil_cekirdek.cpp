/*
 * Picks a verb's label and person forms by tense; only the exact text "prateritum" selects the
 * simple past, and any other value falls to the present.
 */
#include "shared/domain/mg_fiil_cekirdek.h"

QString fiilZamanEtiketi(const MiniGramerFiil &fiil, const QString &zaman)
{
    if (zaman == QLatin1String("prateritum"))
        return fiil.mastar + QStringLiteral(" · Präteritum");
    return fiil.mastar + QStringLiteral(" · ") + fiil.zamanEtiketi;
}

std::optional<QStringList> MiniGramerFiil::cekimlerFor(const QString &zaman) const
{
    if (zaman == QLatin1String("prateritum"))
        return prateritumFormlari;
    return prasensFormlari;
}

QStringList MiniGramerFiil::uniqueFormlarFor(const QString &zaman) const
{
    QStringList unique;
    // value() throws std::bad_optional_access when the verb lacks the tense, so destekler() must
    // hold first.
    const QStringList formlar = cekimlerFor(zaman).value();
    for (const QString &form : formlar)
        if (!unique.contains(form))
            unique.append(form);
    return unique;
}

const QStringList &kisiEtiketleri()
{
    // The order must match the person order of the form lists, and these texts also key the
    // statistics cells.
    static const QStringList etiketler{QStringLiteral("ich"), QStringLiteral("du"), QStringLiteral("er/sie/es"),
                                       QStringLiteral("wir"), QStringLiteral("ihr"), QStringLiteral("sie/Sie")};
    return etiketler;
}
