import QtQuick
import Quillavar

// The tense wizard's level step: exactly one level is selected.
SentenceLevelStep {
    property var wizard: null
    function tx(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : fallback }
    title: tx("selectLevel", "Seviyeni Seçin")
    description: tx("tempusSelectLevelDesc", "Hangi seviyede tempus tanıma çalışmak istiyorsun? Cümlelerin kelime zorluğu buna göre ayarlanır.")
    selectedLevels: wizard ? [wizard.seviye] : []
    onLevelTapped: (level) => { if (wizard) wizard.seviyeSec(level) }
}
