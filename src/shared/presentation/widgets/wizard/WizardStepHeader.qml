import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The head of a set-up wizard step: an icon and a title, and under them a description.
ColumnLayout {
    id: header
    property string iconName: ""
    property string title: ""
    property string description: ""
    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    spacing: 4
    RowLayout {
        spacing: 8
        IconGlyph { name: header.iconName; size: 20; color: header.theme.scheme.primary }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: header.title
            font.pixelSize: 18
            font.bold: true
            font.letterSpacing: -0.3
            color: header.theme.scheme.onSurface
        }
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: header.description
        font.pixelSize: 12
        lineHeight: 1.4
        color: header.theme.scheme.onSurfaceVariant
    }
}
