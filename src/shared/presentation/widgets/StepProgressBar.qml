import QtQuick
import Quillavar

// The step bar of the set-up wizards: (step + 1) / total, filled in the primary colour.
Item {
    id: bar
    objectName: "stepProgressBar"
    property int step: 0
    property int total: 1
    property real barHeight: 4
    /** Negative: square corners. */
    property real cornerRadius: -1

    readonly property real progress: SharedViewRules.stepProgress(step, total)
    readonly property var theme: ThemeScope.theme

    implicitWidth: 200
    implicitHeight: barHeight
    Accessible.role: Accessible.ProgressBar
    Accessible.name: (step + 1) + " / " + total

    Rectangle {
        readonly property bool progressTrack: true
        anchors.fill: parent
        radius: Math.max(bar.cornerRadius, 0)
        color: bar.theme.scheme.outline
        clip: bar.cornerRadius > 0
        Rectangle {
            objectName: "stepProgressFill"
            x: bar.LayoutMirroring.enabled ? parent.width - width : 0
            width: parent.width * bar.progress
            height: parent.height
            radius: Math.max(bar.cornerRadius, 0)
            color: bar.theme.scheme.primary
        }
    }
}
