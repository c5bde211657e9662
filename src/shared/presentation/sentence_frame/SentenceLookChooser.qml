import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question-look rows of a sentence exercise's settings sheet: the heading, a description of
// the current look and a segmented button with exactly one look selected.
ColumnLayout {
    id: chooser
    objectName: "sentenceLookChooser"
    /** "klasik", "quizGame" or "immersion". */
    property string current: "klasik"
    /** The sentence-element and tense sheets show built-in texts when the catalogue has none. */
    property bool fallbacks: true
    signal chosen(string look)

    readonly property var theme: ThemeScope.theme
    function t(key, fallback) { return L10n.t && L10n.t[key] ? L10n.t[key] : (fallbacks ? fallback : "") }

    Layout.fillWidth: true
    spacing: 8

    Label {
        text: chooser.t("viewType", "Görünüm")
        font.bold: true
        font.pixelSize: chooser.theme.textTheme.titleSmall.size
        color: chooser.theme.scheme.onSurface
    }
    Label {
        objectName: "lookDescription"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: chooser.current === "quizGame" ? chooser.t("viewTypeQuizDesc", "Oyunlaştırılmış, gradient zemin ve rozetler.")
            : chooser.current === "immersion" ? chooser.t("viewTypeImmersionDesc", "Kitap vari, sıcak tonlar, dalıcı okuma.")
            : chooser.t("viewTypeClassicDesc", "Sade ve klasik kart düzeni.")
        font.pixelSize: chooser.theme.textTheme.bodySmall.size
        color: chooser.theme.scheme.onSurfaceVariant
    }
    SegmentedChoice {
        objectName: "lookSegments"
        showCheck: false
        currentValue: chooser.current
        model: [
            { value: "klasik", label: chooser.t("layoutClassic", "Klasik"), icon: "view_agenda_rounded" },
            { value: "quizGame", label: chooser.t("viewTypeQuiz", "Quiz"), icon: "sports_esports_rounded" },
            { value: "immersion", label: chooser.t("viewTypeImmersion", "Dalıcı"), icon: "auto_stories_rounded" }
        ]
        onActivated: (value) => { if (value !== chooser.current) chooser.chosen(value) }
    }
}
