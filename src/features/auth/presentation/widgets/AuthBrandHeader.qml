import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The brand title "Quillavar" in heavy large type, with the lines below it.
ColumnLayout {
    id: header
    property var lines: []
    readonly property var theme: App.theme.current
    spacing: 8

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "Quillavar"
        color: header.theme.scheme.onSurface
        font.pixelSize: header.theme.textTheme.displaySmall.size
        font.weight: Font.Black
    }
    Repeater {
        model: header.lines
        Label {
            required property string modelData
            required property int index
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: modelData
            color: index === 0 ? header.theme.scheme.onSurface : header.theme.scheme.onSurfaceVariant
            font.pixelSize: index === 0 ? 16 : 14
        }
    }
}
