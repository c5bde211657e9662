// Fuzzes the paradigm codec: parsing and every lookup, with the surface and tags from the input.
// Input: paradigm text, NUL, surface, NUL, tags (or signature).
#include "core/utils/hal_kat_kompakt.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceLogs();
    const QList<QString> p = fuzz::parts(data, size, 3);
    const HalKatKompakt paradigm = HalKatKompakt::parse(p[0]);
    (void)paradigm.signatureOf(p[1], p[2]);
    (void)paradigm.surfaceWithWanted(HalKatKompakt::_morphToHalKat(p[2]));
    (void)paradigm.surfacesWithSignature(p[2]);
    (void)paradigm.surfacesInParadigm(p[2]);
    (void)paradigm.surfacesInAdjectiveParadigm(p[2]);
    for (const auto &form : paradigm.forms()) {
        for (const auto &map : form.second) {
            const QString signature = HalKatKompakt::_signature(map);
            (void)paradigm.surfacesWithSignature(signature);
        }
    }
    const QJsonObject row{{QStringLiteral("HalKat_v3_Kompakt"), p[0]}};
    (void)findSimilarityPlace(row, p[1], p[2]);
    return 0;
}
