import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The tense wizard's difficulty-profile step: four preset cards and the tense panel, whose chips
// can be tapped only under free choice.
ColumnLayout {
    id: step
    objectName: "profile"
    property var wizard: null
    readonly property var theme: ThemeScope.theme
    readonly property bool serbest: wizard !== null && wizard.preset === "serbest"
    readonly property var tempuslar: wizard ? wizard.seciliTempuslar : []
    function tx(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }
    spacing: 12

    // Opens with free choice and follows each change of it; between changes the learner decides.
    property bool expanded: false
    Component.onCompleted: expanded = serbest
    onSerbestChanged: expanded = serbest

    WizardStepHeader {
        iconName: "filter_list_rounded"
        title: step.tx("tempusSelectDifficulty", "Zorluk Profili")
        description: step.tx("tempusSelectDifficultyDesc", "Bir preset seç — tempus havuzu otomatik belirlenir. Serbest'i seçerek elle düzenleyebilirsin.")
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
                    selected: step.wizard !== null && step.wizard.preset === modelData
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
            objectName: "tensePanelHeader"
            Layout.fillWidth: true
            onClicked: step.expanded = !step.expanded
            Keys.onReturnPressed: clicked()
            background: Rectangle { radius: 10; color: header.visualFocus || header.hovered ? step.theme.scheme.surfaceContainerHighest : "transparent" }
            contentItem: RowLayout {
                spacing: 10
                IconGlyph { name: step.expanded ? "expand_more" : "chevron_right"; flipInRtl: !step.expanded; size: 22; color: step.theme.scheme.onSurfaceVariant }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "tensePanelTitle"
                        Layout.fillWidth: true
                        text: step.serbest ? step.tx("tempusCustomTenses", "Tempusları Elle Seç") : step.tx("sentenceTypeTense", "Tempus (Zaman)")
                        font.bold: true
                        color: step.theme.scheme.onSurface
                    }
                    Label {
                        visible: step.serbest
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: step.tx("tempusCustomTensesDesc", "Serbest modda hangi tempusları çalışacağını sen belirlersin.")
                        font.pixelSize: 12
                        color: step.theme.scheme.onSurfaceVariant
                    }
                }
                Rectangle {
                    objectName: "tenseCountBadge"
                    visible: step.serbest && step.tempuslar.length > 0
                    radius: 10
                    color: step.theme.scheme.primaryContainer
                    implicitWidth: countLabel.implicitWidth + 14
                    implicitHeight: countLabel.implicitHeight + 4
                    Label { id: countLabel; anchors.centerIn: parent; text: step.tempuslar.length; font.bold: true; color: step.theme.scheme.onPrimaryContainer }
                }
            }
        }
        GridLayout {
            objectName: "tensePanel"
            visible: step.expanded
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
                    enabled: step.serbest
                    faded: !step.serbest && !chosen
                    recommended: !step.serbest && !chosen && step.wizard !== null && step.wizard.seviyeTempuslari.indexOf(modelData) >= 0
                    onClicked: if (step.wizard) step.wizard.tempusDegistir(modelData)
                }
            }
            Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
