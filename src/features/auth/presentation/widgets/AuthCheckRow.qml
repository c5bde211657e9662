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
            color: row.ticked ? row.theme.accent : "transparent"
            border.width: 2
            border.color: row.ticked ? row.theme.accent : row.theme.scheme.onSurfaceVariant
            Text {
                anchors.centerIn: parent
                visible: row.ticked
                font.family: App.theme.iconFont
                font.pixelSize: 16
                color: App.theme.readableOn(row.theme.accent)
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
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: row.theme.accent
            opacity: row.down ? 0.10 : row.hovered ? 0.05 : 0
        }
        FocusRing { control: row; controlRadius: 8 }
    }
}
