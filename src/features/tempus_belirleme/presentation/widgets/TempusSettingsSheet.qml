import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The tense exercise's settings sheet; every control shows the state holder's value and hands a
// change to one setter.
SheetSurface {
    id: sheet
    objectName: "tempusSettingsSheet"
    property TempusBelirlemeProvider provider: null
    // Held by a property: an object among the sheet's rows would not be reachable by its id.
    readonly property TempusSayfalari ctl: TempusSayfalari { provider: sheet.provider }

    function t(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }

    SheetGrabber { color: sheet.theme.scheme.outlineVariant; opacity: 1; Layout.bottomMargin: 8 }
    Label {
        text: sheet.t("settings", "Ayarlar")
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
                text: sheet.t("level", "Seviye") + ": " + sheet.ctl.seviye
                color: sheet.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                text: sheet.t("difficulty", "Zorluk") + ": " + sheet.ctl.presetEtiketi
                color: sheet.theme.scheme.onSurface
            }
            Label {
                objectName: "settingsStageLine"
                visible: sheet.ctl.ozetAsamaSatiri !== ""
                Layout.fillWidth: true
                text: sheet.ctl.ozetAsamaSatiri
                font.weight: Font.DemiBold
                color: sheet.theme.accent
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
        objectName: "settingAutoAdvance"
        title: sheet.t("tempusAutoAdvance", "Otomatik İlerleme")
        subtitle: sheet.t("tempusAutoAdvanceDesc", "Cevap verdikten sonra otomatik yeni soru yüklenir.")
        checked: sheet.ctl.otomatikIlerleme
        onSwitched: (value) => sheet.ctl.setOtomatikIlerleme(value)
    }
    SwitchListRow {
        objectName: "settingAutoPronunciation"
        title: sheet.t("autoPronunciation", "Cümleyi Otomatik Oku")
        subtitle: sheet.t("autoPronunciationDesc", "Yeni soru yüklenince Almanca cümle otomatik seslendirilir.")
        checked: sheet.ctl.otomatikSeslendirme
        onSwitched: (value) => sheet.ctl.setOtomatikSeslendirme(value)
    }
    SwitchListRow {
        objectName: "settingSoundEffects"
        title: sheet.t("soundEffects", "Ses Efektleri")
        subtitle: sheet.t("soundEffectsDesc", "Doğru ve yanlış cevaplar için ses efekti çalar.")
        checked: sheet.ctl.sesEfekti
        onSwitched: (value) => sheet.ctl.setSesEfekti(value)
    }
    SentenceSliderRow {
        objectName: "settingFontSize"
        heading: sheet.t("fontSize", "Yazı boyutu")
        description: sheet.t("fontSizeDesc", "Soru ve şık metinlerinin boyutunu ayarla.")
        startIcon: "text_decrease_rounded"
        endIcon: "text_increase_rounded"
        from: 0.8
        to: 1.6
        divisions: 8
        value: sheet.ctl.yaziBoyutu
        valueText: (L10n.t ? L10n.t.percentValue(Math.round(value * 100)) : "%" + Math.round(value * 100))
        onMoved: (v) => sheet.ctl.setYaziBoyutu(v)
    }
    SentenceSliderRow {
        objectName: "settingDelay"
        heading: sheet.t("autoLoadDelay", "Otomatik yükleme gecikmesi")
        description: sheet.t("autoLoadDelayDesc", "Cevap verdikten sonra yeni soru yüklenmeden önce ne kadar beklensin.")
        startIcon: "timer_outlined"
        endIcon: "timelapse_rounded"
        from: 1
        to: 10
        divisions: 9
        value: sheet.ctl.beklemeSuresi
        valueText: value + " " + sheet.t("secondsSuffix", "sn")
        onMoved: (v) => sheet.ctl.setBeklemeSuresi(Math.round(v))
    }
}
