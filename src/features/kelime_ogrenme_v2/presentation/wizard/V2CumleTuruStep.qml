import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The wizard's sentence-level step: five preset cards and the fine-tuning of tenses,
// Präteritum kinds and structures, which turns the preset into the free one.
ColumnLayout {
    id: step
    objectName: "sentenceType"
    property KelimeOgrenmeV2Provider provider: null
    property V2WizardState wizard: null

    readonly property var theme: ThemeScope.theme
    readonly property var p: provider
    readonly property string preset: p ? p.seciliCumlePreset : "baslangic"
    readonly property bool serbest: preset === "serbest"
    readonly property var oneri: p ? p.onerilenSet : ({ tempus: [], struktur: [], prateritumTurleri: [] })
    readonly property color accent: theme.semantic.warning
    /** The "recommended" writing: the warning hue in the tone that reads on the cards and their tints. */
    readonly property color accentText: theme.textTone(accent)
    property bool acik: serbest
    onSerbestChanged: if (serbest) acik = true
    spacing: 12

    component PresetCard: AbstractButton {
        id: card
        property string preset: ""
        readonly property bool selected: step.preset === preset
        readonly property bool recommended: step.p && step.p.onerilenPreset === preset
        objectName: "preset_" + preset
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: cardColumn.implicitHeight + topPadding + bottomPadding
        // The writing keeps off the card's edge.
        horizontalPadding: 12
        verticalPadding: 10
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: clicked()
        onClicked: step.p.setCumlePresetAdi(preset)
        background: Rectangle {
            radius: 12
            // The chosen card's tint is laid over the card's own surface, not over what lies behind
            // it (the settings card's darker grey), so that its writing keeps its contrast.
            color: card.selected ? Qt.tint(step.theme.scheme.surface,
                                           Qt.rgba(step.theme.scheme.primary.r, step.theme.scheme.primary.g, step.theme.scheme.primary.b, 0.10))
                                 : step.theme.scheme.surface
            border.width: card.selected || card.visualFocus ? 1.6 : 1
            border.color: card.selected || card.visualFocus ? step.theme.accent : step.theme.scheme.outlineVariant
            Behavior on color { ColorAnimation { duration: 200 } }
        }
        contentItem: ColumnLayout {
            id: cardColumn
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: step.wizard ? step.wizard.presetEtiketi(card.preset) : card.preset
                    font.pixelSize: 14
                    font.bold: true
                    color: card.selected ? step.theme.accent : step.theme.scheme.onSurface
                }
                Rectangle {
                    visible: card.recommended
                    radius: 6
                    color: Qt.rgba(step.accent.r, step.accent.g, step.accent.b, 0.12)
                    implicitWidth: badge.implicitWidth + 10
                    implicitHeight: badge.implicitHeight + 4
                    Label {
                        id: badge
                        anchors.centerIn: parent
                        text: V2Metin.t(L10n.t, "sentenceTypeRecommendedBadge", "önerilen")
                        font.pixelSize: 10
                        font.bold: true
                        color: step.accentText
                    }
                }
            }
            Label {
                objectName: "presetAciklamasi"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: SharedViewRules.mixedLine(step.wizard ? step.wizard.presetAciklamasi(card.preset) : "", App.locale.rightToLeft)
                font.pixelSize: 11
                lineHeight: 1.25
                color: step.theme.scheme.onSurfaceVariant
            }
        }
    }

    component Chip: AbstractButton {
        id: chip
        property string label: ""
        property bool selected: false
        property bool recommended: false
        readonly property bool marked: recommended && !step.serbest && !selected
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: chipColumn.implicitHeight + 16
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: clicked()
        Accessible.role: Accessible.CheckBox
        Accessible.checked: selected
        Accessible.name: label
        background: Rectangle {
            radius: 16
            color: chip.selected ? step.theme.scheme.primary : step.theme.scheme.surface
            border.width: chip.selected ? (chip.visualFocus ? 2 : 0) : 2
            border.color: chip.visualFocus ? step.theme.scheme.onSurface
                        : chip.marked ? step.accent : step.theme.scheme.surfaceContainerHighest
            Behavior on color { ColorAnimation { duration: 250 } }
        }
        contentItem: ColumnLayout {
            id: chipColumn
            spacing: 0
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: chip.label
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: chip.selected ? step.theme.scheme.onPrimary : step.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                visible: chip.marked
                horizontalAlignment: Text.AlignHCenter
                text: V2Metin.t(L10n.t, "sentenceTypeRecommendedBadge", "önerilen")
                font.pixelSize: 9
                color: step.accentText
            }
        }
    }

    WizardStepHeader {
        iconName: "filter_list"
        title: L10n.t ? L10n.t.selectSentenceComplexity : "Cümle Düzeyi"
        description: L10n.t ? L10n.t.selectSentenceComplexityDesc : "Cümlelerin gramer düzeyini seçin. Kelime seviyesinden bağımsızdır."
    }
    WizardSettingsCard {
        WizardGrid {
            columns: 2
            PresetCard { preset: "baslangic" }
            PresetCard { preset: "temel" }
            PresetCard { preset: "orta" }
            PresetCard { preset: "ileri" }
            PresetCard { preset: "serbest" }
        }
    }
    Rectangle {
        objectName: "v2FineTuning"
        Layout.fillWidth: true
        radius: 16
        color: step.theme.scheme.surfaceContainerLow
        border.color: step.theme.scheme.outlineVariant
        implicitHeight: tuning.implicitHeight + 16
        ColumnLayout {
            id: tuning
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8
            ItemDelegate {
                objectName: "v2FineTuningHeader"
                Layout.fillWidth: true
                onClicked: step.acik = !step.acik
                contentItem: RowLayout {
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: L10n.t ? L10n.t.sentenceTypeFineTuning : "İnce Ayar (Tempus & Struktur)"
                            font.bold: true
                            color: step.theme.scheme.onSurface
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: !step.serbest
                            wrapMode: Text.Wrap
                            text: L10n.t ? L10n.t.sentenceTypeFineTuningHint : "Seçili preset yeterli — isterseniz elle düzenleyin"
                            font.pixelSize: 11
                            color: step.theme.scheme.onSurfaceVariant
                        }
                    }
                    IconGlyph { name: step.acik ? "expand_less" : "expand_more"; size: 22; color: step.theme.scheme.onSurfaceVariant }
                }
            }
            WizardSettingsCard {
                visible: step.acik
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Label { text: L10n.t ? L10n.t.sentenceTypeTense : "Tempus (Zaman)"; font.bold: true; color: step.theme.scheme.onSurface }
                WizardGrid {
                    columns: 3
                    Chip {
                        objectName: "tempus_0"; label: "Präsens"
                        selected: step.p && step.p.seciliTempuslar.indexOf(0) >= 0
                        recommended: step.oneri.tempus.indexOf(0) >= 0
                        onClicked: step.p.toggleTempus(0)
                    }
                    Repeater {
                        model: [
                            { kind: "seinhaben", label: L10n.t ? L10n.t.sentenceTypePtSeinHaben : "Präteritum (sein/haben)" },
                            { kind: "modal", label: L10n.t ? L10n.t.sentenceTypePtModal : "Präteritum (Modal)" },
                            { kind: "tumu", label: L10n.t ? L10n.t.sentenceTypePtAlle : "Präteritum (alle)" }
                        ]
                        Chip {
                            required property var modelData
                            objectName: "pt_" + modelData.kind
                            label: modelData.label
                            selected: step.p && step.p.seciliPrateritumTurleri.indexOf(modelData.kind) >= 0
                            recommended: step.oneri.prateritumTurleri.indexOf(modelData.kind) >= 0
                            onClicked: step.p.togglePrateritumTuru(modelData.kind)
                        }
                    }
                    Repeater {
                        model: [{ code: 2, label: "Perfekt" }, { code: 3, label: "Plusquamperfekt" }, { code: 4, label: "Futur I" }]
                        Chip {
                            required property var modelData
                            objectName: "tempus_" + modelData.code
                            label: modelData.label
                            selected: step.p && step.p.seciliTempuslar.indexOf(modelData.code) >= 0
                            recommended: step.oneri.tempus.indexOf(modelData.code) >= 0
                            onClicked: step.p.toggleTempus(modelData.code)
                        }
                    }
                }
            }
            WizardSettingsCard {
                visible: step.acik
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Label { text: L10n.t ? L10n.t.sentenceTypeStructure : "Struktur (Cümle Yapısı)"; font.bold: true; color: step.theme.scheme.onSurface }
                WizardGrid {
                    columns: 3
                    Repeater {
                        model: ["Aussagesatz", "Verneinung", "W-Frage", "Ja/Nein-Frage", "Imperativ", "Nebensatz", "Relativsatz", "Konjunktiv II"]
                        Chip {
                            required property string modelData
                            required property int index
                            objectName: "struktur_" + index
                            label: modelData
                            selected: step.p && step.p.seciliStrukturler.indexOf(index) >= 0
                            recommended: step.oneri.struktur.indexOf(index) >= 0
                            onClicked: step.p.toggleStruktur(index)
                        }
                    }
                }
            }
        }
    }
}
