import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Shapes
import Quillavar

// The first-use tutorial of the question view: the steps whose anchors are on screen, one
// after the other, each highlighted in a primary-coloured shade with its title and text.
// Finishing or skipping marks the tutorial as shown.
Item {
    id: overlay
    objectName: "v2CoachMarks"
    visible: index >= 0
    z: 100

    property KelimeOgrenmeV2Provider provider: null
    /** [{id, target, circle, above, title, body}] */
    property var steps: []
    property var active: []
    property int index: -1

    readonly property var theme: ThemeScope.theme
    /** The writing on the brand shade: near-black, as white on the brand cyan does not read. */
    readonly property color ink: App.theme.readableOn(theme.scheme.primary)
    readonly property var step: index >= 0 && index < active.length ? active[index] : null
    readonly property rect hole: {
        if (!step || !step.target)
            return Qt.rect(0, 0, 0, 0)
        const p = step.target.mapToItem(overlay, 0, 0)
        const pad = 6
        return Qt.rect(p.x - pad, p.y - pad, step.target.width + 2 * pad, step.target.height + 2 * pad)
    }

    /** Offers the tutorial: automatic only while it was never shown; manual always. */
    function offer(automatic) {
        if (automatic && provider && provider.coachMarkGosterildi)
            return
        const list = []
        for (const s of steps) {
            if (s.target && s.target.visible && s.target.width > 0)
                list.push(s)
        }
        if (list.length === 0)
            return
        active = list
        index = 0
        forceActiveFocus()
    }
    function finish() {
        index = -1
        if (provider)
            provider.markCoachMarkGosterildi()
    }
    function next() {
        if (index + 1 < active.length)
            index++
        else
            finish()
    }

    Keys.onEscapePressed: finish()
    Keys.onReturnPressed: next()
    Keys.onSpacePressed: next()

    Shape {
        anchors.fill: parent
        ShapePath {
            fillRule: ShapePath.OddEvenFill
            strokeWidth: -1
            fillColor: Qt.rgba(overlay.theme.scheme.primary.r, overlay.theme.scheme.primary.g, overlay.theme.scheme.primary.b, 0.9)
            PathSvg {
                readonly property rect h: overlay.hole
                readonly property bool c: overlay.step ? overlay.step.circle : false
                readonly property real r: c ? Math.max(h.width, h.height) / 2 : 12
                path: {
                    const outer = "M0,0 H" + overlay.width + " V" + overlay.height + " H0 Z "
                    if (h.width <= 0)
                        return outer
                    if (c) {
                        const cx = h.x + h.width / 2, cy = h.y + h.height / 2
                        return outer + "M" + (cx - r) + "," + cy + " a" + r + "," + r + " 0 1,0 " + (2 * r) + ",0 a" + r + "," + r + " 0 1,0 " + (-2 * r) + ",0 Z"
                    }
                    return outer + "M" + (h.x + r) + "," + h.y + " H" + (h.x + h.width - r)
                         + " A" + r + "," + r + " 0 0 1 " + (h.x + h.width) + "," + (h.y + r)
                         + " V" + (h.y + h.height - r) + " A" + r + "," + r + " 0 0 1 " + (h.x + h.width - r) + "," + (h.y + h.height)
                         + " H" + (h.x + r) + " A" + r + "," + r + " 0 0 1 " + h.x + "," + (h.y + h.height - r)
                         + " V" + (h.y + r) + " A" + r + "," + r + " 0 0 1 " + (h.x + r) + "," + h.y + " Z"
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: overlay.next()
    }
    ColumnLayout {
        objectName: "v2CoachText"
        x: 28
        width: overlay.width - 56
        y: overlay.step && overlay.step.above ? Math.max(20, overlay.hole.y - implicitHeight - 16)
                                               : Math.min(overlay.height - implicitHeight - 70, overlay.hole.y + overlay.hole.height + 16)
        spacing: 6
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: overlay.step ? overlay.step.title : ""
            font.pixelSize: 17
            font.bold: true
            color: overlay.ink
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: overlay.step ? overlay.step.body : ""
            font.pixelSize: 15
            lineHeight: 1.4
            color: overlay.ink
        }
    }
    Button {
        objectName: "v2CoachSkip"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: L10n.t ? L10n.t.onbSkip : "Skip"
        onClicked: overlay.finish()
        contentItem: Label { text: parent.text; color: overlay.ink; font.bold: true; verticalAlignment: Text.AlignVCenter }
        background: Rectangle { color: "transparent"; border.color: overlay.ink; border.width: 1; radius: 16; implicitHeight: 36; implicitWidth: 80 }
    }
}
