import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The wizard's word-level step: three groups of two level chips.
ColumnLayout {
    id: step
    objectName: "wordLevel"
    property KelimeOgrenmeV2Provider provider: null
    readonly property var theme: ThemeScope.theme
    spacing: 8

    WizardStepHeader {
        iconName: "stairs"
        title: L10n.t ? L10n.t.selectLevel : "Select Level"
        description: L10n.t ? L10n.t.selectLevelDesc : "What level of words do you want to learn?"
    }
    Repeater {
        model: [
            { caption: V2Metin.t(L10n.t, "satzgliedPresetBaslangic", "Beginner"), levels: ["A1", "A2"] },
            { caption: V2Metin.t(L10n.t, "satzgliedPresetOrta", "Intermediate"), levels: ["B1", "B2"] },
            { caption: V2Metin.t(L10n.t, "satzgliedPresetIleri", "Advanced"), levels: ["C1", "C2"] }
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
                        selected: step.provider ? step.provider.seciliKelimeSeviyeleri.indexOf(modelData) >= 0 : false
                        tapAction: () => step.provider.toggleSeviye(modelData)
                    }
                }
            }
        }
    }
}
