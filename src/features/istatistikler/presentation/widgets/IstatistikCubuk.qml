import QtQuick
import Quillavar

// A thin progress bar filled to `value` (0..1) in `fill`; the part still to go in the outline role (3:1 on every surface).
Rectangle {
    id: track
    readonly property bool progressTrack: true
    property real value: 0
    property color fill: App.theme.current.scheme.primary
    implicitHeight: 8
    radius: height / 2
    color: App.theme.current.scheme.outline
    Rectangle {
        objectName: "istatistikCubukDolgu"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width * Math.max(0, Math.min(1, track.value))
        radius: track.radius
        color: track.fill
    }
}
