import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-building exercise's choice between free study and the guided learning path.
Item {
    id: root
    objectName: "cumleModSecimWidget"
    property alias provider: ctl.provider
    /** The learner confirmed a mode: true for guided work. */
    signal modSecildi(bool rehberli)

    CumleOlusturmaSayfalari {
        id: ctl
        onSecildi: (rehberli) => root.modSecildi(rehberli)
    }

    ModSecimScaffold {
        anchors.fill: parent
        selected: ctl.mod
        heroIcon: "format_align_center_rounded"
        title: L10n.t ? L10n.t.workModeTitle : "Çalışma Modu Seçin"
        subtitle: L10n.t ? L10n.t.cumleOlusturmaWorkModeSubtitle : "Bu oturumda nasıl çalışmak istersiniz?"
        freeCard: ModSecimModel.kart("explore_rounded", L10n.t ? L10n.t.workModeFree : "Serbest Çalışma",
                                     L10n.t ? L10n.t.workModeFreeDesc : "Seviyene uygun cümleleri sırala, zorluğu kendin seç.",
                                     L10n.t ? L10n.t.workModeBadgeA : "Serbest")
        guidedCard: ModSecimModel.kart("school_rounded", L10n.t ? L10n.t.workModePath : "Öğrenme Yolu",
                                       L10n.t ? L10n.t.workModePathDesc : "Sistem rehberlik eder: A1'de Hauptsatz (V2) ile başlar, ilerledikçe soru tipleri ve kompleks yapılar kademeli açılır.",
                                       L10n.t ? L10n.t.workModeBadgeC : "Rehberli")
        continueLabel: L10n.t ? L10n.t.modContinue : "Devam Et"
        previewDelegate: SentenceModePreview {
            freeItems: ["A1", "A2", "B1", "B2", "C1", "C2"]
            pathItems: ["Aussagesatz", "W-Frage", "Nebensatz", "Relativsatz"]
            elidePath: true
        }
        onModeTapped: (mode) => ctl.kartSec(mode)
        onContinueClicked: ctl.devam()
    }
}
