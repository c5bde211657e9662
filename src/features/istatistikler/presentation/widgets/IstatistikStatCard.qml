import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// An activity card: an icon (or, for the accuracy card, a ring), a whole-number value and a label.
ElevatedCard {
    id: card
    property string iconName
    property string valueText
    property string label
    property color accent
    /** The accuracy card shows a ring filled to this value instead of the icon; < 0: the icon. */
    property real ring: -1

    implicitHeight: Math.max(124, column.implicitHeight + 24)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: card.width - 16
        spacing: 6
        IconGlyph {
            visible: card.ring < 0
            Layout.alignment: Qt.AlignHCenter
            name: card.iconName
            size: 28
            color: App.theme.readableTone(card.accent, card.theme.card.color)
        }
        ProgressRing {
            visible: card.ring >= 0
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 36
            implicitHeight: 36
            value: Math.max(0, card.ring)
            strokeWidth: 5
            trackColor: card.theme.scheme.outline
            arcColor: card.accent
        }
        Label {
            objectName: card.objectName + "Deger"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.valueText
            font.pixelSize: card.theme.textTheme.headlineSmall.size
            font.weight: Font.Bold
            color: card.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.label
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: card.theme.textTheme.bodySmall.size
            color: card.theme.scheme.onSurfaceVariant
        }
    }
}
