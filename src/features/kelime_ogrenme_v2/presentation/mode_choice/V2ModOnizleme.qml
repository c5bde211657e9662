import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The preview strip of a mode card: six level chips for free study, the path A1 › … › C2
// for the guided mode; in the mode's accent when the card is selected.
Item {
    id: preview
    property string mode: "serbest"
    property bool selected: false
    readonly property color accent: ModSecimModel.accentFor(ThemeScope.theme, mode).accent

    readonly property var levels: ["A1", "A2", "B1", "B2", "C1", "C2"]
    // The accent's hue in a tone that reads on the tinted chips.
    readonly property color tone: selected ? App.theme.readableTone(accent, Qt.tint(ThemeScope.theme.scheme.surfaceContainerHighest, Qt.rgba(accent.r, accent.g, accent.b, 0.16)))
                                           : ThemeScope.theme.scheme.onSurfaceVariant
    implicitWidth: mode === "rehberli" ? path.implicitWidth : chips.implicitWidth
    implicitHeight: mode === "rehberli" ? path.implicitHeight : chips.implicitHeight

    Flow {
        id: chips
        visible: preview.mode !== "rehberli"
        width: preview.width
        spacing: 5
        Repeater {
            model: preview.levels
            Rectangle {
                required property string modelData
                radius: 8
                color: Qt.rgba(preview.tone.r, preview.tone.g, preview.tone.b, preview.selected ? 0.14 : 0.06)
                border.color: Qt.rgba(preview.tone.r, preview.tone.g, preview.tone.b, preview.selected ? 0.5 : 0.25)
                implicitWidth: chipLabel.implicitWidth + 14
                implicitHeight: chipLabel.implicitHeight + 6
                Label { id: chipLabel; anchors.centerIn: parent; text: parent.modelData; font.pixelSize: 11; font.bold: true; color: preview.tone }
            }
        }
    }
    Rectangle {
        id: path
        visible: preview.mode === "rehberli"
        radius: height / 2
        color: Qt.rgba(preview.tone.r, preview.tone.g, preview.tone.b, preview.selected ? 0.12 : 0.06)
        border.color: Qt.rgba(preview.tone.r, preview.tone.g, preview.tone.b, preview.selected ? 0.5 : 0.25)
        implicitWidth: pathRow.implicitWidth + 20
        implicitHeight: pathRow.implicitHeight + 8
        Row {
            id: pathRow
            anchors.centerIn: parent
            spacing: 4
            Repeater {
                model: preview.levels
                Row {
                    required property string modelData
                    required property int index
                    spacing: 4
                    IconGlyph { visible: index > 0; name: "chevron_right"; flipInRtl: true; size: 12; color: preview.tone; anchors.verticalCenter: parent.verticalCenter }
                    Label { text: modelData; font.pixelSize: 11; font.bold: true; color: preview.tone }
                }
            }
        }
    }
}
