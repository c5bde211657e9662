import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A guided stage's mastery against the threshold that opens the next stage.
Rectangle {
    id: card
    objectName: "rehberliMasteryKarti"
    /** Both on a 0..1 scale. */
    property real mastery: 0
    property real threshold: 0.8

    readonly property var theme: ThemeScope.theme
    readonly property var m: ModSecimModel.mastery(mastery, threshold)

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: theme.scheme.surfaceContainerLow
    border.width: 1
    border.color: theme.scheme.outlineVariant

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: L10n.t ? L10n.t.masteryLabel : "Ustalaşma"
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: card.theme.scheme.onSurfaceVariant
            }
            Label {
                objectName: "masteryValue"
                text: L10n.t ? L10n.t.percentValue(card.m.percentShown) + " / " + L10n.t.percentValue(card.m.thresholdShown)
                              : "%" + card.m.percentShown + " / %" + card.m.thresholdShown
                font.pixelSize: 14
                font.weight: Font.Bold
                color: card.m.reached ? card.theme.accent : card.theme.scheme.onSurface
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 12
            implicitHeight: 10
            radius: 8
            color: card.theme.scheme.surfaceContainerHighest
            Rectangle {
                objectName: "masteryBar"
                x: card.mirrored ? parent.width - width : 0
                width: parent.width * card.m.barValue
                height: parent.height
                radius: 8
                color: card.m.reached ? card.theme.scheme.primary : card.theme.scheme.tertiary
            }
        }
        Label {
            objectName: "masteryHint"
            Layout.fillWidth: true
            Layout.topMargin: 8
            wrapMode: Text.Wrap
            font.pixelSize: 12
            text: card.m.reached ? (L10n.t ? L10n.t.nextStageUnlocked : "Sonraki aşama açık!")
                                 : (L10n.t ? L10n.t.masteryThresholdHint : "Eşiğe ulaşınca sonraki aşama açılır")
            color: card.m.reached ? card.theme.accent : card.theme.scheme.onSurfaceVariant
        }
    }
    readonly property bool mirrored: LayoutMirroring.enabled
}
