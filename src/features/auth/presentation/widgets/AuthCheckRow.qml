import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A check box with its text; a press on the box or anywhere on the row flips it.
AbstractButton {
    id: row
    readonly property var theme: App.theme.current
    checkable: false
    property bool ticked: false
    signal toggled()

    implicitHeight: Math.max(40, label.implicitHeight + 12)
    implicitWidth: box.width + 10 + label.implicitWidth
    hoverEnabled: true
    opacity: enabled ? 1 : 0.6
    onClicked: row.toggled()

    contentItem: RowLayout {
        spacing: 10
        Rectangle {
            id: box
            objectName: row.objectName !== "" ? row.objectName + "Box" : ""
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 20
            implicitHeight: 20
            radius: 4
            color: row.ticked ? row.theme.scheme.primary : "transparent"
            border.width: 2
            border.color: row.ticked ? row.theme.scheme.primary : row.theme.scheme.onSurfaceVariant
            Text {
                anchors.centerIn: parent
                visible: row.ticked
                font.family: App.theme.iconFont
                font.pixelSize: 16
                color: row.theme.scheme.onPrimary
                text: "check"
            }
        }
        Label {
            id: label
            Layout.fillWidth: true
            text: row.text
            wrapMode: Text.Wrap
            color: row.theme.scheme.onSurface
            font.pixelSize: 14
        }
    }
    background: Rectangle {
        radius: 8
        color: row.theme.scheme.primary
        opacity: row.down ? 0.10 : row.hovered ? 0.05 : 0
    }
}
