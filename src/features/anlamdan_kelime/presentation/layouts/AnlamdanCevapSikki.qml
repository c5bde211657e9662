import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One option of a word-from-meaning question: a speaker button while idle (when asked for)
// and the tile, idle, shown as correct ("dogru") or as the wrong choice ("yanlis").
RowLayout {
    id: option
    property string text
    /** "idle", "dogru" or "yanlis". */
    property string durum: "idle"
    property real fontScale: 1.0
    property bool speakerOn: true
    signal selected()
    signal speak(string text)
    /** The option's own control, which its number key picks (not the speaker beside it). */
    readonly property Item optionControl: tile

    readonly property var theme: ThemeScope.theme
    readonly property color mark: durum === "dogru" ? theme.semantic.success : theme.semantic.error
    spacing: 8

    ToolButton {
        objectName: "sikHoparlor"
        visible: option.speakerOn && option.durum === "idle"
        implicitWidth: 40
        implicitHeight: 40
        Accessible.name: option.text
        onClicked: option.speak(option.text)
        contentItem: IconGlyph { name: "volume_up"; size: 20 * option.fontScale; color: option.theme.accent }
        background: Rectangle {
            radius: 20
            color: Qt.rgba(option.theme.accent.r, option.theme.accent.g, option.theme.accent.b,
                           parent.down ? 0.12 : parent.hovered ? 0.06 : 0)
            FocusRing { control: parent.parent; controlRadius: 20 }
        }
    }
    AbstractButton {
        id: tile
        objectName: "sik_" + option.text
        Layout.fillWidth: true
        padding: 14
        enabled: option.durum === "idle"
        Accessible.role: Accessible.Button
        Accessible.name: option.text
        onClicked: option.selected()
        background: Rectangle {
            radius: 14
            color: option.durum === "idle" ? option.theme.scheme.surfaceContainerLow
                                            : Qt.rgba(option.mark.r, option.mark.g, option.mark.b, 0.14)
            border.width: option.durum === "idle" ? (tile.visualFocus ? 2 : 1) : 2.5
            border.color: option.durum === "idle" ? (tile.visualFocus ? option.theme.accent : option.theme.scheme.outlineVariant)
                                                  : option.mark
            Behavior on border.width { NumberAnimation { duration: 250 } }
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: option.theme.scheme.onSurface
                opacity: tile.down ? 0.08 : tile.hovered ? 0.04 : 0
            }
        }
        contentItem: RowLayout {
            spacing: 10
            IconGlyph {
                visible: option.durum !== "idle"
                name: option.durum === "dogru" ? "check_circle" : "cancel"
                size: 20 * option.fontScale
                color: option.mark
            }
            Label {
                objectName: "sikMetni"
                Layout.fillWidth: true
                // The word starts at the tile's reading side, beside its speaker, in either direction.
                horizontalAlignment: Text.AlignLeft
                text: option.text
                wrapMode: Text.Wrap
                font.pixelSize: 16 * option.fontScale
                font.weight: option.durum === "idle" ? Font.DemiBold : Font.Bold
                color: option.durum === "idle" ? option.theme.scheme.onSurface : option.mark
            }
        }
    }
}
