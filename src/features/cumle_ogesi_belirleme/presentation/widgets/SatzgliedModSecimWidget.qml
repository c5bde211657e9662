import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-element exercise's choice between free study and the guided learning path.
Item {
    id: root
    objectName: "satzgliedModSecimWidget"
    property alias provider: ctl.provider
    /** The learner confirmed a mode: true for guided work. */
    signal modSecildi(bool rehberli)

    SatzgliedSayfalari {
        id: ctl
        onSecildi: (rehberli) => root.modSecildi(rehberli)
    }

    ModSecimScaffold {
        anchors.fill: parent
        selected: ctl.mod
        heroIcon: "account_tree_rounded"
        title: L10n.t ? L10n.t.workModeTitle : "Çalışma Modu Seçin"
        subtitle: L10n.t ? (L10n.t.satzgliedWorkModeSubtitle || L10n.t.workModeSubtitle) : "Bu oturumda nasıl çalışmak istersiniz?"
        freeCard: ModSecimModel.kart("explore_rounded", L10n.t ? L10n.t.workModeFree : "Serbest Çalışma",
                                     L10n.t ? L10n.t.satzgliedWorkModeFreeDesc : "Seviyene uygun cümle öğeleri önerilir, dilediğini değiştirebilirsin.",
                                     L10n.t ? L10n.t.workModeBadgeA : "Serbest")
        guidedCard: ModSecimModel.kart("school_rounded", L10n.t ? L10n.t.workModePath : "Öğrenme Yolu",
                                       L10n.t ? L10n.t.satzgliedWorkModePathDesc : "Sistem rehberlik eder: A1 özne+fiille başlar, ilerledikçe nesne, yardımcı fiil, dativ ve zarf tümleci kademeli açılır. Hiçbir şey seçmezsin.",
                                       L10n.t ? L10n.t.workModeBadgeC : "Rehberli")
        continueLabel: L10n.t ? L10n.t.modContinue : "Continue"
        previewDelegate: SentenceModePreview {
            freeItems: ["sb", "fi", "ax", "oa", "da", "mo"].map(kod => ctl.rolEtiketi(kod))
            pathItems: ["A1", "A2", "B1", "B2"]
        }
        onModeTapped: (mode) => ctl.kartSec(mode)
        onContinueClicked: ctl.devam()
    }
}
