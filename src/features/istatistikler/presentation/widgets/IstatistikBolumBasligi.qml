import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The heading of a dashboard section: an icon and a bold title.
RowLayout {
    id: heading
    property string iconName
    property color iconColor
    property string text
    readonly property var theme: App.theme.current
    spacing: 8
    IconGlyph { name: heading.iconName; size: 22; color: heading.iconColor }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: heading.text
        wrapMode: Text.Wrap
        font.pixelSize: heading.theme.textTheme.titleMedium.size
        font.weight: Font.Bold
        color: heading.theme.scheme.onSurface
    }
}
