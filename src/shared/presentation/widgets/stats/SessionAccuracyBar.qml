import QtQuick
import QtQuick.Layouts
import Quillavar

// The session's answers as one bar: correct, partly correct and wrong side by side,
// their widths weighted by the shares (weights from the view model; 0 hides a segment).
Item {
    id: bar
    property int correctWeight: 1
    property int partialWeight: 0
    property int wrongWeight: 0
    readonly property var theme: ThemeScope.theme
    readonly property var segments: [
        { w: correctWeight, c: theme.semantic.success },
        { w: partialWeight, c: theme.semantic.warning },
        { w: wrongWeight, c: theme.semantic.error }
    ].filter(s => s.w > 0)
    readonly property int total: segments.reduce((sum, s) => sum + s.w, 0)
    Layout.fillWidth: true
    implicitHeight: 8

    Row {
        anchors.fill: parent
        Repeater {
            model: bar.segments
            Item {
                required property var modelData
                required property int index
                width: bar.total > 0 ? bar.width * modelData.w / bar.total : 0
                height: bar.height
                // Rounded at the bar's two ends only.
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: modelData.c
                }
                Rectangle {
                    visible: index > 0
                    anchors.left: parent.left
                    width: Math.min(parent.width, bar.height / 2)
                    height: parent.height
                    color: modelData.c
                }
                Rectangle {
                    visible: index < bar.segments.length - 1
                    anchors.right: parent.right
                    width: Math.min(parent.width, bar.height / 2)
                    height: parent.height
                    color: modelData.c
                }
            }
        }
    }
}
