import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The status line above a question: the session's counters on the right and, on the left,
// free-mode pool progress or guided-mode stage and mastery.
Item {
    id: strip
    objectName: "sessionStrip"
    /** A SessionStripData. */
    property var stripData
    /** Drawn for the dark gradient of the quiz-game look. */
    property bool onDark: false

    readonly property var theme: ThemeScope.theme
    readonly property var view: SessionStripModel.build(stripData, onDark, theme)
    readonly property real labelSize: theme.textTheme.labelSmall.size > 0 ? theme.textTheme.labelSmall.size : 12

    implicitWidth: row.implicitWidth + 48
    implicitHeight: row.implicitHeight + 12 + 10

    component StripItem: RowLayout {
        property var item
        property real iconSize: 14
        property real textSize: strip.labelSize
        property int weight: Font.ExtraBold
        spacing: 3
        IconGlyph {
            visible: parent.item.icon !== ""
            name: parent.item.icon
            size: parent.iconSize
            color: parent.item.ink || parent.item.color
        }
        Label {
            // Figures keep their order in right-to-left languages.
            text: "\u200E" + parent.item.text
            font.pixelSize: parent.textSize
            font.weight: parent.weight
            color: parent.item.ink || parent.item.color
        }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 6
        anchors.bottomMargin: 4
        radius: 10
        color: strip.view.background
        border.width: 1
        border.color: strip.view.outline

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 6
            anchors.bottomMargin: 6
            spacing: 8

            RowLayout {
                objectName: "sessionStripLeft"
                visible: strip.view.hasLeft
                Layout.fillWidth: true
                spacing: 0
                Rectangle {
                    objectName: "sessionStripChip"
                    visible: strip.view.chipText !== ""
                    implicitWidth: chipRow.implicitWidth + 12
                    implicitHeight: chipRow.implicitHeight + 4
                    radius: 6
                    color: strip.view.chipBackground
                    RowLayout {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 3
                        IconGlyph { name: "school_rounded"; size: 13; color: strip.view.chipInk || strip.view.chipColor }
                        Label {
                            text: strip.view.chipText
                            font.pixelSize: strip.labelSize
                            font.weight: Font.Bold
                            color: strip.view.chipInk || strip.view.chipColor
                        }
                    }
                }
                // By count, not by the list: the strip is built anew with every answer, and a
                // list model would make every item again; this way they only take the new texts.
                Repeater {
                    model: strip.view.leftItems.length
                    RowLayout {
                        required property int index
                        readonly property var modelData: strip.view.leftItems[index]
                        readonly property bool first: index === 0 && strip.view.chipText === ""
                        Layout.leftMargin: first ? 0 : (index === strip.view.dotBefore ? 8 : 6)
                        spacing: 0
                        Rectangle {
                            objectName: "sessionStripDot"
                            visible: parent.index === strip.view.dotBefore
                            Layout.rightMargin: 8
                            implicitWidth: 3
                            implicitHeight: 3
                            radius: 1.5
                            color: Qt.rgba(strip.view.muted.r, strip.view.muted.g, strip.view.muted.b, 0.4 * strip.view.muted.a)
                        }
                        StripItem {
                            objectName: "sessionStripLeftItem"
                            item: parent.modelData
                            iconSize: 13
                            textSize: strip.theme.textTheme.labelSmall.size > 0 ? strip.theme.textTheme.labelSmall.size : 11
                            weight: Font.Bold
                        }
                    }
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                objectName: "sessionStripRight"
                spacing: 8
                Repeater {
                    model: strip.view.rightItems.length
                    StripItem {
                        required property int index
                        objectName: "sessionStripRightItem"
                        item: strip.view.rightItems[index]
                    }
                }
            }
            Item {
                visible: !strip.view.hasLeft
                Layout.fillWidth: true
            }
        }
    }
}
