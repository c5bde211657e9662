import QtQuick
import Quillavar

// The meaning of the practised word under a grammar-drill question: one small,
// italic, centred line, cut with an ellipsis when it is too long.
Text {
    id: line
    objectName: "mgAnlamSatiri"

    /** The whole line, or its beginning when a highlighted word follows. */
    property string lineText: ""
    /** A word drawn in bold after the text; undefined for none. */
    property var highlightedWord: undefined
    /** The highlighted word's colour; undefined: the muted text colour. */
    property var highlightColor: undefined
    /** The meaning of the highlighted word; undefined for none. */
    property var meaning: undefined

    readonly property var theme: ThemeScope.theme

    text: MgAnlam.satir(lineText, highlightedWord,
                        highlightColor !== undefined && highlightColor !== null ? highlightColor
                                                                                  : theme.scheme.onSurfaceVariant,
                        meaning)
    visible: text !== ""
    height: visible ? implicitHeight : 0
    textFormat: Text.StyledText
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: 1
    elide: Text.ElideRight
    font.italic: true
    font.pixelSize: theme.textTheme.bodySmall.size
    color: theme.scheme.onSurfaceVariant
}
