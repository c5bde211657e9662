import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A row of a wizard's settings card: an icon, a title over a subtitle, and a switch.
SwitchListRow {
    id: row
    property string iconName: ""
    leftPadding: 28
    IconGlyph {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        name: row.iconName
        size: 20
        color: row.theme.scheme.onSurfaceVariant
    }
}
