import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The wizard's settings step: the selection summary, the answer method and the switches.
ColumnLayout {
    id: step
    objectName: "settings"
    property KelimeOgrenmeV2Provider provider: null
    property V2WizardState wizard: null
    readonly property var theme: ThemeScope.theme
    readonly property var p: provider
    spacing: 12

    WizardStepHeader {
        iconName: "tune"
        title: L10n.t ? L10n.t.adjustSettings : "Adjust Settings"
        description: L10n.t ? L10n.t.adjustSettingsDesc : "Customize your learning experience"
    }
    Rectangle {
        objectName: "v2SelectionSummary"
        Layout.fillWidth: true
        radius: 16
        implicitHeight: summary.implicitHeight + 28
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: step.theme.scheme.primary }
            GradientStop { position: 1; color: Qt.darker(step.theme.scheme.primary, 1.25) }
        }
        ColumnLayout {
            id: summary
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                IconGlyph { name: "checklist"; size: 20; color: step.theme.scheme.onPrimary }
                Label {
                    Layout.fillWidth: true
                    text: V2Metin.t(L10n.t, "settingsSummary", "Your Selection")
                    font.weight: Font.ExtraBold
                    color: step.theme.scheme.onPrimary
                }
                Rectangle {
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.2)
                    implicitWidth: countLabel.implicitWidth + 12
                    implicitHeight: countLabel.implicitHeight + 4
                    Label {
                        id: countLabel
                        objectName: "v2SummaryWords"
                        anchors.centerIn: parent
                        text: L10n.t ? L10n.t.settingsSummaryWords(step.wizard ? step.wizard.ozetKelimeSayisi : 0)
                                     : (step.wizard ? step.wizard.ozetKelimeSayisi : 0) + " words"
                        font.pixelSize: 11
                        font.bold: true
                        color: step.theme.scheme.onPrimary
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.14)
                implicitHeight: rows.implicitHeight + 16
                ColumnLayout {
                    id: rows
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 4
                    Repeater {
                        model: step.wizard ? [
                            { label: L10n.t ? L10n.t.stepLevel : "Level", value: step.wizard.ozetSeviye },
                            { label: L10n.t ? L10n.t.settingsSummaryType : "Word Type", value: step.wizard.ozetTur },
                            { label: L10n.t ? L10n.t.settingsSummarySentenceType : "Cümle Düzeyi", value: step.wizard.ozetCumleTuru },
                            { label: L10n.t ? L10n.t.answerMethod : "Answer Method", value: step.wizard.ozetCevaplama }
                        ] : []
                        ColumnLayout {
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            spacing: 4
                            MenuSeparator { visible: index > 0; Layout.fillWidth: true; padding: 0 }
                            Label {
                                objectName: "v2SummaryRow"
                                Layout.fillWidth: true
                                // Starts where the interface reads: the markup in front would make
                                // the implicit alignment left in every language.
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.Wrap
                                textFormat: Text.StyledText
                                color: step.theme.scheme.onPrimary
                                text: "<span style='opacity:0.75'>" + modelData.label + ": </span><b>"
                                      + SharedViewRules.mixedLine(modelData.value, App.locale.rightToLeft) + "</b>"
                            }
                        }
                    }
                }
            }
        }
    }
    WizardSettingsCard {
        Label { text: L10n.t ? L10n.t.answerMethod : "Answer Method"; font.bold: true; color: step.theme.scheme.onSurface }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            WizardMethodOption {
                objectName: "methodChoice"
                iconName: "list"
                label: L10n.t ? L10n.t.multipleChoice : "Multiple Choice"
                selected: step.p && step.p.cevaplamaCoktanSecme
                onClicked: step.p.setCevaplamaCoktanSecme(true)
            }
            WizardMethodOption {
                objectName: "methodWritten"
                iconName: "edit"
                label: L10n.t ? L10n.t.writtenAnswer : "Written Answer"
                selected: step.p && !step.p.cevaplamaCoktanSecme
                onClicked: step.p.setCevaplamaCoktanSecme(false)
            }
        }
        Label {
            visible: step.p && step.p.cevaplamaCoktanSecme
            text: L10n.t ? L10n.t.answerSubOptions : "Şık Çeşidi"
            font.pixelSize: 12
            color: step.theme.scheme.onSurfaceVariant
        }
        RowLayout {
            visible: step.p && step.p.cevaplamaCoktanSecme
            Layout.fillWidth: true
            spacing: 8
            WizardMethodOption {
                objectName: "methodWithSub"
                iconName: "format_list_bulleted"
                label: L10n.t ? L10n.t.answerWithOptions : "Alt Şıklı"
                selected: step.p && !step.p.altSiksizMod
                onClicked: step.p.setAltSiksizMod(false)
            }
            WizardMethodOption {
                objectName: "methodWithoutSub"
                iconName: "check_circle"
                label: L10n.t ? L10n.t.answerWithoutOptions : "Alt Şıksız"
                selected: step.p && step.p.altSiksizMod
                onClicked: step.p.setAltSiksizMod(true)
            }
        }
    }
    WizardSettingsCard {
        spacing: 4
        WizardToggleRow {
            objectName: "v2GoetheToggle"
            visible: step.wizard && !step.wizard.listeModu
            iconName: "school"
            title: L10n.t ? L10n.t.onlyGoetheB1 : "Only Goethe B1"
            subtitle: L10n.t ? L10n.t.onlyGoetheB1Desc : "Only words that may appear in the Goethe Certificate exam."
            checked: step.p && step.p.sadeceGoethe
            onSwitched: (value) => step.p.setSadeceGoethe(value)
        }
        MenuSeparator { visible: step.wizard && !step.wizard.listeModu; Layout.fillWidth: true }
        WizardToggleRow {
            objectName: "v2WizardPronunciation"
            iconName: "volume_up"
            title: L10n.t ? L10n.t.autoPronunciation : "Auto Pronunciation"
            subtitle: L10n.t ? L10n.t.autoPronunciationDesc : "German sentence is automatically pronounced."
            checked: step.p && step.p.otomatikSeslendirme
            onSwitched: (value) => step.p.setOtomatikSeslendirme(value)
        }
    }
}
