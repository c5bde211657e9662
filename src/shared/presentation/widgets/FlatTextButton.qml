import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A text button of the dialogs and sheets: the label in a colour, a faint tint when pressed.
Button {
    id: button
    property color labelColor: ThemeScope.theme.accent
    flat: true
    leftPadding: 12
    rightPadding: 12
    contentItem: Label {
        text: button.text
        font.pixelSize: 14
        font.weight: Font.Medium
        color: button.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {
        implicitHeight: 40
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: button.labelColor
            opacity: button.down ? 0.12 : (button.hovered || button.visualFocus) ? 0.08 : 0
        }
        FocusRing { control: button; controlRadius: 20; ringColor: button.labelColor }
    }
}
