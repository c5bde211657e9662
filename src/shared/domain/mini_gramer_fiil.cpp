#include "shared/domain/mini_gramer_fiil.h"

using namespace Qt::StringLiterals;

namespace mini_gramer_fiiller {

const QList<MiniGramerFiil> &tumu()
{
    static const QList<MiniGramerFiil> tablo{
        {u"sein"_s, u"Hilfsverben"_s, u"Präsens"_s, u"olmak"_s, u"anlamFiilSein"_s,
         {u"bin"_s, u"bist"_s, u"ist"_s, u"sind"_s, u"seid"_s, u"sind"_s},
         QStringList{u"war"_s, u"warst"_s, u"war"_s, u"waren"_s, u"wart"_s, u"waren"_s}},
        {u"haben"_s, u"Hilfsverben"_s, u"Präsens"_s, u"sahip olmak"_s, u"anlamFiilHaben"_s,
         {u"habe"_s, u"hast"_s, u"hat"_s, u"haben"_s, u"habt"_s, u"haben"_s},
         QStringList{u"hatte"_s, u"hattest"_s, u"hatte"_s, u"hatten"_s, u"hattet"_s, u"hatten"_s}},
        {u"werden"_s, u"Hilfsverben"_s, u"Präsens"_s, u"olmak / olacak"_s, u"anlamFiilWerden"_s,
         {u"werde"_s, u"wirst"_s, u"wird"_s, u"werden"_s, u"werdet"_s, u"werden"_s},
         QStringList{u"wurde"_s, u"wurdest"_s, u"wurde"_s, u"wurden"_s, u"wurdet"_s, u"wurden"_s}},
    };
    return tablo;
}

std::optional<MiniGramerFiil> fiilBul(const QString &mastar)
{
    for (const MiniGramerFiil &fiil : tumu())
        if (fiil.mastar == mastar)
            return fiil;
    return std::nullopt;
}

QList<MiniGramerFiil> fiillerOfGrup()
{
    QList<MiniGramerFiil> grup;
    for (const MiniGramerFiil &fiil : tumu())
        if (fiil.grup == u"Hilfsverben"_s)
            grup.append(fiil);
    return grup;
}

} // namespace mini_gramer_fiiller
