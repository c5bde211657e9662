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
    property var onTap: null
    /** A number picks a default icon when `icon` is empty. */
    property var levelGroup: undefined
    property string icon
    property Component trailing: null

    readonly property var theme: ThemeScope.theme
    readonly property string shownIcon: WizardCardStyles.levelChipIcon(icon, levelGroup)
    readonly property color p: theme.scheme.primary

    padding: 12
    text: label
    checkable: false
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: label
    onClicked: if (typeof onTap === "function") onTap()

    transform: Translate {
        y: chip.selected ? -2 : 0
        Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
    }

    background: Item {
        Rectangle {
            // Shadow: primary at 25 %, 4 down.
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            radius: 12
            color: Qt.rgba(chip.p.r, chip.p.g, chip.p.b, 0.25)
            opacity: chip.selected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: chip.theme.scheme.surface
            border.width: 2
            border.color: chip.visualFocus ? chip.theme.scheme.primary : chip.theme.scheme.surfaceContainerHighest
            opacity: chip.selected ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
        }
        Rectangle {
            objectName: "wizardChipGradient"
            anchors.fill: parent
            radius: 12
            border.width: 2
            border.color: chip.visualFocus ? chip.theme.scheme.onPrimary : "transparent"
            opacity: chip.selected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: chip.p }
                GradientStop { position: 1; color: WizardCardStyles.primaryGradientEnd(chip.theme) }
            }
        }
        WizardCheckBadge {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
            selected: chip.selected
        }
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
