import QtQuick
import Quillavar

// The sentence-element wizard's level step: exactly one level is selected.
SentenceLevelStep {
    property var wizard: null
    function tx(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }
    title: tx("selectLevel", "Seviyeni Seçin")
    description: tx("satzgliedLevelStepDesc", "CEFR seviyeni seç — rol müfredatı aşamalı açılır.")
    selectedLevels: wizard && wizard.provider ? [wizard.provider.seviye] : []
    onLevelTapped: (level) => { if (wizard) wizard.seviyeSec(level) }
}
