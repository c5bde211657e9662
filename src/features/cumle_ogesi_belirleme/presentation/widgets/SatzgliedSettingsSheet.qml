import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-element exercise's settings sheet; every control shows the state holder's value
// and hands a change to one setter.
SheetSurface {
    id: sheet
    objectName: "satzgliedSettingsSheet"
    property CumleOgesiBelirlemeProvider provider: null
    // Held by a property: an object among the sheet's rows would not be reachable by its id.
    readonly property SatzgliedSayfalari ctl: SatzgliedSayfalari { provider: sheet.provider }
    readonly property var p: sheet.ctl.provider

    function t(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }

    SheetGrabber { color: sheet.theme.scheme.outlineVariant; opacity: 1; Layout.bottomMargin: 8 }
    Label {
        text: sheet.t("settings", "Settings")
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.bold: true
        color: sheet.theme.scheme.onSurface
    }
    Rectangle {
        objectName: "settingsSummary"
        Layout.fillWidth: true
        radius: 12
        color: sheet.theme.scheme.surfaceContainerHighest
        implicitHeight: summary.implicitHeight + 24
        ColumnLayout {
            id: summary
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: sheet.t("level", "Level") + ": " + (sheet.p ? sheet.p.seviye : "")
                color: sheet.theme.scheme.onSurface
            }
            Label {
                objectName: "settingsSummaryRoles"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: sheet.t("satzgliedElementsToStudy", "Roles") + ": " + (sheet.p ? sheet.p.seciliRoller.join(", ") : "")
                color: sheet.theme.scheme.onSurface
            }
        }
    }
    MenuSeparator { Layout.fillWidth: true }
    SentenceLookChooser {
        current: sheet.ctl.gorunum
        onChosen: (look) => sheet.ctl.setGorunum(look)
    }
    MenuSeparator { Layout.fillWidth: true }
    SwitchListRow {
        objectName: "settingShowTranslation"
        title: sheet.t("satzgliedShowTranslation", "Show sentence translation")
        subtitle: sheet.t("satzgliedShowTranslationDesc", "After answering, show the translation.")
        checked: sheet.p ? sheet.p.ceviriGoster : false
        onSwitched: (value) => sheet.ctl.setCeviriGoster(value)
    }
    SwitchListRow {
        objectName: "settingAnswerPronunciation"
        title: sheet.t("answerPronunciation", "Pronounce Answer")
        subtitle: sheet.t("answerPronunciationDesc", "The correct answer is pronounced after answering.")
        checked: sheet.p ? sheet.p.cevapSonrasiSeslendirme : false
        onSwitched: (value) => sheet.ctl.setCevapSonrasiSeslendirme(value)
    }
    SwitchListRow {
        objectName: "settingSoundEffects"
        title: sheet.t("soundEffects", "Sound Effects")
        subtitle: sheet.t("soundEffectsDesc", "Play sound effects for correct and incorrect answers.")
        checked: sheet.p ? sheet.p.sesEfekti : false
        onSwitched: (value) => sheet.ctl.setSesEfekti(value)
    }
    SwitchListRow {
        objectName: "settingAutoAdvance"
        title: sheet.t("autoAdvance", "Auto-advance")
        subtitle: sheet.t("autoAdvanceDesc", "Automatically load the next question after answering.")
        checked: sheet.p ? sheet.p.otomatikIlerleme : false
        onSwitched: (value) => sheet.ctl.setOtomatikIlerleme(value)
    }
    SwitchListRow {
        objectName: "settingAutoPronunciation"
        title: sheet.t("autoPronunciation", "Auto Pronunciation")
        subtitle: sheet.t("autoPronunciationDesc", "German sentence is automatically pronounced when a new question loads.")
        checked: sheet.p ? sheet.p.otomatikSeslendirme : false
        onSwitched: (value) => sheet.ctl.setOtomatikSeslendirme(value)
    }
    SentenceSliderRow {
        objectName: "settingDelay"
        heading: sheet.t("autoLoadDelay", "Auto-load delay")
        description: sheet.t("autoLoadDelayDesc", "How long to wait before loading the next question.")
        startIcon: "timer_outlined"
        endIcon: "timelapse_rounded"
        from: 1
        to: 10
        divisions: 9
        value: sheet.p ? sheet.p.beklemeSuresiSaniye : 1
        valueText: value + " " + sheet.t("secondsSuffix", "s")
        onMoved: (v) => sheet.ctl.setBeklemeSuresi(Math.round(v))
    }
}
