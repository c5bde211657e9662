import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The round speaker button with two pulsing rings half a period apart: each ring grows from the
// disc's size to 1.4 times and fades out over 2 s, for as long as the button is shown. A tap runs
// the tap action.
Item {
    id: root
    property var tapAction: null
    property real size: 110
    property color color: ThemeScope.theme.scheme.primary
    property string accessibleName: ""
    // The pulse's phase, 0 to 1; the second ring runs half a period behind the first.
    property real phase: 0
    readonly property real phaseTwo: (phase + 0.5) % 1
    readonly property bool animating: pulse.running

    implicitWidth: 150
    implicitHeight: 150

    NumberAnimation on phase {
        id: pulse
        from: 0
        to: 1
        duration: 2000
        loops: Animation.Infinite
        running: root.visible
    }

    Rectangle {
        objectName: "pulseRingOne"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: width / 2
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.25)
        scale: 1 + 0.4 * root.phase
        opacity: 1 - root.phase
    }
    Rectangle {
        objectName: "pulseRingTwo"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: width / 2
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.2)
        scale: 1 + 0.4 * root.phaseTwo
        opacity: 1 - root.phaseTwo
    }

    AbstractButton {
        id: button
        objectName: "pulseButton"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        Accessible.role: Accessible.Button
        Accessible.name: root.accessibleName
        onClicked: if (typeof root.tapAction === "function") root.tapAction()
        Keys.onReturnPressed: clicked()

        background: Item {
            // The shadow: the colour at 40 %, 4 below, a little wider than the disc.
            Rectangle {
                x: -2
                y: 2
                width: parent.width + 4
                height: parent.height + 4
                radius: width / 2
                color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.16)
            }
            Rectangle {
                y: 4
                width: parent.width
                height: parent.height
                radius: width / 2
                color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.24)
            }
            // The disc: a diagonal gradient from the colour to the colour at 80 %.
            Canvas {
                id: disc
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const g = ctx.createLinearGradient(0, 0, width, height)
                    g.addColorStop(0, root.color)
                    g.addColorStop(1, Qt.rgba(root.color.r, root.color.g, root.color.b, 0.8))
                    ctx.fillStyle = g
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI)
                    ctx.fill()
                }
                Connections {
                    target: root
                    function onColorChanged() { disc.requestPaint() }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: button.visualFocus ? 3 : 0
                border.color: ThemeScope.theme.scheme.onSurface
            }
        }
        contentItem: Item {
            IconGlyph { anchors.centerIn: parent; name: "volume_up"; size: 54; color: App.theme.readableOn(root.color) }
        }
    }
}
