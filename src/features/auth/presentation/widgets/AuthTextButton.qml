import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A text button of the account forms, in the primary colour.
AbstractButton {
    id: button
    readonly property var theme: App.theme.current
    property color textColor: theme.accent

    implicitWidth: Math.max(48, label.implicitWidth + 24)
    implicitHeight: 40
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5

    contentItem: Text {
        id: label
        text: button.text
        color: button.textColor
        font.pixelSize: 14
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: button.textColor
            opacity: button.down ? 0.14 : button.hovered ? 0.08 : 0
        }
        FocusRing { control: button; controlRadius: 20 }
    }
}
