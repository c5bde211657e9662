import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A word chip of the exam's sentence-building section; inert when not enabled.
Button {
    id: chip
    property bool etkin: true
    signal tiklandi()
    readonly property var theme: ThemeScope.theme
    focusPolicy: etkin ? Qt.StrongFocus : Qt.NoFocus
    Accessible.name: text
    implicitHeight: 40
    leftPadding: 14
    rightPadding: 14
    contentItem: Label {
        text: chip.text
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: chip.theme.scheme.onSurface
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 10
        color: Qt.rgba(chip.theme.scheme.primaryContainer.r, chip.theme.scheme.primaryContainer.g,
                       chip.theme.scheme.primaryContainer.b, 0.35)
        border.width: chip.visualFocus ? 2 : 1
        border.color: chip.theme.scheme.primary
    }
    onClicked: if (etkin) tiklandi()
}
