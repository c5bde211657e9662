import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One tappable row of a settings card: a leading icon or flag, a title with an optional
// subtitle, and a trailing mark (a check, a chevron, an "opens outside" arrow or nothing).
ItemDelegate {
    id: row
    property string iconName
    property url flag
    property string title
    property string subtitle
    /** "check", "chevron", "external", "expand" (turns while expanded) or "" */
    property string trailing: ""
    property bool expanded: false
    property bool selected: false
    readonly property var theme: App.theme.current

    Layout.fillWidth: true
    implicitHeight: Math.max(52, content.implicitHeight + 16)
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.name: title
    Accessible.description: subtitle
    Accessible.checkable: trailing === "check"
    Accessible.checked: selected
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: row.theme.scheme.onSurface
            opacity: row.down ? 0.10 : (row.hovered || row.visualFocus) ? 0.05 : 0
        }
        FocusRing { control: row; controlRadius: 4; gap: -2; ringColor: row.theme.accent }
    }
    contentItem: RowLayout {
        id: content
        spacing: 14
        Image {
            visible: row.flag.toString() !== ""
            source: row.flag
            sourceSize: Qt.size(52, 36)
            Layout.preferredWidth: 26
            Layout.preferredHeight: 18
            fillMode: Image.PreserveAspectCrop
        }
        IconGlyph {
            visible: row.iconName !== "" && row.flag.toString() === ""
            name: row.iconName
            size: 22
            color: row.theme.scheme.onSurfaceVariant
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: row.title
                wrapMode: Text.Wrap
                font.pixelSize: 15
                font.weight: row.selected ? Font.DemiBold : Font.Normal
                color: row.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                horizontalAlignment: Text.AlignLeft
                text: row.subtitle
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: row.theme.scheme.onSurfaceVariant
            }
        }
        IconGlyph {
            objectName: "ayarSatiriIsaret"
            visible: row.trailing === "chevron" || row.trailing === "external" || row.trailing === "expand"
                     || (row.trailing === "check" && row.selected)
            name: row.trailing === "check" ? "check"
                : row.trailing === "external" ? "open_in_new"
                : row.trailing === "expand" ? "expand_more"
                : "chevron_right"
            flipInRtl: name === "chevron_right"
            size: row.trailing === "external" ? 18 : 22
            color: row.trailing === "check" ? row.theme.accent : row.theme.scheme.onSurfaceVariant
            rotation: row.trailing === "expand" && row.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
    }
}
