import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The mastery card of a word-from-meaning stage: success and coverage against their
// thresholds, and a line telling what still opens the next stage.
Rectangle {
    id: card
    objectName: "anlamdanMasteryKarti"
    property AnlamdanModController controller: null

    readonly property var theme: ThemeScope.theme
    readonly property color barOff: theme.scheme.tertiary
    readonly property bool bothMet: controller ? controller.masteryTamam && controller.kapsamaTamam : false

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: theme.scheme.surfaceContainerLow
    border.width: 1
    border.color: theme.scheme.outlineVariant

    component Gauge: ColumnLayout {
        id: gauge
        property string icon
        property string label
        property string valueText
        property real bar: 0
        property int thresholdPercent: 70
        property bool met: false
        spacing: 4
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: gauge.icon
            size: 22
            color: gauge.met ? card.theme.accent : card.theme.scheme.onSurfaceVariant
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: gauge.label
            font.pixelSize: 12
            color: card.theme.scheme.onSurfaceVariant
        }
        Label {
            objectName: "gaugeValue"
            Layout.alignment: Qt.AlignHCenter
            text: gauge.valueText
            font.pixelSize: 18
            font.weight: Font.Bold
            color: gauge.met ? card.theme.accent : card.theme.scheme.onSurface
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: 6
            radius: 3
            color: card.theme.scheme.outlineVariant
            Rectangle {
                x: gauge.LayoutMirroring.enabled ? parent.width - width : 0
                width: parent.width * Math.max(0, Math.min(1, gauge.bar))
                height: parent.height
                radius: 3
                color: gauge.met ? card.theme.scheme.primary : card.barOff
            }
        }
        Label {
            objectName: "gaugeThreshold"
            Layout.alignment: Qt.AlignHCenter
            text: "≥ " + (L10n.t ? L10n.t.percentValue(gauge.thresholdPercent) : "%" + gauge.thresholdPercent)
            font.pixelSize: 11
            color: gauge.met ? card.theme.accent : card.theme.scheme.onSurfaceVariant
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: L10n.t ? L10n.t.masteryLabel : "Ustalaşma"
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: card.theme.scheme.onSurface
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Gauge {
                objectName: "kaliteGostergesi"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "stars"
                label: L10n.t ? L10n.t.modcQuality : "Başarı"
                valueText: (L10n.t ? L10n.t.percentValue((card.controller ? card.controller.masteryYuzde : 0)) : "%" + (card.controller ? card.controller.masteryYuzde : 0))
                bar: card.controller ? card.controller.masteryCubuk : 0
                thresholdPercent: Math.round((card.controller ? card.controller.masteryEsigi : 0.7) * 100)
                met: card.controller ? card.controller.masteryTamam : false
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: card.theme.scheme.outlineVariant }
            Gauge {
                objectName: "kapsamaGostergesi"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                icon: "checklist"
                label: L10n.t ? L10n.t.modcCoverage : "Kapsama"
                valueText: card.controller ? card.controller.kapsamaMetni : ""
                bar: card.controller ? card.controller.kapsamaCubuk : 0
                thresholdPercent: 70
                met: card.controller ? card.controller.kapsamaTamam : false
            }
        }
        Label {
            objectName: "masteryDurum"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.controller ? card.controller.durumMetni : ""
            font.pixelSize: 13
            font.weight: card.bothMet ? Font.DemiBold : Font.Normal
            color: card.bothMet ? card.theme.accent : card.theme.scheme.onSurfaceVariant
        }
    }
}
