import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The tense exercise's set-up wizard: level, difficulty profile, settings.
Item {
    id: root
    objectName: "tempusWizardWidget"
    property alias provider: wz.provider
    /** The learner confirmed the last step: the session starts. */
    signal baslat()

    TempusWizardWidgetState {
        id: wz
        onBaslat: root.baslat()
    }
    function t(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }

    WizardFrame {
        anchors.fill: parent
        wizard: wz
        icon: "schedule_rounded"
        title: root.t("cardTempus", "Tempus Belirleme")
        subtitle: L10n.t ? L10n.t.wizardWelcomeSubtitle(3) : "3 adımda başlayalım"
        appTitle: root.t("appTitle", "Quillavar")
        sidebarSteps: [
            { title: root.t("stepLevel", "Seviye"), subtitle: "A1 – C2" },
            { title: root.t("tempusSelectDifficulty", "Zorluk Profili"), subtitle: root.t("sentenceTypeTempusShort", "Tempus") },
            { title: root.t("settings", "Ayarlar"), subtitle: root.t("autoPronunciation", "Seslendirme") }
        ]
        progressLabels: [root.t("stepLevel", "Seviye"), root.t("tempusSelectDifficulty", "Zorluk"), root.t("settings", "Ayarlar")]
        nextLabel: root.t("next", "İleri")
        startLabel: root.t("start", "Başla")
        previousLabel: root.t("previous", "Geri")
        steps: [
            Component { TempusWizardLevelStep { wizard: wz } },
            Component { TempusWizardProfileStep { wizard: wz } },
            Component { TempusWizardSettingsStep { wizard: wz } }
        ]
    }
}
