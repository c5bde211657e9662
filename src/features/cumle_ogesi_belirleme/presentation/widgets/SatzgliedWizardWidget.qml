import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-element exercise's set-up wizard: level, preset, summary.
Item {
    id: root
    objectName: "satzgliedWizardWidget"
    property alias provider: wz.provider
    /** The learner confirmed the last step: the session starts. */
    signal baslat()

    SatzgliedWizardWidgetState {
        id: wz
        onBaslat: root.baslat()
    }
    function t(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }

    WizardFrame {
        anchors.fill: parent
        wizard: wz
        icon: "account_tree_outlined"
        title: root.t("cardCumleOgesi", "Cümle Ögesi Belirleme")
        subtitle: L10n.t ? L10n.t.wizardWelcomeSubtitle(3) : "3 adımda başlayalım"
        appTitle: root.t("appTitle", "Quillavar")
        sidebarSteps: [
            { title: root.t("stepLevel", "Seviye"), subtitle: "A1 – C2" },
            { title: root.t("satzgliedPresetTitle", "Hazır ayar"), subtitle: root.t("satzgliedElementsToStudy", "Çalışılacak öğeler") },
            { title: root.t("summaryAndSettings", "Özet ve Ayarlar"), subtitle: "" }
        ]
        progressLabels: [root.t("stepLevel", "Seviye"), root.t("satzgliedPresetTitle", "Hazır ayar"), root.t("summaryAndSettings", "Özet ve Ayarlar")]
        nextLabel: root.t("next", "İleri")
        startLabel: root.t("start", "Başla")
        previousLabel: root.t("previous", "Geri")
        steps: [
            Component { SatzgliedWizardLevelStep { wizard: wz } },
            Component { SatzgliedWizardPresetStep { wizard: wz } },
            Component { SatzgliedWizardSummaryStep { wizard: wz } }
        ]
    }
}
