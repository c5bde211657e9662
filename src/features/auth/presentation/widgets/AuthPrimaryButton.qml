import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The full-width main button of an account form; while loading it shows a small progress
// ring instead of its text.
AbstractButton {
    id: button
    property bool loading: false
    readonly property var theme: App.theme.current

    implicitHeight: 52
    hoverEnabled: true

    contentItem: Item {
        Text {
            anchors.centerIn: parent
            width: parent.width
            visible: !button.loading
            text: button.text
            color: button.enabled ? button.theme.scheme.onPrimary : button.theme.scheme.onSurfaceVariant
            font.pixelSize: 16
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        BusyIndicator {
            objectName: "progressRing"
            anchors.centerIn: parent
            width: 26
            height: 26
            running: button.loading
            visible: button.loading
            palette.dark: button.theme.scheme.onPrimary
        }
    }
    background: Rectangle {
        radius: 14
        color: button.enabled || button.loading ? button.theme.scheme.primary : button.theme.scheme.surfaceContainerHighest
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.theme.scheme.onPrimary
            opacity: button.down ? 0.14 : button.hovered ? 0.08 : 0
        }
        FocusRing { control: button; controlRadius: 14 }
    }
}
