import QtQuick
import QtQuick.Controls.Basic

// A sheet of plain content, taller than a low window, its last line at the end of its column.
Item {
    objectName: "tallSheet"
    property var request: null
    implicitWidth: 400
    implicitHeight: lines.implicitHeight
    Column {
        id: lines
        width: parent.width
        Repeater {
            model: 40
            Label { text: "Line " + index; height: 35 }
        }
        Label {
            objectName: "tallSheetEnd"
            text: "End"
        }
    }
}
