import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Step headers as the wizards' first steps show them: short and long titles, wide and narrow.
RoutePage {
    objectName: "wizardHeaderPage"
    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 24
        Repeater {
            model: [
                { w: 420, t: "Seviye seç", d: "Hangi seviyedeki kelimeleri öğrenmek istiyorsun?" },
                { w: 220, t: "Kelime türlerini ve seviyeleri seç", d: "Birden fazla seçebilirsin; sonra ayarları değiştirebilirsin." },
                { w: 160, t: "Ayarları düzenle", d: "Oturumu kendine göre ayarla." }
            ]
            ColumnLayout {
                required property var modelData
                required property int index
                objectName: "headerBox_" + index
                width: modelData.w
                WizardStepHeader {
                    iconName: "stairs"
                    title: parent.modelData.t
                    description: parent.modelData.d
                }
            }
        }
    }
}
