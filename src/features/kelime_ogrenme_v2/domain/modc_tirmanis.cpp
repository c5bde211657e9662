/*
 * Climbs the guided stages one by one through two callbacks, one reading a stage's mastery and one
 * recording a pass. Each pass is awaited before the next stage is read, and i ends as the stage
 * reached.
 */
#include "features/kelime_ogrenme_v2/domain/modc_tirmanis.h"

#include "features/kelime_ogrenme_v2/domain/modc_gosterim_hesap.h"

namespace modc_tirmanis {

QCoro::Task<std::optional<ModCTirmanis>> yerelTirmanis(int baslangic, MasteryOku oku, GecisYaz yaz)
{
    using modc_gosterim_hesap::kSonAsama;
    QList<int> gecilen;
    QList<double> yuzdeler;
    int i = baslangic;
    // The last mastery that could be read: a failed read ends the climb with the passes before it.
    std::optional<ModCMastery> son;
    // The limit of ten passes bounds the reads and writes of one call; a climb from 1 that passes
    // them all ends at 11, with the mastery read for stage 10.
    while (i <= kSonAsama && gecilen.size() < 10) {
        const std::optional<ModCMastery> okunan = co_await oku(i);
        if (!okunan)
            break;
        son = okunan;
        // The last stage is read for its mastery, but i stays at 31 even when it is passed.
        if (!son->gecisBasari || i >= kSonAsama)
            break;
        co_await yaz(i, modc_gosterim_hesap::yuvarla(son->ustalasildiYuzde));
        gecilen << i;
        yuzdeler << son->ustalasildiYuzde;
        ++i;
    }
    if (!son)
        co_return std::nullopt;
    ModCTirmanis t;
    t.baslangicAsama = baslangic;
    t.ulasilanAsama = i;
    t.gecilenAsamalar = gecilen;
    t.gecilenYuzdeler = yuzdeler;
    t.mastery = *son;
    co_return t;
}

} // namespace modc_tirmanis
