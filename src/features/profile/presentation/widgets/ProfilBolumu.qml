import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A section of the profile: a raised card with a header (icon on a light tint, bold title)
// above its content.
ElevatedCard {
    id: section
    property string iconName
    property string title
    default property alias content: body.data
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14
        RowLayout {
            spacing: 12
            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 10
                color: Qt.rgba(section.theme.scheme.primary.r, section.theme.scheme.primary.g,
                               section.theme.scheme.primary.b, 0.12)
                IconGlyph { anchors.centerIn: parent; name: section.iconName; size: 20; color: section.theme.accent }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: section.title
                wrapMode: Text.Wrap
                font.pixelSize: 18
                font.bold: true
                color: section.theme.scheme.onSurface
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 12
        }
    }
}
