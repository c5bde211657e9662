import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The preview strip at the foot of a sentence exercise's mode card: a wrapping row of chips on the
// free card, the guided path with chevrons in a tinted box on the guided card; in the mode's
// accent on the selected card, muted on the other.
Item {
    id: preview
    property string mode: "serbest"
    property bool selected: false
    property var freeItems: []
    property var pathItems: []
    /** Long path items may be cut with an ellipsis. */
    property bool elidePath: false

    readonly property var theme: ThemeScope.theme
    readonly property color accent: ModSecimModel.accentFor(theme, mode).accent
    // The accent's hue in a tone that reads on the tinted chips.
    readonly property color tone: selected ? App.theme.readableTone(accent, Qt.tint(theme.scheme.surfaceContainerHighest, Qt.rgba(accent.r, accent.g, accent.b, 0.16)))
                                           : theme.scheme.onSurfaceVariant
    readonly property color boxTone: selected ? accent : theme.scheme.outlineVariant
    implicitWidth: mode === "rehberli" ? path.implicitWidth : chips.implicitWidth
    implicitHeight: mode === "rehberli" ? path.implicitHeight : chips.implicitHeight

    Flow {
        id: chips
        visible: preview.mode !== "rehberli"
        width: preview.width
        spacing: 6
        Repeater {
            model: preview.freeItems
            Rectangle {
                required property string modelData
                radius: 8
                color: preview.selected ? Qt.rgba(preview.accent.r, preview.accent.g, preview.accent.b, 0.12) : "transparent"
                border.width: 1
                border.color: preview.selected ? Qt.rgba(preview.accent.r, preview.accent.g, preview.accent.b, 0.5) : preview.boxTone
                implicitWidth: chipLabel.implicitWidth + 14
                implicitHeight: chipLabel.implicitHeight + 6
                Label { id: chipLabel; anchors.centerIn: parent; text: parent.modelData; font.pixelSize: 11; font.bold: true; color: preview.tone }
            }
        }
    }
    Rectangle {
        id: path
        visible: preview.mode === "rehberli"
        width: Math.min(implicitWidth, preview.width)
        radius: 10
        color: Qt.rgba(preview.boxTone.r, preview.boxTone.g, preview.boxTone.b, preview.selected ? 0.10 : 0.18)
        implicitWidth: pathRow.implicitWidth + 20
        implicitHeight: pathRow.implicitHeight + 10
        RowLayout {
            id: pathRow
            anchors.verticalCenter: parent.verticalCenter
            x: 10
            width: parent.width - 20
            spacing: 3
            Repeater {
                model: preview.pathItems
                RowLayout {
                    required property string modelData
                    required property int index
                    spacing: 3
                    Layout.fillWidth: preview.elidePath
                    Layout.minimumWidth: 0
                    IconGlyph { visible: index > 0; name: "chevron_right"; flipInRtl: true; size: 12; color: preview.tone }
                    Label {
                        Layout.fillWidth: preview.elidePath
                        Layout.minimumWidth: 0
                        text: modelData
                        elide: preview.elidePath ? Text.ElideRight : Text.ElideNone
                        font.pixelSize: 11
                        font.bold: true
                        color: preview.tone
                    }
                }
            }
        }
    }
}
