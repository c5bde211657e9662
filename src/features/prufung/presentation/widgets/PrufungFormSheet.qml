import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The forms of one word option: a tapped row closes the sheet with its {metin, puan}; closing it
// otherwise answers nothing.
SheetSurface {
    id: sheet
    objectName: "prufungFormSheet"
    /** Maps {metin, puan}. */
    property var formlar: []
    /** The first form takes the keyboard, so that Enter (after an answer by its number key) takes it. */
    property Item initialFocus: formlarRepeater.count > 0 ? formlarRepeater.itemAt(0) : null
    Repeater {
        id: formlarRepeater
        model: sheet.formlar
        delegate: ItemDelegate {
            id: satir
            required property var modelData
            required property int index
            objectName: "prufungForm_" + index
            Layout.fillWidth: true
            implicitHeight: 48
            text: modelData.metin
            focus: index === 0
            contentItem: Label {
                text: satir.text
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: sheet.theme.scheme.onSurface
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: sheet.request.close(satir.modelData)
        }
    }
}
