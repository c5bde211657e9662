import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A card with an animated ring for an accuracy, its value written in the ring, and a title
// and caption under it. The colour follows the accuracy unless one is given.
ElevatedCard {
    id: card
    property real accuracy: 0
    property string valueText
    property var valueCaption: undefined
    property string title
    property string subtitle
    property var color: undefined

    readonly property real clamped: Math.max(0, Math.min(1, accuracy))
    readonly property color cardColor: color !== undefined && color !== null ? color
                                                                            : StatCards.accuracyColor(theme, clamped)
    /** The value the ring shows now. */
    property real shown: 0
    readonly property real side: StatCards.ringSide(width)

    implicitWidth: 160
    implicitHeight: column.implicitHeight + 24

    NumberAnimation {
        id: run
        target: card
        property: "shown"
        duration: 1200
        easing.type: Easing.OutCubic
    }
    function runTo(to) {
        run.stop()
        run.from = card.shown
        run.to = to
        run.start()
    }
    onClampedChanged: runTo(clamped)
    Component.onCompleted: runTo(clamped)

    ColumnLayout {
        id: column
        x: 8
        y: 12
        width: card.width - 16
        spacing: 0
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: card.side
            implicitHeight: card.side
            ProgressRing {
                objectName: card.objectName + "Ring"
                anchors.fill: parent
                value: card.shown
                strokeWidth: StatCards.ringStroke(card.width)
                trackColor: card.theme.scheme.outline
                arcColor: card.theme.scheme.primary
            }
            ColumnLayout {
                anchors.centerIn: parent
                width: card.side - 2 * StatCards.ringStroke(card.width) - 12
                spacing: 2
                Label {
                    objectName: card.objectName + "Value"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: card.valueText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    font.pixelSize: card.theme.textTheme.headlineSmall.size
                    font.weight: Font.Bold
                    color: card.theme.textTone(card.cardColor)
                }
                Label {
                    visible: card.valueCaption !== undefined && card.valueCaption !== null
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: visible ? card.valueCaption : ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: card.theme.textTheme.labelSmall.size
                    color: card.theme.scheme.onSurfaceVariant
                }
            }
        }
        Label {
            objectName: card.objectName + "Title"
            Layout.fillWidth: true
            Layout.topMargin: 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.title
            font.pixelSize: card.theme.textTheme.bodyMedium.size
            font.weight: Font.DemiBold
            color: card.theme.scheme.onSurface
        }
        Label {
            objectName: card.objectName + "Subtitle"
            Layout.fillWidth: true
            Layout.topMargin: 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: card.subtitle
            font.pixelSize: card.theme.textTheme.labelSmall.size
            color: Qt.rgba(card.theme.scheme.onSurfaceVariant.r, card.theme.scheme.onSurfaceVariant.g,
                           card.theme.scheme.onSurfaceVariant.b, 0.8)
        }
    }
}
