import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One card of the course section: an icon, the title in bold, the subtitle and, at the end, a
// chevron, or a red badge with a count above zero.
ItemDelegate {
    id: card
    property string iconName
    property string title
    property string subtitle
    /** The badge's number; none below 1. */
    property int rozet: 0
    readonly property var theme: App.theme.current
    Layout.fillWidth: true
    implicitHeight: Math.max(64, content.implicitHeight + 24)
    leftPadding: 16
    rightPadding: 16
    Accessible.name: title
    Accessible.description: subtitle
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    background: Rectangle {
        radius: 16
        color: card.theme.scheme.surfaceContainerLow
        border.color: card.theme.scheme.outlineVariant
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: card.theme.scheme.onSurface
            opacity: card.down ? 0.08 : (card.hovered || card.visualFocus) ? 0.04 : 0
        }
        FocusRing { control: card; controlRadius: 16 }
    }
    contentItem: RowLayout {
        id: content
        spacing: 14
        IconGlyph { name: card.iconName; size: 26; color: card.theme.accent }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.title
                font.pixelSize: 15
                font.bold: true
                wrapMode: Text.Wrap
                color: card.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.subtitle
                font.pixelSize: 13
                wrapMode: Text.Wrap
                color: card.theme.scheme.onSurfaceVariant
            }
        }
        Rectangle {
            objectName: "kursRozet"
            visible: card.rozet > 0
            implicitWidth: Math.max(24, badgeLabel.implicitWidth + 12)
            implicitHeight: 24
            radius: 12
            color: card.theme.semantic.error
            Label {
                id: badgeLabel
                anchors.centerIn: parent
                text: card.rozet
                font.pixelSize: 12
                font.bold: true
                color: "white"
            }
        }
        IconGlyph {
            visible: card.rozet <= 0
            name: "chevron_right"
            flipInRtl: true
            size: 22
            color: card.theme.scheme.onSurfaceVariant
        }
    }
}
