import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One dictionary result: the word, its type badge and the formatted translation; an exact
// match is raised and has a bar in the primary colour along its leading edge.
Item {
    id: card
    objectName: "dictionaryEntryCard"
    property var entry: ({})
    readonly property var theme: App.theme.current
    readonly property bool exact: entry.exact === true
    implicitHeight: column.implicitHeight + 28

    Rectangle {
        // The raise: a soft shadow, deeper for an exact match.
        anchors.fill: surface
        anchors.topMargin: card.exact ? 2 : 1
        anchors.bottomMargin: card.exact ? -2 : -1
        radius: 12
        color: Qt.rgba(0, 0, 0, card.exact ? 0.16 : 0.10)
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: 12
        color: card.theme.scheme.surfaceContainerLow
        clip: true
        Rectangle {
            objectName: "dictionaryExactBar"
            width: 4
            height: parent.height
            x: card.mirrored ? parent.width - width : 0
            color: card.exact ? card.theme.scheme.primary : "transparent"
        }
    }
    readonly property bool mirrored: LayoutMirroring.enabled

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 8
        RowLayout {
            spacing: 8
            Label {
                objectName: "dictionaryEntryWord"
                text: card.entry.word || ""
                font.bold: true
                font.pixelSize: card.theme.textTheme.titleMedium.size
                color: card.theme.scheme.onSurface
            }
            Rectangle {
                objectName: "dictionaryTypeBadge"
                visible: (card.entry.label || "").length > 0
                implicitWidth: badge.implicitWidth + 16
                implicitHeight: badge.implicitHeight + 6
                radius: 8
                color: card.theme.scheme.primaryContainer
                Label {
                    id: badge
                    anchors.centerIn: parent
                    text: card.entry.label || ""
                    font.pixelSize: 11
                    font.weight: 600
                    color: card.theme.scheme.onPrimaryContainer
                }
            }
            Item { Layout.fillWidth: true }
        }
        Label {
            objectName: "dictionaryEntryTranslation"
            Layout.fillWidth: true
            text: card.entry.html || ""
            textFormat: Text.StyledText
            // Set, so that it follows the layout's direction: left alone, the direction would be
            // guessed from the markup's tags and an Arabic translation would stand on the left.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            font.pixelSize: card.theme.textTheme.bodyMedium.size
            color: card.theme.scheme.onSurface
        }
    }
}
