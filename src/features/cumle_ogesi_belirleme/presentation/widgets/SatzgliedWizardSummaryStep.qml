import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-element wizard's summary step: the selection and the translation switch.
ColumnLayout {
    id: step
    objectName: "summary"
    property var wizard: null
    readonly property var provider: wizard ? wizard.provider : null
    function tx(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }
    spacing: 12

    WizardStepHeader {
        iconName: "checklist_rounded"
        title: step.tx("summaryAndSettings", "Özet ve Ayarlar")
        description: step.tx("satzgliedSummaryDesc", "Ayarlarını gözden geçir ve oturumu başlat.")
    }
    SentenceSelectionSummary {
        badgeText: (step.provider ? step.provider.seciliRoller.length : 0) + " rol"
        rows: step.wizard ? [
            { label: step.tx("level", "Seviye"), value: step.provider ? step.provider.seviye : "" },
            { label: step.tx("satzgliedPresetTitle", "Hazır ayar"), value: step.wizard.ozetPreset },
            { label: step.tx("satzgliedElementsToStudy", "Roller"), value: step.wizard.ozetRoller },
            { label: step.tx("satzgliedTempus", "Zamanlar"), value: step.wizard.ozetTempuslar }
        ] : []
    }
    WizardSettingsCard {
        Layout.fillWidth: true
        WizardToggleRow {
            objectName: "summaryShowTranslation"
            iconName: "translate_rounded"
            title: step.tx("satzgliedShowTranslation", "Cümle çevirisini göster")
            subtitle: step.tx("satzgliedShowTranslationDesc", "Cevap verdikten sonra çeviriyi göster.")
            checked: step.provider ? step.provider.ceviriGoster : false
            onSwitched: (value) => { if (step.wizard) step.wizard.ceviriGosterDegistir(value) }
        }
    }
}
