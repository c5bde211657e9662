import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The tense exercise's choice between free study and the guided learning path.
Item {
    id: root
    objectName: "tempusModSecimWidget"
    property alias provider: ctl.provider
    /** The learner confirmed a mode: true for guided work. */
    signal modSecildi(bool rehberli)

    TempusSayfalari {
        id: ctl
        onSecildi: (rehberli) => root.modSecildi(rehberli)
    }

    ModSecimScaffold {
        anchors.fill: parent
        selected: ctl.mod
        heroIcon: "tune_rounded"
        title: L10n.t ? L10n.t.workModeTitle : "Çalışma Modu Seçin"
        subtitle: L10n.t ? L10n.t.tempusWorkModeSubtitle : "Bu oturumda nasıl çalışmak istersiniz?"
        freeCard: ModSecimModel.kart("explore_rounded", L10n.t ? L10n.t.workModeFree : "Serbest Çalışma",
                                     L10n.t ? L10n.t.tempusWorkModeFreeDesc : "Seviyene uygun tempus önerileri alın, dilediğin zamanları seçebilirsin.",
                                     L10n.t ? L10n.t.workModeBadgeA : "Serbest")
        guidedCard: ModSecimModel.kart("school_rounded", L10n.t ? L10n.t.workModePath : "Öğrenme Yolu",
                                       L10n.t ? L10n.t.tempusWorkModePathDesc : "Sistem rehberlik eder: A1'de Präsens + Perfekt ile başlar, ilerledikçe Präteritum, Plusquamperfekt ve Futur I kademeli açılır. Hiçbir şey seçmezsin.",
                                       L10n.t ? L10n.t.workModeBadgeC : "Rehberli")
        continueLabel: L10n.t ? L10n.t.modContinue : "Devam Et"
        previewDelegate: SentenceModePreview {
            freeItems: ["A1", "A2", "B1", "B2", "C1", "C2"]
            pathItems: ["Präsens", "Perfekt", "Präteritum", "Pqp", "Futur I"]
            elidePath: true
        }
        onModeTapped: (mode) => ctl.kartSec(mode)
        onContinueClicked: ctl.devam()
    }
}
