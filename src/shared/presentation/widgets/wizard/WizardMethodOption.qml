import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A selectable tile of the set-up wizards: an icon above a one-line label; selected, it
// takes the primary gradient.
AbstractButton {
    id: tile
    property string iconName: ""
    property string label: ""
    property bool selected: false

    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    implicitHeight: 76
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checked: selected
    Keys.onReturnPressed: clicked()
    Keys.onSpacePressed: clicked()

    background: Rectangle {
        radius: 16
        color: tile.selected ? "transparent" : tile.theme.scheme.surface
        border.width: tile.selected ? 0 : 2
        border.color: tile.visualFocus ? tile.theme.scheme.primary : tile.theme.scheme.surfaceContainerHighest
        gradient: tile.selected ? primaryGradient : null
        Behavior on color { ColorAnimation { duration: 250 } }
        Gradient {
            id: primaryGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: tile.theme.scheme.primary }
            GradientStop { position: 1; color: Qt.darker(tile.theme.scheme.primary, 1.25) }
        }
    }
    contentItem: ColumnLayout {
        spacing: 6
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: tile.iconName
            size: 24
            color: tile.selected ? tile.theme.scheme.onPrimary : tile.theme.scheme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: tile.label
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: tile.selected ? tile.theme.scheme.onPrimary : tile.theme.scheme.onSurface
        }
    }
}
