import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The selection summary of the sentence exercises' wizards: a card in the primary gradient with a
// header, a count badge and label–value rows separated by dividers.
Rectangle {
    id: card
    objectName: "selectionSummary"
    property string badgeText
    /** [{label, value}] */
    property var rows: []

    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    radius: 16
    implicitHeight: column.implicitHeight + 32
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: card.theme.scheme.primary }
        GradientStop { position: 1; color: WizardCardStyles.primaryGradientEnd(card.theme) }
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            IconGlyph { name: "checklist_rounded"; size: 20; color: card.theme.scheme.onPrimary }
            Label {
                Layout.fillWidth: true
                text: L10n.t ? L10n.t.settingsSummary : "Seçimleriniz"
                font.bold: true
                color: card.theme.scheme.onPrimary
            }
            Rectangle {
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.22)
                implicitWidth: badge.implicitWidth + 14
                implicitHeight: badge.implicitHeight + 6
                Label { id: badge; objectName: "summaryBadge"; anchors.centerIn: parent; text: card.badgeText; font.pixelSize: 12; font.bold: true; color: card.theme.scheme.onPrimary }
            }
        }
        Repeater {
            model: card.rows
            ColumnLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 8
                Rectangle { visible: index > 0; Layout.fillWidth: true; implicitHeight: 1; color: Qt.rgba(1, 1, 1, 0.25) }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: modelData.label + ": " + modelData.value
                    color: card.theme.scheme.onPrimary
                }
            }
        }
    }
}
