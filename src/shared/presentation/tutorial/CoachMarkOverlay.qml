import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import Quillavar

// The guided tour over the window: a shade with a cut-out around the current target, the
// target's title and text beside it, and a skip control. A tap, Enter, Space or the forward
// arrow moves on; Escape (as Back, handled by the window) skips.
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
    // Where the target is now, kept by the tour as the target moves (the page sliding in, the
    // window resized).
    readonly property var cutOut: CoachMarkHelper.hole(tour ? tour.targetRect : Qt.rect(0, 0, 0, 0),
                                                       current ? current.shape === "circle" : false)
    onTargetItemChanged: if (tour) tour.follow(targetItem)
    Component.onCompleted: if (tour) tour.follow(targetItem)
    readonly property rect hole: cutOut.rect
    readonly property real holeRadius: cutOut.radius
    readonly property color shade: Qt.rgba(theme.scheme.primary.r, theme.scheme.primary.g, theme.scheme.primary.b, 0.9)
    /** The writing on the brand shade: near-black, as white on the brand cyan does not read. */
    readonly property color ink: App.theme.readableOn(theme.scheme.primary)

    anchors.fill: parent
    z: 10000
    focus: true
    // Over the window's content, outside the pages: it reads the way the interface does itself.
    LayoutMirroring.enabled: App.locale.rightToLeft
    LayoutMirroring.childrenInherit: true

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
    // The keyboard stays in the tour: Tab goes nowhere behind the shade.
    Keys.onTabPressed: {}
    Keys.onBacktabPressed: {}

    // The shade with the cut-out around the target.
    Shape {
        anchors.fill: parent
        ShapePath {
            fillRule: ShapePath.OddEvenFill
            strokeWidth: -1
            fillColor: overlay.shade
            PathSvg {
                readonly property rect h: overlay.hole
                readonly property real r: overlay.holeRadius
                path: {
                    const outer = "M0,0 H" + overlay.width + " V" + overlay.height + " H0 Z "
                    if (h.width <= 0)
                        return outer
                    return outer + "M" + (h.x + r) + "," + h.y + " H" + (h.x + h.width - r)
                         + " A" + r + "," + r + " 0 0 1 " + (h.x + h.width) + "," + (h.y + r)
                         + " V" + (h.y + h.height - r) + " A" + r + "," + r + " 0 0 1 " + (h.x + h.width - r) + "," + (h.y + h.height)
                         + " H" + (h.x + r) + " A" + r + "," + r + " 0 0 1 " + h.x + "," + (h.y + h.height - r)
                         + " V" + (h.y + r) + " A" + r + "," + r + " 0 0 1 " + (h.x + r) + "," + h.y + " Z"
                }
            }
        }
    }
    Rectangle {
        objectName: "coachMarkHole"
        x: overlay.hole.x
        y: overlay.hole.y
        width: overlay.hole.width
        height: overlay.hole.height
        radius: overlay.holeRadius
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
        // Beside the cut-out and clear of the page's controls, from the reading start: the left in
        // left-to-right languages, the right in right-to-left ones.
        readonly property point place: CoachMarkHelper.textPlace(overlay.hole, Qt.size(width, implicitHeight),
                                                                 Qt.size(overlay.width, overlay.height), above,
                                                                 overlay.tour ? overlay.tour.controls : [],
                                                                 overlay.LayoutMirroring.enabled)
        x: place.x
        width: Math.min(overlay.width - 40, 420)
        y: place.y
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
        focusPolicy: Qt.NoFocus
        onClicked: if (overlay.tour) overlay.tour.skip()
    }
}
