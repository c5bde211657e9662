import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A small figure card of the administrator sheet: icon, value, label and a faint caption.
ElevatedCard {
    id: card
    property string label: ""
    property string value: ""
    property string caption: ""
    property color tone: ThemeScope.theme.scheme.primary
    property string iconName: ""

    radius: 12
    elevation: 2
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 20

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 2
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: card.iconName; size: 22; color: ThemeScope.theme.textTone(card.tone) }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: card.value
            font.pixelSize: ThemeScope.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: ThemeScope.theme.textTone(card.tone)
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.label
            font.pixelSize: ThemeScope.theme.textTheme.bodySmall.size
            color: ThemeScope.theme.scheme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            visible: card.caption !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.caption
            font.pixelSize: 10
            color: ThemeScope.theme.scheme.onSurfaceVariant
        }
    }
}
