import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-building settings sheet; every control shows the state holder's value and hands a
// change to one setter. Its texts all come from the catalogue.
SheetSurface {
    id: sheet
    objectName: "cumleSettingsSheet"
    property CumleOlusturmaProvider provider: null
    readonly property string zorluk: provider ? provider.zorluk : ""

    SheetGrabber { color: sheet.theme.scheme.outlineVariant; opacity: 1; Layout.bottomMargin: 8 }
    Label {
        text: L10n.t ? L10n.t.settings : ""
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.bold: true
        color: sheet.theme.scheme.onSurface
    }
    ColumnLayout {
        objectName: "settingsLevels"
        visible: sheet.provider !== null && sheet.provider.seciliSeviyeler.length > 0
        Layout.fillWidth: true
        spacing: 8
        Label {
            text: L10n.t ? L10n.t.selectedLevels : ""
            font.bold: true
            color: sheet.theme.scheme.onSurface
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: sheet.provider ? sheet.provider.seciliSeviyeler : []
                Rectangle {
                    required property string modelData
                    radius: 8
                    color: sheet.theme.scheme.surfaceContainerHighest
                    border.width: 1
                    border.color: sheet.theme.scheme.outlineVariant
                    implicitWidth: chip.implicitWidth + 20
                    implicitHeight: chip.implicitHeight + 10
                    Label { id: chip; anchors.centerIn: parent; text: parent.modelData; color: sheet.theme.scheme.onSurface }
                }
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Label {
            text: L10n.t ? L10n.t.difficulty : ""
            font.bold: true
            color: sheet.theme.scheme.onSurface
        }
        Label {
            objectName: "settingsDifficulty"
            text: !L10n.t ? ""
                : sheet.zorluk === "kolay" ? L10n.t.difficultyEasyShort
                : sheet.zorluk === "orta" ? L10n.t.difficultyMedium
                : sheet.zorluk === "zor" ? L10n.t.difficultyHardLong : L10n.t.allDifficulty
            color: sheet.theme.scheme.onSurfaceVariant
        }
    }
    MenuSeparator { Layout.fillWidth: true }
    SentenceLookChooser {
        fallbacks: false
        current: sheet.provider ? sheet.provider.gorunumTuru : "klasik"
        onChosen: (look) => { if (sheet.provider) sheet.provider.updateGorunumTuru(look) }
    }
    MenuSeparator { Layout.fillWidth: true }
    SwitchListRow {
        objectName: "settingAutoPronunciation"
        title: L10n.t ? L10n.t.autoPronunciation : ""
        subtitle: L10n.t ? L10n.t.autoPronunciationDesc : ""
        checked: sheet.provider ? sheet.provider.otomatikSeslendirme : false
        onSwitched: (value) => { if (sheet.provider) sheet.provider.updateOtomatikSeslendirme(value) }
    }
    SentenceSliderRow {
        objectName: "settingFontSize"
        heading: L10n.t ? L10n.t.fontSize : ""
        description: L10n.t ? L10n.t.fontSizeDesc : ""
        startIcon: "text_decrease_rounded"
        endIcon: "text_increase_rounded"
        from: 0.8
        to: 1.6
        divisions: 8
        value: sheet.provider ? sheet.provider.yaziBoyutu : 1
        valueText: (L10n.t ? L10n.t.percentValue(Math.round(value * 100)) : "%" + Math.round(value * 100))
        onMoved: (v) => { if (sheet.provider) sheet.provider.updateYaziBoyutu(v) }
    }
}
