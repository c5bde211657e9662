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

    // The wizard cards' face: selected, the primary gradient with its soft shadow; otherwise the
    // surface with a 2-pixel border.
    background: WizardCardBackground {
        objectName: "wizardMethodFace"
        implicitHeight: 76
        radius: 16
        selected: tile.selected
        focused: tile.visualFocus
        shadowOpacity: 0.20
        checkBadge: false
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
