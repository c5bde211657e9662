import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The difficulty step of the sentence-building wizard: three cards, two to a row.
ColumnLayout {
    id: step
    objectName: "zorluk"
    property CumleOlusturmaProvider provider: null
    readonly property var theme: ThemeScope.theme
    readonly property string zorluk: provider ? provider.zorluk : ""
    spacing: 12

    WizardStepHeader {
        iconName: "tune"
        objectName: "zorlukBaslik"
        title: L10n.t ? L10n.t.difficulty : ""
        description: L10n.t ? L10n.t.selectDifficultyDesc : ""
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: [
                { icon: "sentiment_satisfied_rounded", key: "kolay", label: L10n.t ? L10n.t.easyShort : "" },
                { icon: "sentiment_neutral_rounded", key: "orta", label: L10n.t ? L10n.t.medium : "" },
                { icon: "sentiment_very_dissatisfied_rounded", key: "zor", label: L10n.t ? L10n.t.hardLong : "" }
            ]
            AbstractButton {
                id: card
                required property var modelData
                readonly property bool selected: step.zorluk === modelData.key
                objectName: "zorluk_" + modelData.key
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 96
                padding: 12
                scale: selected ? 1.02 : 1
                Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected
                Accessible.name: modelData.label
                onClicked: if (step.provider) step.provider.zorlukDegistir(modelData.key)
                Keys.onReturnPressed: clicked()
                background: Item {
                    Rectangle {
                        visible: card.selected
                        anchors.fill: parent
                        anchors.topMargin: 4
                        anchors.bottomMargin: -4
                        radius: 16
                        color: Qt.rgba(step.theme.scheme.primary.r, step.theme.scheme.primary.g, step.theme.scheme.primary.b, 0.22)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 16
                        color: step.theme.scheme.surface
                        border.width: card.visualFocus ? 2 : card.selected ? 0 : 2
                        border.color: card.visualFocus ? step.theme.accent : step.theme.scheme.surfaceContainerHighest
                        gradient: card.selected ? sel : null
                        Gradient {
                            id: sel
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: step.theme.scheme.primary }
                            GradientStop { position: 1; color: WizardCardStyles.primaryGradientEnd(step.theme) }
                        }
                    }
                    WizardCheckBadge {
                        selected: card.selected
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 8
                    }
                }
                contentItem: ColumnLayout {
                    spacing: 6
                    Item { Layout.fillHeight: true }
                    IconGlyph {
                        Layout.alignment: Qt.AlignHCenter
                        name: card.modelData.icon
                        size: 26
                        color: card.selected ? step.theme.scheme.onPrimary : step.theme.scheme.onSurfaceVariant
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: card.modelData.label
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.bold: true
                        color: card.selected ? step.theme.scheme.onPrimary : step.theme.scheme.onSurface
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
        Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
