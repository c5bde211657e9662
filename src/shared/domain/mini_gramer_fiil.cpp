#include "shared/domain/mini_gramer_fiil.h"

#include <QList>

using namespace Qt::StringLiterals;

std::optional<MiniGramerOrnekFiil> fiilBul(const QString &mastar)
{
    static const QList<MiniGramerOrnekFiil> tablo{
        {u"sein"_s,
         {u"bin"_s, u"bist"_s, u"ist"_s, u"sind"_s, u"seid"_s, u"sind"_s},
         {u"war"_s, u"warst"_s, u"war"_s, u"waren"_s, u"wart"_s, u"waren"_s}},
        {u"haben"_s,
         {u"habe"_s, u"hast"_s, u"hat"_s, u"haben"_s, u"habt"_s, u"haben"_s},
         {u"hatte"_s, u"hattest"_s, u"hatte"_s, u"hatten"_s, u"hattet"_s, u"hatten"_s}},
        {u"werden"_s,
         {u"werde"_s, u"wirst"_s, u"wird"_s, u"werden"_s, u"werdet"_s, u"werden"_s},
         {u"wurde"_s, u"wurdest"_s, u"wurde"_s, u"wurden"_s, u"wurdet"_s, u"wurden"_s}},
    };
    for (const MiniGramerOrnekFiil &fiil : tablo)
        if (fiil.mastar == mastar)
            return fiil;
    return std::nullopt;
}
