import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A lesson's markdown body as selectable text in a page that scrolls and stops hard at its ends,
// with the note on the content's making below it. It reads in the interface's direction (from the
// right in Arabic, whatever letter the lesson starts with), or from the right when the lesson's own
// language is written so.
Flickable {
    id: govde
    objectName: "markdownGovde"
    property string markdown
    property color accent: "#2196F3"
    property string note
    /** The lesson's own language is written from right to left (an Arabic lesson under any interface). */
    property bool languageRightToLeft: false
    readonly property var theme: App.theme.current

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    MarkdownGovdeBicimi {
        belge: metin.textDocument
        markdown: govde.markdown
        vurgu: govde.theme.textTone(govde.accent)
        bolucu: govde.theme.divider.color
        koyu: govde.theme.dark
        sagdanSola: govde.LayoutMirroring.enabled || govde.languageRightToLeft
        h1: govde.theme.textTheme.headlineSmall.size
        h2: govde.theme.textTheme.titleLarge.size
        h3: govde.theme.textTheme.titleMedium.size
        tabloBasligi: govde.theme.textTheme.bodyMedium.size
    }

    ColumnLayout {
        id: column
        width: Math.min(govde.width - 32, 760)
        x: (govde.width - width) / 2
        y: 16
        spacing: 16
        TextEdit {
            id: metin
            objectName: "dersMetni"
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.RichText
            color: govde.theme.scheme.onSurface
            selectionColor: Qt.rgba(govde.accent.r, govde.accent.g, govde.accent.b, 0.3)
            selectedTextColor: govde.theme.scheme.onSurface
            font.pixelSize: govde.theme.textTheme.bodyLarge.size
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            Layout.topMargin: 8
            spacing: 6
            IconGlyph { name: "smart_toy"; size: 16; color: govde.theme.textTone(govde.accent) }
            Label {
                objectName: "dersYzNotu"
                Layout.maximumWidth: column.width - 30
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: govde.note
                font.pixelSize: govde.theme.textTheme.bodySmall.size
                color: govde.theme.scheme.onSurfaceVariant
            }
        }
    }
}
