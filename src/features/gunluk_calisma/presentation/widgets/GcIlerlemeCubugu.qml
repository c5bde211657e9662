import QtQuick
import Quillavar

// A thin rounded progress bar that fills from the reading start edge.
Item {
    id: bar
    property real value: 0
    property color renk: App.theme.current.scheme.primary
    property color zemin: App.theme.current.scheme.outline
    implicitHeight: 4
    implicitWidth: 120

    Rectangle {
        readonly property bool progressTrack: true
        anchors.fill: parent
        radius: height / 2
        color: bar.zemin
    }
    Rectangle {
        objectName: "dolgu"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width * Math.max(0, Math.min(1, bar.value))
        radius: height / 2
        color: bar.renk
        Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }
}
