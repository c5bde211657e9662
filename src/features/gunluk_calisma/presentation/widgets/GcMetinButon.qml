import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A text button in a given colour (by default the accent that reads well on the theme's surface).
AbstractButton {
    id: button
    property color renk: theme.dark ? theme.scheme.primary : theme.scheme.onPrimaryContainer
    readonly property var theme: App.theme.current

    implicitHeight: 40
    implicitWidth: label.implicitWidth + 32
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Text {
        id: label
        text: button.text
        color: button.renk
        font.pixelSize: 14
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 20
        color: Qt.rgba(button.renk.r, button.renk.g, button.renk.b,
                       button.down ? 0.14 : button.hovered ? 0.08 : 0)
        border.width: button.visualFocus ? 2 : 0
        border.color: button.renk
    }
}
