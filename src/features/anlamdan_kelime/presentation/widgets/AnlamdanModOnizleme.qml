import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The preview at the foot of a mode card: the levels and word types of free work, or the
// stages of guided work, in the card's accent colour while the card is selected.
Item {
    id: strip
    objectName: "anlamdanModOnizleme_" + mode
    property string mode
    property bool selected: false
    property AnlamdanModController controller: null

    readonly property var theme: ThemeScope.theme
    readonly property color baseColor: selected ? ModSecimModel.accentFor(theme, mode).accent : theme.scheme.outlineVariant
    readonly property color mutedColor: theme.scheme.onSurfaceVariant
    // Writing in the accent's hue, in a tone that reads on the tinted chips.
    readonly property color textColor: selected ? App.theme.readableTone(baseColor, Qt.tint(theme.scheme.surfaceContainerHighest, Qt.rgba(baseColor.r, baseColor.g, baseColor.b, 0.16)))
                                                : mutedColor

    implicitWidth: 240
    implicitHeight: mode === "rehberli" ? stages.height : chips.height

    component Chip: Rectangle {
        property alias text: chipLabel.text
        implicitWidth: chipLabel.implicitWidth + 12
        implicitHeight: chipLabel.implicitHeight + 6
        radius: 6
        color: Qt.rgba(strip.baseColor.r, strip.baseColor.g, strip.baseColor.b, strip.selected ? 0.16 : 0.08)
        border.width: 1
        border.color: Qt.rgba(strip.baseColor.r, strip.baseColor.g, strip.baseColor.b, 0.35)
        Label {
            id: chipLabel
            anchors.centerIn: parent
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: strip.textColor
        }
    }

    Flow {
        id: chips
        visible: strip.mode !== "rehberli"
        width: strip.width
        spacing: 6
        Repeater {
            model: ["A1", "A2", "B1", "B2", "C1", "C2"]
            Chip { required property string modelData; text: modelData }
        }
        Rectangle { width: 1; height: 20; color: strip.theme.scheme.outlineVariant }
        Repeater {
            model: ["NOUN", "VERB", "ADJ", "ADV", "ADP"]
            // Reading the catalogue makes the labels follow the interface language.
            Chip { required property string modelData; text: L10n.t && strip.controller ? strip.controller.turEtiketi(modelData) : modelData }
        }
    }

    Rectangle {
        id: stages
        visible: strip.mode === "rehberli"
        width: strip.width
        height: stageRow.implicitHeight + 12
        radius: 8
        color: Qt.rgba(strip.baseColor.r, strip.baseColor.g, strip.baseColor.b, strip.selected ? 0.12 : 0.06)
        Flow {
            id: stageRow
            x: 10
            y: 6
            width: parent.width - 20
            spacing: 2
            Repeater {
                model: 8
                Row {
                    required property int index
                    spacing: 2
                    IconGlyph {
                        visible: index > 0
                        name: "chevron_right"
                        flipInRtl: true
                        size: 14
                        color: strip.mutedColor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        objectName: "asamaEtiketi_" + index
                        text: L10n.t && strip.controller ? strip.controller.asamaEtiketi(index) : ""
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: strip.textColor
                    }
                }
            }
        }
    }
}
