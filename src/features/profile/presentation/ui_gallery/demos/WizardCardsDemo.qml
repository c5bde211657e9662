import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The wizards' word-type cards and level chips; tapping toggles a choice.
ColumnLayout {
    id: demo
    objectName: "wizardCardsDemo"
    property var galeri
    property var turler: ["NOUN", "VERB"]
    property var seviyeler: ["A2", "B1"]
    DemoSection {
        label: L10n.t ? L10n.t.galleryWizardTypes : "WizardWordTypeCard"
        Grid {
            id: kartlar
            width: parent.width
            columns: 3
            spacing: 4
            Repeater {
                model: [["NOUN", "İsim"], ["VERB", "Fiil"], ["ADJ", "Sıfat"], ["ADV", "Zarf"], ["ADP", "Edat"], ["CCONJ", "Bağlaç"]]
                WizardWordTypeCard {
                    required property var modelData
                    objectName: "demoType_" + modelData[0]
                    width: (kartlar.width - 8) / 3
                    height: width / 2.2
                    type: modelData[0]
                    label: modelData[1]
                    selected: demo.turler.indexOf(modelData[0]) >= 0
                    tapAction: function() { demo.turler = demo.galeri.degistir(demo.turler, modelData[0]) }
                }
            }
        }
    }
    DemoSection {
        label: L10n.t ? L10n.t.galleryWizardLevels : "WizardLevelChip"
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: ["A1", "A2", "B1", "B2", "C1", "C2"]
                WizardLevelChip {
                    required property string modelData
                    required property int index
                    objectName: "demoLevel_" + modelData
                    label: modelData
                    levelGroup: Math.floor(index / 2)
                    selected: demo.seviyeler.indexOf(modelData) >= 0
                    tapAction: function() { demo.seviyeler = demo.galeri.degistir(demo.seviyeler, modelData) }
                }
            }
        }
    }
}
