/*
 * Holds two fixed verb tables and the lookups over the first one. Each table is built on the first
 * call and then handed out by reference, while the lookups return copies. Searches go through the
 * auxiliary table alone, so a modal verb is never found by them.
 */
#include "shared/domain/mini_gramer_fiil.h"

using namespace Qt::StringLiterals;

namespace mini_gramer_fiiller {

const QList<MiniGramerFiil> &tumu()
{
    // The rows are filled by position, so their values must follow the field order of
    // MiniGramerFiil. The six forms run from the first person singular to the third person plural
    // (bin, bist, ist, sind, seid, sind), the past forms likewise.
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

const QList<MiniGramerFiil> &modalFiiller()
{
    // The last value is the absent simple past, so readers must test it before use. The tense
    // differs in one row: möchten is listed as Konjunktiv II.
    static const QList<MiniGramerFiil> tablo{
        {u"können"_s, u"Modalverben"_s, u"Präsens"_s, u"yapabilmek"_s, u"anlamModalKoennen"_s,
         {u"kann"_s, u"kannst"_s, u"kann"_s, u"können"_s, u"könnt"_s, u"können"_s}, std::nullopt},
        {u"müssen"_s, u"Modalverben"_s, u"Präsens"_s, u"yapmak zorunda olmak"_s, u"anlamModalMuessen"_s,
         {u"muss"_s, u"musst"_s, u"muss"_s, u"müssen"_s, u"müsst"_s, u"müssen"_s}, std::nullopt},
        {u"wollen"_s, u"Modalverben"_s, u"Präsens"_s, u"istemek"_s, u"anlamModalWollen"_s,
         {u"will"_s, u"willst"_s, u"will"_s, u"wollen"_s, u"wollt"_s, u"wollen"_s}, std::nullopt},
        {u"dürfen"_s, u"Modalverben"_s, u"Präsens"_s, u"yapmasına izin olmak"_s, u"anlamModalDuerfen"_s,
         {u"darf"_s, u"darfst"_s, u"darf"_s, u"dürfen"_s, u"dürft"_s, u"dürfen"_s}, std::nullopt},
        {u"sollen"_s, u"Modalverben"_s, u"Präsens"_s, u"yapması önerilmek"_s, u"anlamModalSollen"_s,
         {u"soll"_s, u"sollst"_s, u"soll"_s, u"sollen"_s, u"sollt"_s, u"sollen"_s}, std::nullopt},
        {u"möchten"_s, u"Modalverben"_s, u"Konjunktiv II"_s, u"istemek (kibar)"_s, u"anlamModalMoechten"_s,
         {u"möchte"_s, u"möchtest"_s, u"möchte"_s, u"möchten"_s, u"möchtet"_s, u"möchten"_s}, std::nullopt},
    };
    return tablo;
}

// A linear search is enough for three rows. A modal infinitive such as "können" gives none.
std::optional<MiniGramerFiil> fiilBul(const QString &mastar)
{
    for (const MiniGramerFiil &fiil : tumu())
        if (fiil.mastar == mastar)
            return fiil;
    return std::nullopt;
}

// The group name is compared literally, so it must stay spelled as in the table. At present every
// row matches.
QList<MiniGramerFiil> fiillerOfGrup()
{
    QList<MiniGramerFiil> grup;
    for (const MiniGramerFiil &fiil : tumu())
        if (fiil.grup == u"Hilfsverben"_s)
            grup.append(fiil);
    return grup;
}

} // namespace mini_gramer_fiiller
