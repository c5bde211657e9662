import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The guided tour over the window: a shade with a window on the current target, the target's
// title and text beside it, and a skip control. A tap or Enter moves on; Escape skips.
Item {
    id: overlay
    objectName: "coachMarkOverlay"
    property var tour: null
    property var targets: []
    property string skipLabel
    property int index: 0

    readonly property var theme: ThemeScope.theme
    readonly property var current: targets.length > index ? targets[index] : null
    readonly property var targetItem: current ? current.target : null
    readonly property rect hole: targetItem ? targetItem.mapToItem(overlay, 0, 0, targetItem.width, targetItem.height)
                                            : Qt.rect(0, 0, 0, 0)
    readonly property color shade: Qt.rgba(theme.scheme.primary.r, theme.scheme.primary.g, theme.scheme.primary.b, 0.9)
    /** The writing on the brand shade: near-black, as white on the brand cyan does not read. */
    readonly property color ink: App.theme.readableOn(theme.scheme.primary)

    anchors.fill: parent
    z: 10000
    focus: true
    Component.onCompleted: forceActiveFocus()

    function next() {
        if (index + 1 < targets.length)
            index += 1
        else if (tour)
            tour.finish()
    }

    Keys.onEscapePressed: if (tour) tour.skip()
    Keys.onReturnPressed: next()
    Keys.onEnterPressed: next()
    Keys.onSpacePressed: next()
    Keys.onRightPressed: next()

    // The shade around the hole over the target.
    Rectangle { x: 0; y: 0; width: overlay.width; height: Math.max(0, overlay.hole.y - 6); color: overlay.shade }
    Rectangle { x: 0; y: overlay.hole.y + overlay.hole.height + 6; width: overlay.width; height: Math.max(0, overlay.height - y); color: overlay.shade }
    Rectangle { x: 0; y: overlay.hole.y - 6; width: Math.max(0, overlay.hole.x - 6); height: overlay.hole.height + 12; color: overlay.shade }
    Rectangle {
        x: overlay.hole.x + overlay.hole.width + 6
        y: overlay.hole.y - 6
        width: Math.max(0, overlay.width - x)
        height: overlay.hole.height + 12
        color: overlay.shade
    }
    Rectangle {
        objectName: "coachMarkHole"
        x: overlay.hole.x - 6
        y: overlay.hole.y - 6
        width: overlay.hole.width + 12
        height: overlay.hole.height + 12
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: overlay.ink
    }

    MouseArea {
        anchors.fill: parent
        onClicked: overlay.next()
    }

    ColumnLayout {
        id: content
        objectName: "coachMarkContent"
        readonly property bool above: overlay.current && overlay.current.align === "top"
        x: 20
        width: Math.min(overlay.width - 40, 420)
        y: above ? Math.max(20, overlay.hole.y - 26 - implicitHeight)
                 : Math.min(overlay.height - 20 - implicitHeight, overlay.hole.y + overlay.hole.height + 26)
        spacing: 6
        Label {
            objectName: "coachMarkTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: overlay.current ? overlay.current.title || "" : ""
            color: overlay.ink
            font.pixelSize: 17
            font.bold: true
        }
        Label {
            objectName: "coachMarkBody"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            lineHeight: 1.4
            text: overlay.current ? overlay.current.body || "" : ""
            color: overlay.ink
            font.pixelSize: 15
        }
    }

    FlatTextButton {
        objectName: "coachMarkSkip"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: overlay.skipLabel
        labelColor: overlay.ink
        onClicked: if (overlay.tour) overlay.tour.skip()
    }
}
