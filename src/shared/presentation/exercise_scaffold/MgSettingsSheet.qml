import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The grammar drills' settings sheet, bound to the shared settings; it rebuilds on change.
SheetSurface {
    id: sheet
    objectName: "mgSettingsSheet"

    /** The drill offers a writing mode: its switch is shown. */
    property bool sifatYazmaVar: false

    readonly property var ayarlar: MgAyarlar
    spacing: 0

    SheetGrabber {
        barWidth: 32
        color: sheet.theme.scheme.outlineVariant
        opacity: 1
        Layout.bottomMargin: 16
    }
    Label {
        objectName: "mgSettingsTitle"
        text: L10n.t ? L10n.t.settings : "Ayarlar"
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.bold: true
        color: sheet.theme.scheme.onSurface
        Layout.bottomMargin: 8
    }
    SwitchListRow {
        objectName: "mgAutoAdvance"
        title: L10n.t ? L10n.t.autoAdvance : "Otomatik ilerleme"
        subtitle: L10n.t ? L10n.t.autoAdvanceDesc : "Cevap sonrası sonraki soru otomatik gelir."
        checked: sheet.ayarlar.otomatikIlerleme
        onSwitched: (value) => sheet.ayarlar.updateOtomatikIlerleme(value)
    }
    RowLayout {
        objectName: "mgWaitRow"
        visible: sheet.ayarlar.otomatikIlerleme
        Layout.fillWidth: true
        spacing: 8
        readonly property string valueText: sheet.ayarlar.beklemeSuresi + " " + (L10n.t ? L10n.t.secondsSuffix : "s")
        DbSlider {
            id: waitSlider
            objectName: "mgWaitSlider"
            Layout.fillWidth: true
            from: 1
            to: 10
            divisions: 9
            value: sheet.ayarlar.beklemeSuresi
            displayValue: parent.valueText
            onMoved: sheet.ayarlar.updateBeklemeSuresi(Math.round(value))
        }
        Label {
            objectName: "mgWaitValue"
            Layout.preferredWidth: 48
            horizontalAlignment: Text.AlignRight
            text: parent.valueText
            color: sheet.theme.scheme.onSurface
        }
    }
    MenuSeparator { Layout.fillWidth: true }
    SwitchListRow {
        objectName: "mgQuestionSpeech"
        title: L10n.t ? L10n.t.autoPronunciation : "Otomatik seslendirme"
        subtitle: L10n.t ? L10n.t.mgAyarSoruSesDesc : "Soru içeriği açılışta seslendirilir."
        checked: sheet.ayarlar.soruSeslendirme
        onSwitched: (value) => sheet.ayarlar.updateSoruSeslendirme(value)
    }
    SwitchListRow {
        objectName: "mgAnswerSpeech"
        title: L10n.t ? L10n.t.answerPronunciation : "Cevabı seslendir"
        subtitle: L10n.t ? L10n.t.mgAyarCevapSesDesc : "Cevaptan sonra doğru form seslendirilir."
        checked: sheet.ayarlar.cevapSeslendirme
        onSwitched: (value) => sheet.ayarlar.updateCevapSeslendirme(value)
    }
    SwitchListRow {
        objectName: "mgSoundEffects"
        title: L10n.t ? L10n.t.soundEffects : "Ses efektleri"
        subtitle: L10n.t ? L10n.t.soundEffectsDesc : ""
        checked: sheet.ayarlar.sesEfekti
        onSwitched: (value) => sheet.ayarlar.updateSesEfekti(value)
    }
    MenuSeparator { Layout.fillWidth: true }
    SwitchListRow {
        objectName: "mgWritingMode"
        visible: sheet.sifatYazmaVar
        title: L10n.t ? L10n.t.mgYazmaModu : "Yazma modu"
        subtitle: L10n.t ? L10n.t.mgYazmaModuDesc : "Şık seçmek yerine cevabı yazarak gir."
        checked: sheet.ayarlar.yazmaModu
        onSwitched: (value) => sheet.ayarlar.updateYazmaModu(value)
    }
    Label {
        text: L10n.t ? L10n.t.mgAyarOturumHedefi : "Oturum hedefi (serbest çalışma)"
        font.bold: true
        font.pixelSize: sheet.theme.textTheme.titleSmall.size
        color: sheet.theme.scheme.onSurface
        Layout.topMargin: 8
        Layout.bottomMargin: 8
    }
    SegmentedChoice {
        objectName: "mgSessionGoal"
        model: sheet.ayarlar.goals().map(v => ({ value: v, label: v === 0 ? (L10n.t ? L10n.t.allDifficulty : "Tümü") : String(v) }))
        currentValue: sheet.ayarlar.oturumHedefi
        onActivated: (value) => sheet.ayarlar.updateOturumHedefi(value)
    }
    Label {
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        Layout.topMargin: 8
        wrapMode: Text.Wrap
        text: L10n.t ? L10n.t.mgAyarOturumHedefiDesc : "Hedefe ulaşınca oturum özeti gösterilir."
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
}
