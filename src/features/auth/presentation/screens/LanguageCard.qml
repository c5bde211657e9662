import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One language in the language sheet: flag, native name and a check mark when selected.
AbstractButton {
    id: card
    property var palette_
    property string name
    property url flag
    property bool selected: false
    property real appear: 1
    signal tapped()

    implicitHeight: 56
    leftPadding: 16
    rightPadding: 16
    hoverEnabled: true
    opacity: appear
    transform: Translate { y: 0.25 * card.height * (1 - card.appear) }
    Accessible.name: name
    Accessible.checkable: true
    Accessible.checked: selected
    onClicked: card.tapped()

    background: Rectangle {
        radius: 14
        color: card.selected ? card.palette_.selectedSurface : card.palette_.surface
        border.color: card.selected ? card.palette_.selectedBorder
                    : card.hovered ? card.palette_.mutedText : card.palette_.border
        border.width: card.selected ? 2 : 1
        Behavior on color { ColorAnimation { duration: 180 } }
        Behavior on border.color { ColorAnimation { duration: 180 } }
        FocusRing { control: card; ringColor: card.palette_.text; controlRadius: 14 }
    }

    contentItem: RowLayout {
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
            // Set explicitly, so that the name stays beside its flag: the layout's direction,
            // not the script of the name, decides the side.
            horizontalAlignment: Text.AlignLeft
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
}
