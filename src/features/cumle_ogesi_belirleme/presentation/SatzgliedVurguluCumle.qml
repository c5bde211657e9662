import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The sentence of a sentence-element question with the tokens of the asked role highlighted.
Text {
    id: view
    objectName: "satzgliedVurguluCumle"
    /** The question, a map as SatzgliedGorunum gives it. */
    property var soru: ({})
    readonly property var theme: ThemeScope.theme

    textFormat: Text.RichText
    text: SatzgliedKurallari.vurguluCumle(soru, theme.scheme.onSurface)
    wrapMode: Text.Wrap
    // German reads left to right in every interface language.
    horizontalAlignment: Text.AlignLeft
    LayoutMirroring.enabled: false
    font.pixelSize: theme.textTheme.titleMedium.size > 0 ? theme.textTheme.titleMedium.size : 18
    color: theme.scheme.onSurface
    Accessible.name: soru && soru.almancaCumle ? soru.almancaCumle : ""
}
