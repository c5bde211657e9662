import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A filled button in the primary colour with an optional leading Material icon.
AbstractButton {
    id: button
    property string ikon: ""
    /** The icon points the way (a forward arrow): drawn mirrored where the layout is. */
    property bool ikonFlipInRtl: false
    property color renk: theme.scheme.primary
    property color yaziRengi: theme.scheme.onPrimary
    readonly property var theme: App.theme.current

    implicitHeight: 48
    implicitWidth: Math.max(120, row.implicitWidth + 40)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 8
            IconGlyph {
                visible: button.ikon !== ""
                name: button.ikon
                flipInRtl: button.ikonFlipInRtl
                size: 20
                color: button.enabled ? button.yaziRengi : button.theme.scheme.onSurfaceVariant
            }
            Text {
                text: button.text
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: button.enabled ? button.yaziRengi : button.theme.scheme.onSurfaceVariant
            }
        }
    }
    background: Rectangle {
        radius: 24
        color: button.enabled ? button.renk : button.theme.scheme.surfaceContainerHighest
        border.width: button.visualFocus ? 2 : 0
        border.color: button.theme.scheme.onSurface
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.yaziRengi
            opacity: !button.enabled ? 0 : button.down ? 0.14 : button.hovered ? 0.08 : 0
        }
    }
}
