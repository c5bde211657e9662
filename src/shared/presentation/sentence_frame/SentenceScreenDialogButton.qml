import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The filled button of the sentence screens' dialogs.
Button {
    id: button
    readonly property var theme: ThemeScope.theme
    contentItem: Label {
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.Bold
        color: button.theme.scheme.onPrimary
    }
    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 44
        radius: 22
        color: button.theme.scheme.primary
        opacity: button.down ? 0.85 : 1
        border.width: button.visualFocus ? 2 : 0
        border.color: button.theme.scheme.onSurface
    }
}
