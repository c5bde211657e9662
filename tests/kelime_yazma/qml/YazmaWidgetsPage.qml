import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A test page: the answer field and the speaker button of the word-writing game, with what
// their actions received.
RoutePage {
    id: page
    objectName: "yazmaWidgetsPage"
    property var gonderilenler: []
    property int dokunmalar: 0

    ColumnLayout {
        anchors.centerIn: parent
        width: 360
        spacing: 16
        PulsatingTtsButton {
            objectName: "testPulse"
            Layout.alignment: Qt.AlignHCenter
            tapAction: function() { page.dokunmalar += 1 }
        }
        AnimatedInputField {
            objectName: "testField"
            Layout.fillWidth: true
            hintText: "Type here..."
            submitAction: function(text) { page.gonderilenler = page.gonderilenler.concat([text]) }
        }
    }
}
