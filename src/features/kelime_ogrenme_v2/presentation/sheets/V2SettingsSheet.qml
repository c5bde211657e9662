import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The vocabulary settings: look, answer type, switches, speech order, font size and the
// wait before the next question. Every control calls a setter of the state holder.
SheetSurface {
    id: sheet
    objectName: "v2SettingsSheet"

    property KelimeOgrenmeV2Provider provider: null
    readonly property var p: provider
    horizontalPadding: 24
    topPadding: 24
    spacing: 10

    function turAdi(code) { return KelimeTuruEtiketi.etiket(L10n.t, code) }
    component Heading: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.pixelSize: sheet.theme.textTheme.titleSmall.size
        font.weight: Font.Bold
        color: sheet.theme.scheme.onSurface
    }
    component Hint: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }

    SheetGrabber { Layout.alignment: Qt.AlignHCenter }
    Label {
        text: L10n.t ? L10n.t.settings : "Settings"
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.weight: Font.Bold
        color: sheet.theme.scheme.onSurface
    }
    Rectangle {
        objectName: "v2SettingsSummary"
        visible: sheet.p && (sheet.p.seciliKelimeTurleri.length > 0 || sheet.p.seciliKelimeSeviyeleri.length > 0)
        Layout.fillWidth: true
        radius: 12
        color: Qt.rgba(sheet.theme.scheme.primary.r, sheet.theme.scheme.primary.g, sheet.theme.scheme.primary.b, 0.08)
        implicitHeight: summaryColumn.implicitHeight + 20
        ColumnLayout {
            id: summaryColumn
            anchors.fill: parent
            anchors.margins: 10
            spacing: 4
            Hint {
                visible: sheet.p && sheet.p.seciliKelimeTurleri.length > 0
                text: (L10n.t ? L10n.t.selectedTypes : "Selected Types:") + " "
                      + (sheet.p ? sheet.p.seciliKelimeTurleri.map(c => sheet.turAdi(c)).join(", ") : "")
            }
            Hint {
                visible: sheet.p && sheet.p.seciliKelimeSeviyeleri.length > 0
                text: (L10n.t ? L10n.t.selectedLevels : "Selected Levels:") + " "
                      + (sheet.p ? sheet.p.seciliKelimeSeviyeleri.join(", ") : "")
            }
        }
    }
    MenuSeparator { Layout.fillWidth: true }
    Heading { text: L10n.t ? L10n.t.viewType : "Görünüm" }
    Hint {
        text: !L10n.t || !sheet.p ? "" : sheet.p.gorunumTuru === "quizGame" ? L10n.t.viewTypeQuizDesc
              : sheet.p.gorunumTuru === "immersion" ? L10n.t.viewTypeImmersionDesc : L10n.t.viewTypeClassicDesc
    }
    SegmentedChoice {
        objectName: "v2LookChoice"
        Layout.fillWidth: true
        model: [
            { value: "klasik", label: V2Metin.t(L10n.t, "layoutClassic", "Klasik"), icon: "view_agenda" },
            { value: "quizGame", label: L10n.t ? L10n.t.viewTypeQuiz : "Quiz", icon: "sports_esports" },
            { value: "immersion", label: L10n.t ? L10n.t.viewTypeImmersion : "Dalıcı", icon: "menu_book" }
        ]
        currentValue: sheet.p ? sheet.p.gorunumTuru : "klasik"
        onActivated: (value) => { if (value) sheet.p.setGorunumTuruAdi(value) }
    }
    MenuSeparator { Layout.fillWidth: true }
    V2CevaplamaTuruSecici { Layout.fillWidth: true; provider: sheet.p; baslikGoster: true }
    SwitchListRow {
        objectName: "v2ShowDontKnow"
        title: L10n.t ? L10n.t.showDontKnow : "Show I Don't Know"
        subtitle: L10n.t ? L10n.t.showDontKnowDesc : "Use this option when you're not sure."
        checked: sheet.p ? sheet.p.bilmiyorumGoster : true
        onSwitched: (value) => sheet.p.setBilmiyorumGoster(value)
    }
    SwitchListRow {
        objectName: "v2AutoPronunciation"
        title: L10n.t ? L10n.t.autoPronunciation : "Auto Pronunciation"
        subtitle: L10n.t ? L10n.t.autoPronunciationDesc : "German sentence is automatically pronounced."
        checked: sheet.p ? sheet.p.otomatikSeslendirme : true
        onSwitched: (value) => sheet.p.setOtomatikSeslendirme(value)
    }
    SwitchListRow {
        objectName: "v2AutoTranslation"
        title: L10n.t ? L10n.t.autoTranslationPronunciation : "Auto Translation Pronunciation"
        subtitle: L10n.t ? L10n.t.autoTranslationPronunciationDesc : "Translation is automatically pronounced."
        checked: sheet.p ? sheet.p.otomatikCeviriSeslendirme : true
        onSwitched: (value) => sheet.p.setOtomatikCeviriSeslendirme(value)
    }
    SwitchListRow {
        objectName: "v2AnswerPronunciation"
        title: L10n.t ? L10n.t.answerPronunciation : "Pronounce Answer"
        subtitle: L10n.t ? L10n.t.answerPronunciationDesc : "The correct answer word is pronounced after answering."
        checked: sheet.p ? sheet.p.cevapSonrasiSeslendirme : false
        onSwitched: (value) => sheet.p.setCevapSonrasiSeslendirme(value)
    }
    SwitchListRow {
        objectName: "v2SoundEffects"
        title: L10n.t ? L10n.t.soundEffects : "Sound Effects"
        subtitle: L10n.t ? L10n.t.soundEffectsDesc : "Play sound effects for correct and incorrect answers."
        checked: sheet.p ? sheet.p.sesEfekti : true
        onSwitched: (value) => sheet.p.setSesEfekti(value)
    }
    SwitchListRow {
        objectName: "v2GrammarColoring"
        title: L10n.t ? L10n.t.grammarColoring : "Grammar Coloring"
        subtitle: L10n.t ? L10n.t.grammarColoringDesc : "Color words in the sentence by their grammatical role (subject, verb, object...)."
        checked: sheet.p ? sheet.p.gramerRenklendirme : true
        onSwitched: (value) => sheet.p.setGramerRenklendirme(value)
    }
    ColumnLayout {
        objectName: "v2SpeechOrder"
        visible: sheet.p && sheet.p.otomatikSeslendirme && sheet.p.otomatikCeviriSeslendirme
        Layout.fillWidth: true
        spacing: 6
        Heading { text: L10n.t ? L10n.t.speechOrder : "Seslendirme Sırası" }
        Hint { text: L10n.t ? L10n.t.speechOrderDesc : "Hangi seslendirme önce başlasın?" }
        SegmentedChoice {
            Layout.fillWidth: true
            model: [
                { value: "onceCeviri", label: L10n.t ? L10n.t.speechOrderTranslationFirst : "Önce Çeviri", icon: "translate" },
                { value: "onceSoru", label: L10n.t ? L10n.t.speechOrderQuestionFirst : "Önce Soru", icon: "record_voice_over" }
            ]
            currentValue: sheet.p && sheet.p.seslendirmeSirasi === 0 ? "onceCeviri" : "onceSoru"
            onActivated: (value) => { if (value) sheet.p.setSeslendirmeSirasiAdi(value) }
        }
    }
    Heading { text: L10n.t ? L10n.t.fontSize : "Font size" }
    Hint { text: L10n.t ? L10n.t.fontSizeDesc : "Adjust the size of question and answer text." }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        IconGlyph { name: "text_decrease"; size: 20; color: sheet.theme.scheme.onSurfaceVariant }
        DbSlider {
            objectName: "v2FontSlider"
            Layout.fillWidth: true
            from: 0.8
            to: 1.6
            divisions: 8
            value: sheet.p ? sheet.p.yaziBoyutu : 1.0
            displayValue: (L10n.t ? L10n.t.percentValue(Math.round(value * 100)) : "%" + Math.round(value * 100))
            onMoved: sheet.p.setYaziBoyutu(Math.round(value * 10) / 10)
        }
        IconGlyph { name: "text_increase"; size: 20; color: sheet.theme.scheme.onSurfaceVariant }
    }
    Heading { text: L10n.t ? L10n.t.autoLoadDelay : "Auto-load delay" }
    Hint { text: L10n.t ? L10n.t.autoLoadDelayDesc : "How long to wait before loading the next question after answering." }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        IconGlyph { name: "timer"; size: 20; color: sheet.theme.scheme.onSurfaceVariant }
        DbSlider {
            objectName: "v2WaitSlider"
            Layout.fillWidth: true
            from: 1
            to: 10
            divisions: 9
            value: sheet.p ? sheet.p.beklemeSuresiSaniye : 2
            displayValue: Math.round(value) + " " + (L10n.t ? L10n.t.secondsSuffix : "s")
            onMoved: sheet.p.setBeklemeSuresiSaniye(Math.round(value))
        }
        IconGlyph { name: "timelapse"; size: 20; color: sheet.theme.scheme.onSurfaceVariant }
    }
}
