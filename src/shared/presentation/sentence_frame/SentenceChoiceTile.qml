import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A role card or tense chip of the sentence exercises' wizards: filled with the primary gradient
// when selected (with an optional check badge), a primary border and a "recommended" caption
// when recommended, otherwise the surface colour with a soft border.
AbstractButton {
    id: tile
    property string label
    property bool selected: false
    property bool recommended: false
    property bool checkBadge: false
    /** Drawn faded when it only shows a choice that it cannot change. */
    property bool faded: false

    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: Math.max(48, content.implicitHeight + 20)
    opacity: faded ? 0.5 : 1
    Behavior on opacity { NumberAnimation { duration: 250 } }
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: label
    Keys.onReturnPressed: clicked()

    background: Item {
        Rectangle {
            visible: tile.selected && tile.checkBadge
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            radius: 12
            color: Qt.rgba(tile.theme.scheme.primary.r, tile.theme.scheme.primary.g, tile.theme.scheme.primary.b, 0.2)
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: tile.theme.scheme.surface
            gradient: tile.selected ? sel : null
            border.width: tile.visualFocus ? 2 : tile.selected ? 0 : 2
            border.color: tile.visualFocus || tile.recommended ? tile.theme.accent : tile.theme.scheme.surfaceContainerHighest
            Gradient {
                id: sel
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: tile.theme.scheme.primary }
                GradientStop { position: 1; color: WizardCardStyles.primaryGradientEnd(tile.theme) }
            }
        }
        WizardCheckBadge {
            visible: tile.checkBadge
            selected: tile.selected
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
        }
    }
    contentItem: ColumnLayout {
        id: content
        spacing: 2
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: tile.label
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 13
            color: tile.selected ? tile.theme.scheme.onPrimary : tile.theme.scheme.onSurface
        }
        Label {
            objectName: "tileRecommended"
            visible: tile.recommended
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t ? L10n.t.sentenceTypeRecommendedBadge : "önerilen"
            font.pixelSize: 10
            color: tile.theme.accent
        }
    }
}
