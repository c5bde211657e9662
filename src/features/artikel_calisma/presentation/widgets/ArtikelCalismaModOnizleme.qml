import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The preview at the foot of a mode card of the article practice: the six levels of free work,
// or the six stages of guided work (A1 › +A2 › … › +C2), in the accent colour while selected.
Item {
    id: strip
    objectName: "artikelModOnizleme_" + mode
    property string mode
    property bool selected: false

    readonly property var theme: ThemeScope.theme
    readonly property color baseColor: selected ? ModSecimModel.accentFor(theme, mode).accent : theme.scheme.outlineVariant
    readonly property color mutedColor: theme.scheme.onSurfaceVariant
    // Writing in the accent's hue, in a tone that reads on the tinted chips.
    readonly property color textColor: selected ? App.theme.readableTone(baseColor, Qt.tint(theme.scheme.surfaceContainerHighest, Qt.rgba(baseColor.r, baseColor.g, baseColor.b, 0.16)))
                                                : mutedColor
    readonly property var seviyeler: ["A1", "A2", "B1", "B2", "C1", "C2"]

    implicitWidth: 240
    implicitHeight: mode === "rehberli" ? stages.height : chips.height

    Flow {
        id: chips
        visible: strip.mode !== "rehberli"
        width: strip.width
        spacing: 6
        Repeater {
            model: strip.seviyeler
            Rectangle {
                required property string modelData
                implicitWidth: chipLabel.implicitWidth + 12
                implicitHeight: chipLabel.implicitHeight + 6
                radius: 6
                color: Qt.rgba(strip.baseColor.r, strip.baseColor.g, strip.baseColor.b, strip.selected ? 0.16 : 0.08)
                border.width: 1
                border.color: Qt.rgba(strip.baseColor.r, strip.baseColor.g, strip.baseColor.b, strip.selected ? 0.5 : 0.3)
                Label {
                    id: chipLabel
                    anchors.centerIn: parent
                    text: parent.modelData
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: strip.textColor
                }
            }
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
                model: 6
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
                        objectName: "artikelAsamaEtiketi_" + index
                        text: index === 0 ? strip.seviyeler[0] : "+" + strip.seviyeler[index]
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        color: strip.textColor
                    }
                }
            }
        }
    }
}
