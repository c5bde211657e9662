import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A row of a wizard's settings card: an icon, a title over a subtitle, and a switch.
SwitchListRow {
    id: row
    property string iconName: ""
    // The room for the icon at the row's start: the left side, or the right one where the layout
    // is mirrored (padding does not mirror by itself, the icon's anchor does).
    leftPadding: mirrored ? 0 : 28
    rightPadding: mirrored ? 28 : 0
    IconGlyph {
        objectName: row.objectName + "Icon"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        name: row.iconName
        size: 20
        color: row.theme.scheme.onSurfaceVariant
    }
}
