import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// An icon action of the lesson app bar with its tooltip.
ToolButton {
    id: action
    property string iconName
    property color iconColor: ThemeScope.theme.appBar.foreground
    property string tip
    implicitWidth: 44
    implicitHeight: 44
    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: tip
    Accessible.name: tip
    contentItem: IconGlyph { name: action.iconName; size: 24; color: action.iconColor }
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 22
            color: ThemeScope.theme.appBar.foreground
            opacity: action.down ? 0.12 : (action.hovered || action.visualFocus) ? 0.08 : 0
        }
        FocusRing { control: action; controlRadius: 22; gap: -4; ringColor: ThemeScope.theme.appBar.foreground }
    }
}
