import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The settings of the article practice as a bottom sheet: the look, speech, sound, the suffix
// hint, the font size and the result sheet's delay. Every control calls one setter at once.
SheetSurface {
    id: sheet
    objectName: "artikelAyarlarSheet"
    property ArtikelCalismaProvider provider: null

    readonly property var p: provider
    maxHeightFraction: 0.85
    spacing: 0

    component IconSwitchRow: RowLayout {
        property string iconName
        property alias title: row.title
        property alias subtitle: row.subtitle
        property alias checked: row.checked
        signal switched(bool value)
        Layout.fillWidth: true
        spacing: 12
        IconGlyph { name: parent.iconName; size: 22; color: sheet.theme.accent }
        SwitchListRow {
            id: row
            Layout.fillWidth: true
            onSwitched: (value) => parent.switched(value)
        }
    }

    SheetGrabber {
        barWidth: 40
        color: sheet.theme.scheme.outlineVariant
        opacity: 1
        Layout.bottomMargin: 16
    }
    Label {
        text: L10n.t.settings
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.bold: true
        color: sheet.theme.scheme.onSurface
        Layout.bottomMargin: 12
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        spacing: 12
        IconGlyph { name: "palette"; size: 22; color: sheet.theme.accent }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { text: L10n.t.viewType; font.weight: Font.DemiBold; color: sheet.theme.scheme.onSurface }
            Label {
                objectName: "artikelGorunumAciklama"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: !sheet.p || sheet.p.gorunumTuru === "klasik" ? L10n.t.viewTypeClassicDesc
                      : sheet.p.gorunumTuru === "quizGame" ? L10n.t.viewTypeQuizDesc : L10n.t.viewTypeImmersionDesc
                font.pixelSize: sheet.theme.textTheme.bodySmall.size
                color: sheet.theme.scheme.onSurfaceVariant
            }
        }
    }
    SegmentedChoice {
        objectName: "artikelGorunumTuru"
        model: [{ value: "klasik", label: L10n.t.layoutClassic, icon: "view_agenda" },
                { value: "quizGame", label: L10n.t.viewTypeQuiz, icon: "sports_esports" },
                { value: "immersion", label: L10n.t.viewTypeImmersion, icon: "menu_book" }]
        currentValue: sheet.p ? sheet.p.gorunumTuru : "klasik"
        onActivated: (value) => sheet.p.updateGorunumTuruAdi(value)
    }
    MenuSeparator { Layout.fillWidth: true; Layout.topMargin: 8 }
    IconSwitchRow {
        objectName: "artikelOtomatikSes"
        iconName: "volume_up"
        title: L10n.t.autoPronunciation
        subtitle: L10n.t.autoPronunciationDesc
        checked: sheet.p ? sheet.p.otomatikSeslendirme : true
        onSwitched: (value) => sheet.p.updateOtomatikSeslendirme(value)
    }
    IconSwitchRow {
        objectName: "artikelCevapSesi"
        iconName: "record_voice_over"
        title: L10n.t.answerPronunciation
        subtitle: L10n.t.answerPronunciationDesc
        checked: sheet.p ? sheet.p.cevapSonrasiSeslendirme : false
        onSwitched: (value) => sheet.p.updateCevapSonrasiSeslendirme(value)
    }
    IconSwitchRow {
        objectName: "artikelSesEfekti"
        iconName: "equalizer"
        title: L10n.t.soundEffects
        subtitle: L10n.t.soundEffectsDesc
        checked: sheet.p ? sheet.p.sesEfekti : true
        onSwitched: (value) => sheet.p.updateSesEfekti(value)
    }
    IconSwitchRow {
        objectName: "artikelSonEkIpucu"
        iconName: "lightbulb"
        title: L10n.t.showWordEndingHint
        subtitle: L10n.t.showWordEndingHintDesc
        checked: sheet.p ? sheet.p.sonEkIpucu : true
        onSwitched: (value) => sheet.p.updateSonEkIpucu(value)
    }
    MenuSeparator { Layout.fillWidth: true }
    Label { text: L10n.t.fontSize; font.weight: Font.DemiBold; color: sheet.theme.scheme.onSurface }
    Label {
        Layout.fillWidth: true
        text: L10n.t.fontSizeDesc
        wrapMode: Text.Wrap
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
    DbSlider {
        objectName: "artikelYaziBoyutu"
        Layout.fillWidth: true
        from: 0.8
        to: 1.6
        divisions: 8
        value: sheet.p ? sheet.p.yaziBoyutu : 1
        displayValue: (L10n.t ? L10n.t.percentValue(Math.round((sheet.p ? sheet.p.yaziBoyutu : 1) * 100)) : "%" + Math.round((sheet.p ? sheet.p.yaziBoyutu : 1) * 100))
        onMoved: sheet.p.updateYaziBoyutu(value)
    }
    MenuSeparator { Layout.fillWidth: true }
    Label { text: L10n.t.autoLoadDelay; font.weight: Font.DemiBold; color: sheet.theme.scheme.onSurface }
    Label {
        Layout.fillWidth: true
        text: L10n.t.autoLoadDelayDesc
        wrapMode: Text.Wrap
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
    DbSlider {
        objectName: "artikelBekleme"
        Layout.fillWidth: true
        from: 1
        to: 10
        divisions: 9
        value: sheet.p ? sheet.p.beklemeSuresiSaniye : 2
        displayValue: (sheet.p ? sheet.p.beklemeSuresiSaniye : 2) + " " + L10n.t.secondsSuffix
        onMoved: sheet.p.updateBeklemeSuresiSaniye(Math.round(value))
    }
}
