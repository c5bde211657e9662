import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A preset card of the sentence exercises' wizards: the name (with a "recommended" badge on the
// recommended preset), the level tag and the description; the selected card is tinted.
AbstractButton {
    id: card
    property string name
    property string levelTag
    property string description
    property bool selected: false
    property bool recommended: false

    readonly property var theme: ThemeScope.theme
    readonly property color primary: theme.scheme.primary
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.fillHeight: true
    padding: 12
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
    Accessible.name: name
    Keys.onReturnPressed: clicked()

    background: Rectangle {
        radius: 14
        // The tint is laid on the card's own surface, not let through to the panel behind, so the
        // brand-coloured name on it reads as on any brand tint.
        color: card.selected ? Qt.tint(card.theme.scheme.surface, Qt.rgba(card.primary.r, card.primary.g, card.primary.b, 0.10))
                             : card.theme.scheme.surface
        border.width: card.visualFocus ? 2 : card.selected ? 1.6 : 1
        border.color: card.selected || card.visualFocus ? card.theme.accent : card.theme.scheme.outline
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                Layout.fillWidth: true
                text: card.name
                elide: Text.ElideRight
                font.bold: true
                color: card.selected ? card.theme.accent : card.theme.scheme.onSurface
                Behavior on color { ColorAnimation { duration: 200 } }
            }
            Rectangle {
                objectName: "presetRecommendedBadge"
                visible: card.recommended
                radius: 6
                color: card.theme.scheme.tertiaryContainer
                implicitWidth: badgeText.implicitWidth + 10
                implicitHeight: badgeText.implicitHeight + 4
                Label {
                    id: badgeText
                    anchors.centerIn: parent
                    text: L10n.t ? L10n.t.sentenceTypeRecommendedBadge : "önerilen"
                    font.pixelSize: 10
                    font.bold: true
                    color: card.theme.scheme.onTertiaryContainer
                }
            }
        }
        Label {
            visible: card.levelTag !== ""
            text: card.levelTag
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: card.theme.accent
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: SharedViewRules.mixedLine(card.description, App.locale.rightToLeft)
            font.pixelSize: 12
            color: card.theme.scheme.onSurfaceVariant
        }
        Item { Layout.fillHeight: true }
    }
}
