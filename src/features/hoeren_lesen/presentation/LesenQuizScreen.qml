import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The reading quiz over the open text (the shared quiz body with the reading texts).
RoutePage {
    id: page
    objectName: "lesenQuizScreen"

    LesenQuizController { id: denetci }

    header: DersAppBar { title: denetci.baslik }

    CalismaQuizGovdesi {
        anchors.fill: parent
        ctl: denetci
        devamMetni: L10n.t ? L10n.t.lesenDevam : "Devam"
        yanlislarMetni: L10n.t ? L10n.t.lesenYanlislarin : "Yanlışların"
        donMetni: L10n.t ? L10n.t.lesenMetneDon : "Metne dön"
        kutuphaneMetni: L10n.t ? L10n.t.lesenKutuphaneyeDon : "Kütüphaneye dön"
        adimTamamMetni: L10n.t ? L10n.t.lpLesenDoneToast : "Adım tamamlandı — istediğin kadar çalışmaya devam edebilirsin"
    }
}
