import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The tense wizard's settings step: the selection summary and three switches.
ColumnLayout {
    id: step
    objectName: "settings"
    property var wizard: null
    function tx(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }
    spacing: 12

    readonly property TempusSayfalari ayarlar: TempusSayfalari { provider: step.wizard ? step.wizard.provider : null }

    WizardStepHeader {
        iconName: "tune_rounded"
        title: step.tx("adjustSettings", "Ayarları Düzenle")
        description: step.tx("adjustSettingsDesc", "Çalışma deneyiminizi özelleştirin")
    }
    SentenceSelectionSummary {
        badgeText: (step.wizard ? step.wizard.seciliTempuslar.length : 0) + " tempus"
        rows: step.wizard ? [
            { label: step.tx("level", "Seviye"), value: step.wizard.seviye },
            { label: step.tx("tempusSelectDifficulty", "Zorluk Profili"), value: L10n.t ? step.wizard.presetAdi(step.wizard.preset) : step.wizard.presetAdi(step.wizard.preset) }
        ] : []
    }
    WizardSettingsCard {
        Layout.fillWidth: true
        WizardToggleRow {
            objectName: "wizardAutoPronunciation"
            iconName: "volume_up_rounded"
            title: step.tx("autoPronunciation", "Cümleyi Otomatik Oku")
            subtitle: step.tx("autoPronunciationDesc", "Yeni soru yüklenince Almanca cümle otomatik seslendirilir.")
            checked: step.ayarlar.otomatikSeslendirme
            onSwitched: (value) => step.ayarlar.setOtomatikSeslendirme(value)
        }
        MenuSeparator { Layout.fillWidth: true }
        WizardToggleRow {
            objectName: "wizardAutoAdvance"
            iconName: "skip_next_rounded"
            title: step.tx("tempusAutoAdvance", "Otomatik İlerleme")
            subtitle: step.tx("tempusAutoAdvanceDesc", "Cevap sonrası otomatik yeni soru yüklenir.")
            checked: step.ayarlar.otomatikIlerleme
            onSwitched: (value) => step.ayarlar.setOtomatikIlerleme(value)
        }
        MenuSeparator { Layout.fillWidth: true }
        WizardToggleRow {
            objectName: "wizardSoundEffects"
            iconName: "equalizer_rounded"
            title: step.tx("soundEffects", "Ses Efektleri")
            subtitle: step.tx("soundEffectsDesc", "Doğru/yanlış cevapta ses efekti.")
            checked: step.ayarlar.sesEfekti
            onSwitched: (value) => step.ayarlar.setSesEfekti(value)
        }
    }
}
