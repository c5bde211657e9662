import QtQuick
import QtQuick.Controls.Basic

ApplicationWindow {
    width: 1100
    height: 760
    visible: true
    title: "Bare Qt Quick window"

    Label {
        anchors.centerIn: parent
        text: "Quillavar"
        font.pixelSize: 38
    }
}
