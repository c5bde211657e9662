import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A selectable chip of the set-up wizards (a CEFR level or a similar choice).
AbstractButton {
    id: chip
    objectName: "wizardLevelChip"
    property string label
    property bool selected: false
    property var tapAction: null
    /** A number picks a default icon when `iconName` is empty. */
    property var levelGroup: undefined
    property string iconName
    property Component trailing: null

    readonly property var theme: ThemeScope.theme
    readonly property string shownIcon: WizardCardStyles.levelChipIcon(iconName, levelGroup)

    padding: 12
    text: label
    checkable: false
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: label
    onClicked: if (typeof tapAction === "function") tapAction()

    transform: Translate {
        y: chip.selected ? -2 : 0
        Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
    }

    background: WizardCardBackground {
        selected: chip.selected
        focused: chip.visualFocus
        radius: 12
        shadowOpacity: 0.25
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 0
            WizardIconBox {
                objectName: "wizardChipIcon"
                visible: chip.shownIcon.length > 0
                Layout.rightMargin: 8
                icon: chip.shownIcon
                selected: chip.selected
            }
            Label {
                objectName: "wizardChipLabel"
                Layout.fillWidth: true
                text: chip.label
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16
                font.weight: Font.ExtraBold
                font.letterSpacing: -0.5
                color: chip.selected ? chip.theme.scheme.onPrimary : chip.theme.scheme.onSurface
                Behavior on color { ColorAnimation { duration: 250 } }
            }
            Loader {
                Layout.leftMargin: 6
                active: chip.trailing !== null
                visible: active
                sourceComponent: chip.trailing
            }
        }
    }
}
