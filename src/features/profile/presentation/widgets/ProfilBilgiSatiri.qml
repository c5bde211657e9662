import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One piece of the profile in view mode: a small icon on a light tint, the label above the value.
RowLayout {
    id: row
    property string iconName
    property string label
    property string value
    readonly property var theme: App.theme.current
    Layout.fillWidth: true
    spacing: 12
    Rectangle {
        implicitWidth: 32
        implicitHeight: 32
        radius: 8
        color: Qt.rgba(row.theme.scheme.primary.r, row.theme.scheme.primary.g, row.theme.scheme.primary.b, 0.10)
        IconGlyph { anchors.centerIn: parent; name: row.iconName; size: 18; color: row.theme.accent }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: row.label
            font.pixelSize: 12
            color: row.theme.scheme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: row.value !== "" ? row.value : "-"
            wrapMode: Text.Wrap
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: row.theme.scheme.onSurface
        }
    }
}
