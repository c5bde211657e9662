import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A selectable word-type card of the set-up wizards.
AbstractButton {
    id: card
    objectName: "wizardWordTypeCard"
    /** NOUN, VERB, ADJ, ADV, ADP or CCONJ. */
    property string type
    property string label
    property bool selected: false
    property var onTap: null

    readonly property var theme: ThemeScope.theme
    readonly property color p: theme.scheme.primary

    leftPadding: 14
    rightPadding: 14
    topPadding: 16
    bottomPadding: 16
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: label
    onClicked: if (typeof onTap === "function") onTap()

    scale: selected ? 1.02 : 1
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

    background: Item {
        // The outer margin of 4.
        Item {
            anchors.fill: parent
            anchors.margins: 4
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: -4
                radius: 16
                color: Qt.rgba(card.p.r, card.p.g, card.p.b, 0.20)
                opacity: card.selected ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 250 } }
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: card.theme.scheme.surface
                border.width: 2
                border.color: card.visualFocus ? card.theme.scheme.primary : card.theme.scheme.surfaceContainerHighest
                opacity: card.selected ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 250 } }
            }
            Rectangle {
                anchors.fill: parent
                radius: 16
                border.width: 2
                border.color: card.visualFocus ? card.theme.scheme.onPrimary : "transparent"
                opacity: card.selected ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 250 } }
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: card.p }
                    GradientStop { position: 1; color: WizardCardStyles.primaryGradientEnd(card.theme) }
                }
            }
            WizardCheckBadge {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 4
                selected: card.selected
            }
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 8
            WizardIconBox {
                objectName: "wordTypeIcon"
                icon: WizardCardStyles.wordTypeIcon(card.type)
                selected: card.selected
            }
            Label {
                Layout.fillWidth: true
                text: card.label
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 11
                font.bold: true
                color: card.selected ? card.theme.scheme.onPrimary : card.theme.scheme.onSurface
            }
        }
    }
}
