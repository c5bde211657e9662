import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The listening quiz over the open content (the shared quiz body with the listening texts).
RoutePage {
    id: page
    objectName: "hoerenQuizScreen"

    HoerenQuizController { id: denetci }

    header: DersAppBar { title: denetci.baslik }

    CalismaQuizGovdesi {
        anchors.fill: parent
        ctl: denetci
        devamMetni: L10n.t ? L10n.t.hoerenDevam : "Devam"
        yanlislarMetni: L10n.t ? L10n.t.hoerenYanlislarin : "Yanlışların"
        donMetni: L10n.t ? L10n.t.hoerenOynaticiyaDon : "Oynatıcıya dön"
        kutuphaneMetni: L10n.t ? L10n.t.hoerenKutuphaneyeDon : "Kütüphaneye dön"
        adimTamamMetni: L10n.t ? L10n.t.lpHoerenDoneToast : "Adım tamamlandı — istediğin kadar çalışmaya devam edebilirsin"
        adimKutusu: false
    }
}
