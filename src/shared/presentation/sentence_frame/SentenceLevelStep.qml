import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The level step of the sentence exercises' wizards: a header and three captioned groups of two
// level chips; the exercise says which levels are selected and what a tap does.
ColumnLayout {
    id: step
    objectName: "level"
    property string title
    property string description
    property var selectedLevels: []
    signal levelTapped(string level)

    readonly property var theme: ThemeScope.theme
    function t(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }
    spacing: 8

    WizardStepHeader {
        iconName: "stairs"
        title: step.title
        description: step.description
    }
    Repeater {
        model: [
            { caption: step.t("satzgliedPresetBaslangic", "Beginner"), levels: ["A1", "A2"] },
            { caption: step.t("satzgliedPresetOrta", "Intermediate"), levels: ["B1", "B2"] },
            { caption: step.t("satzgliedPresetIleri", "Advanced"), levels: ["C1", "C2"] }
        ]
        ColumnLayout {
            id: group
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 6
            Label {
                text: group.modelData.caption.toUpperCase()
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: SharedViewRules.letterSpacing(text, 0.8)
                color: step.theme.scheme.onSurfaceVariant
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: group.modelData.levels
                    WizardLevelChip {
                        required property string modelData
                        objectName: "level_" + modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: modelData
                        levelGroup: group.index
                        selected: step.selectedLevels.indexOf(modelData) >= 0
                        tapAction: () => step.levelTapped(modelData)
                    }
                }
            }
        }
    }
}
