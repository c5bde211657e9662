import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One language in the language sheet: flag, native name and a check mark when selected.
Rectangle {
    id: card
    property var palette_
    property string name
    property url flag
    property bool selected: false
    property real appear: 1
    signal tapped()

    implicitHeight: 56
    radius: 14
    color: selected ? palette_.selectedSurface : palette_.surface
    border.color: selected ? palette_.selectedBorder : palette_.border
    border.width: selected ? 2 : 1
    Behavior on color { ColorAnimation { duration: 180 } }
    Behavior on border.color { ColorAnimation { duration: 180 } }
    opacity: appear
    transform: Translate { y: 0.25 * card.height * (1 - card.appear) }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        Image {
            source: card.flag
            sourceSize: Qt.size(72, 48)
            Layout.preferredWidth: 36
            Layout.preferredHeight: 24
        }
        Label {
            Layout.fillWidth: true
            text: card.name
            elide: Text.ElideRight
            color: card.selected ? card.palette_.accent : card.palette_.text
            font.pixelSize: 16
            font.bold: card.selected
        }
        Text {
            visible: card.selected
            font.family: App.theme.iconFont
            font.pixelSize: 22
            color: card.palette_.accent
            text: "check_circle"
        }
    }
    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: card.tapped() }
}
