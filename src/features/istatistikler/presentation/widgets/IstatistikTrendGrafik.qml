import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The weekly trend: a legend, one stacked bar per week (new words green above the questions)
// on a 120-unit area, and the week's first day under each bar. Weeks run left to right.
ColumnLayout {
    id: chart
    /** The controller's trend bars. */
    property var bars: []
    readonly property var theme: App.theme.current
    readonly property color questionColor: theme.scheme.primary
    readonly property color newColor: "#4CAF50"
    readonly property real barWidth: bars.length > 0 ? (width - 4 * (bars.length - 1)) / bars.length : 0
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    spacing: 8

    component Legend: RowLayout {
        property color dot
        property string text
        spacing: 6
        Rectangle { implicitWidth: 10; implicitHeight: 10; radius: 5; color: parent.dot }
        Label {
            text: parent.text
            font.pixelSize: chart.theme.textTheme.bodySmall.size
            color: chart.theme.scheme.onSurfaceVariant
        }
    }

    RowLayout {
        spacing: 16
        Legend { dot: chart.questionColor; text: L10n.t ? L10n.t.questionsSolved : "Soru" }
        Legend { dot: chart.newColor; text: L10n.t ? L10n.t.newMastered : "Yeni Master" }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 120
        Repeater {
            model: chart.bars
            Item {
                id: bar
                required property var modelData
                required property int index
                readonly property real total: modelData.yesil + modelData.mavi + modelData.bos
                objectName: "trendCubuk_" + index
                x: index * (chart.barWidth + 4)
                width: chart.barWidth
                height: 120 * modelData.oran
                anchors.bottom: parent.bottom

                Rectangle {
                    id: green
                    visible: bar.modelData.yesil > 0
                    width: parent.width
                    height: parent.height * bar.modelData.yesil / bar.total
                    radius: 4
                    color: chart.newColor
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Math.min(4, parent.height); color: parent.color }
                }
                Rectangle {
                    visible: bar.modelData.mavi > 0
                    y: green.visible ? green.height : 0
                    width: parent.width
                    height: parent.height * bar.modelData.mavi / bar.total
                    radius: green.visible ? 0 : 4
                    color: chart.questionColor
                    Rectangle {
                        visible: !green.visible
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Math.min(4, parent.height)
                        color: parent.color
                    }
                }
                HoverHandler { id: hover }
                ToolTip.visible: hover.hovered
                ToolTip.delay: 300
                ToolTip.text: modelData.ipucu
            }
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 16
        Repeater {
            model: chart.bars
            Label {
                required property var modelData
                required property int index
                x: index * (chart.barWidth + 4)
                width: chart.barWidth
                horizontalAlignment: Text.AlignHCenter
                text: modelData.etiket
                font.pixelSize: 10
                color: chart.theme.scheme.onSurfaceVariant
            }
        }
    }
}
