/*
 * Turns the data of one answered question into the property map of a QML sheet and opens that
 * sheet through a popup host. The caller waits on the returned task, and all functions are static,
 * so no state stays behind between results.
 */
#include "shared/presentation/result_sheet/mini_gramer_sonuc_sheet.h"

#include "core/services/popup_host.h"

#include <QPointer>
#include <algorithm>

using namespace Qt::StringLiterals;

QString MiniGramerSonucSheet::component()
{
    return u"MiniGramerSonucSheet.qml"_s;
}

int MiniGramerSonucSheet::oturumYuzde(int dogru, int bonus, int sorulan)
{
    // Guards the division. The sum is widened to 64 bits before the multiplication; 2 right of 3
    // gives 66, while 3 right plus 1 bonus of 3 gives 133 and is capped.
    if (sorulan <= 0)
        return 100;
    return std::min(int((qint64(dogru) + bonus) * 100 / sorulan), 100);
}

QVariantMap MiniGramerSonucSheet::properties(const MgSonucGirdisi &girdi, bool otomatik, int beklemeSaniye)
{
    // Absent optionals become plain numbers for QML: -1 marks a missing similarity, since 0 is a
    // possible value.
    return {{u"dogru"_s, girdi.dogru},
            {u"bonus"_s, girdi.bonus},
            {u"soruMetni"_s, girdi.soruMetni},
            {u"dogruForm"_s, girdi.dogruForm},
            {u"verilenForm"_s, girdi.verilenForm},
            {u"hucreYuzde"_s, girdi.hucreYuzde.value_or(0)},
            {u"hucreSoru"_s, girdi.hucreSoru},
            {u"oturumYuzde"_s, girdi.oturumYuzde},
            {u"butonMetni"_s, girdi.butonMetni},
            {u"etiket"_s, girdi.etiket},
            {u"cumle"_s, girdi.cumle},
            {u"benzerlik"_s, girdi.benzerlik.value_or(-1)},
            {u"ipucu"_s, girdi.ipucu},
            {u"hucreBasligi"_s, girdi.hucreBasligi},
            {u"otomatik"_s, otomatik},
            {u"bekleme"_s, std::clamp(beklemeSaniye, 1, 10)}};
}

QCoro::Task<void> MiniGramerSonucSheet::show(PopupHost &host, MgSonucGirdisi girdi, bool otomatik, int beklemeSaniye)
{
    const QVariantMap props = properties(girdi, otomatik, beklemeSaniye);
    co_await host.showSheet(component(), props, true);
}
