import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The heading of a settings section: its icon in the primary colour, then the title in bold.
RowLayout {
    id: header
    property string iconName
    property string text
    readonly property var theme: App.theme.current
    spacing: 10
    IconGlyph {
        name: header.iconName
        size: 20
        color: header.theme.accent
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: header.text
        wrapMode: Text.Wrap
        font.pixelSize: header.theme.textTheme.titleMedium.size
        font.weight: Font.Bold
        color: header.theme.scheme.onSurface
    }
}
