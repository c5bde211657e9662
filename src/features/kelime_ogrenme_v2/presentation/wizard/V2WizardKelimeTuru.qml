import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The wizard's word-type step: six word-type cards in three columns.
ColumnLayout {
    id: step
    objectName: "wordType"
    property KelimeOgrenmeV2Provider provider: null
    property V2WizardState wizard: null
    spacing: 12

    WizardStepHeader {
        iconName: "category"
        title: L10n.t ? L10n.t.selectWordType : "Select Word Type"
        description: L10n.t ? L10n.t.selectWordTypeDesc : "What types of words do you want to learn?"
    }
    WizardGrid {
        columns: 3
        Repeater {
            model: ["NOUN", "VERB", "ADJ", "ADV", "ADP", "CCONJ"]
            WizardWordTypeCard {
                required property string modelData
                objectName: "type_" + modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                type: modelData
                label: step.wizard ? step.wizard.turEtiketi(modelData) : modelData
                selected: step.provider ? step.provider.seciliKelimeTurleri.indexOf(modelData) >= 0 : false
                tapAction: () => step.provider.toggleKelimeTuru(modelData)
            }
        }
    }
}
