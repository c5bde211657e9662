import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-element wizard's preset step: four preset cards and the roles panel (with the
// tense chips under free choice).
ColumnLayout {
    id: step
    objectName: "preset"
    property var wizard: null
    readonly property var provider: wizard ? wizard.provider : null
    readonly property var theme: ThemeScope.theme
    readonly property bool serbest: provider !== null && provider.seciliPreset === "serbest"
    readonly property var roller: provider ? provider.seciliRoller : []
    readonly property var tempuslar: provider ? provider.seciliTempuslar : []
    function tx(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }
    spacing: 12

    // The panel opens when the step is entered under free choice; afterwards the learner decides.
    property bool expanded: false
    Component.onCompleted: expanded = serbest

    WizardStepHeader {
        iconName: "filter_list_rounded"
        title: step.tx("satzgliedPresetTitle", "Hazır ayar")
        description: step.tx("satzgliedPresetDesc", "Bir zorluk profili seç — rol havuzu otomatik belirlenir.")
    }
    WizardSettingsCard {
        Layout.fillWidth: true
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 8
            rowSpacing: 8
            Repeater {
                model: ["baslangic", "orta", "ileri", "serbest"]
                SentencePresetCard {
                    required property string modelData
                    objectName: "preset_" + modelData
                    name: L10n.t && step.wizard ? step.wizard.presetAdi(modelData) : ""
                    levelTag: step.wizard ? step.wizard.presetSeviyesi(modelData) : ""
                    description: L10n.t && step.wizard ? step.wizard.presetAciklamasi(modelData) : ""
                    selected: step.provider !== null && step.provider.seciliPreset === modelData
                    recommended: step.wizard !== null && step.wizard.onerilenPreset === modelData
                    onClicked: if (step.wizard) step.wizard.presetSec(modelData)
                }
            }
        }
    }
    WizardSettingsCard {
        Layout.fillWidth: true
        ItemDelegate {
            id: header
            objectName: "rolesPanelHeader"
            Layout.fillWidth: true
            onClicked: step.expanded = !step.expanded
            Keys.onReturnPressed: clicked()
            background: Rectangle { radius: 10; color: header.visualFocus || header.hovered ? step.theme.scheme.surfaceContainerHighest : "transparent" }
            contentItem: RowLayout {
                spacing: 10
                IconGlyph { name: "account_tree_rounded"; size: 20; color: step.theme.accent }
                Label {
                    Layout.fillWidth: true
                    text: step.tx("satzgliedElementsToStudy", "Çalışılacak öğeler")
                    font.bold: true
                    color: step.theme.scheme.onSurface
                }
                Rectangle {
                    radius: 10
                    color: step.theme.scheme.primaryContainer
                    implicitWidth: countLabel.implicitWidth + 14
                    implicitHeight: countLabel.implicitHeight + 4
                    Label { id: countLabel; objectName: "rolesCount"; anchors.centerIn: parent; text: step.roller.length; font.bold: true; color: step.theme.scheme.onPrimaryContainer }
                }
                IconGlyph { name: step.expanded ? "expand_less" : "expand_more"; size: 22; color: step.theme.scheme.onSurfaceVariant }
            }
        }
        GridLayout {
            objectName: "rolesPanel"
            visible: step.expanded
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 8
            rowSpacing: 8
            Repeater {
                model: step.wizard ? step.wizard.paneldekiRoller : []
                SentenceChoiceTile {
                    required property string modelData
                    objectName: "role_" + modelData
                    label: L10n.t ? step.wizard.rolAdi(modelData) : step.wizard.rolAdi(modelData)
                    selected: step.roller.indexOf(modelData) >= 0
                    checkBadge: true
                    onClicked: if (step.provider) step.provider.toggleRol(modelData)
                }
            }
        }
        RowLayout {
            visible: step.expanded && step.serbest
            Layout.topMargin: 8
            spacing: 8
            IconGlyph { name: "schedule_rounded"; size: 18; color: step.theme.accent }
            Label { text: step.tx("satzgliedTempus", "Zamanlar"); font.bold: true; color: step.theme.scheme.onSurface }
        }
        GridLayout {
            objectName: "tensePanel"
            visible: step.expanded && step.serbest
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 8
            rowSpacing: 8
            Repeater {
                model: [0, 1, 2, 3, 4]
                SentenceChoiceTile {
                    required property int modelData
                    readonly property bool chosen: step.tempuslar.indexOf(modelData) >= 0
                    objectName: "tense_" + modelData
                    label: ["Präsens", "Präteritum", "Perfekt", "Plusquamperfekt", "Futur I"][modelData]
                    selected: chosen
                    recommended: !chosen && step.wizard !== null && step.wizard.seviyeTempuslari.indexOf(modelData) >= 0
                    onClicked: if (step.wizard) step.wizard.tempusDegistir(modelData)
                }
            }
            Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
