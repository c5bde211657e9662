import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One counter of the session: icon, value and label in the card's colour (primary by default).
ElevatedCard {
    id: card
    property string icon
    property string label
    property string value
    property color accent: theme.accent
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 24
    implicitWidth: 96

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: parent.width - 12
        spacing: 2
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: card.icon
            size: 28
            color: App.theme.readableTone(card.accent, card.theme.card.color)
        }
        Label {
            objectName: card.objectName + "Value"
            Layout.alignment: Qt.AlignHCenter
            text: card.value
            font.pixelSize: card.theme.textTheme.headlineSmall.size
            font.weight: Font.Bold
            color: App.theme.readableTone(card.accent, card.theme.card.color)
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.label
            wrapMode: Text.Wrap
            font.pixelSize: card.theme.textTheme.bodySmall.size
            color: card.theme.scheme.onSurfaceVariant
        }
    }
}
