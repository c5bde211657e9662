import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The smart-choice panel for each reason, chosen by a chip.
ColumnLayout {
    id: demo
    objectName: "akilliSecimPanelDemo"
    property string neden: "guclendirme"
    DemoSection {
        ColumnLayout {
            width: parent.width
            spacing: 12
            AkilliSecimPanel { Layout.fillWidth: true; currentReason: demo.neden }
            Flow {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: ["guclendirme", "gelisim", "odaklan", "yeni"]
                    WizardLevelChip {
                        required property string modelData
                        objectName: "demoReason_" + modelData
                        label: modelData
                        iconName: "lightbulb_outline"
                        selected: demo.neden === modelData
                        tapAction: function() { demo.neden = modelData }
                    }
                }
            }
        }
    }
}
