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
    property var tapAction: null

    readonly property var theme: ThemeScope.theme

    leftPadding: 14
    rightPadding: 14
    topPadding: 16
    bottomPadding: 16
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: label
    onClicked: if (typeof tapAction === "function") tapAction()

    scale: selected ? 1.02 : 1
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

    background: Item {
        // The outer margin of 4.
        WizardCardBackground {
            anchors.fill: parent
            anchors.margins: 4
            selected: card.selected
            focused: card.visualFocus
            radius: 16
            shadowOpacity: 0.20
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
