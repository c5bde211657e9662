import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// One sentence from its tokens: coloured by grammatical role, the asked word blanked,
// content words linked to the dictionary with a translation (or, for guests, a lock) tooltip.
Text {
    id: view
    objectName: "grammarRichText"

    property var tokens: []
    property var targetIndexes: []
    property bool grammarColoring: true
    /** The size of the sentence's text (the base style). */
    property real baseSize: 18

    readonly property var theme: ThemeScope.theme

    GrammarRichTextModel {
        id: model
        tokens: view.tokens
        targetIndexes: view.targetIndexes
        grammarColoring: view.grammarColoring
        grammarColors: view.theme.grammarText
        errorColor: view.theme.semantic.error
        baseColor: view.theme.scheme.onSurface
    }

    textFormat: Text.RichText
    text: model.html
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: baseSize
    color: theme.scheme.onSurface
    linkColor: theme.scheme.onSurface
    Accessible.name: text.replace(/<[^>]*>/g, "")

    onLinkActivated: (link) => {
        tip.hide()
        model.activate(link)
    }
    onLinkHovered: (link) => {
        const text = model.tooltipFor(link)
        if (text === "")
            tip.hide()
        else
            tip.show(text, 5000)
    }

    HoverHandler {
        cursorShape: view.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    ToolTip {
        id: tip
        delay: 100
        y: view.height + 4
        contentWidth: Math.min(implicitContentWidth, 500)
        background: Rectangle { color: "#212121"; radius: 8 }
        contentItem: Text {
            text: tip.text
            color: "white"
            font.pixelSize: 14
            wrapMode: Text.Wrap
            textFormat: Text.RichText
        }
    }
}
