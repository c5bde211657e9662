import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The on-screen keys "ä", "ö", "ü", "ß" and "⌫" under a grammar drill's typed-answer field. A
// letter always goes to the end of the field's text and a delete takes its last character,
// wherever the caret or the selection was; the caret then stands at the end. The row only edits
// the field it is given (also a disabled one); the card decides what is sent.
RowLayout {
    id: row
    objectName: "umlautTusSatiri"

    /** The answer field whose text the keys edit. */
    property Item hedef: null

    readonly property var theme: ThemeScope.theme
    spacing: 6
    // German letters: the keys keep their order in every interface language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    function _ekle(harf) {
        if (!hedef)
            return
        hedef.text = hedef.text + harf
        hedef.cursorPosition = hedef.text.length
    }
    function _sil() {
        if (!hedef || hedef.text.length === 0)
            return
        hedef.text = hedef.text.substring(0, hedef.text.length - 1)
        hedef.cursorPosition = hedef.text.length
    }

    Repeater {
        model: ["ä", "ö", "ü", "ß", "⌫"]
        delegate: Button {
            id: tus
            required property string modelData
            required property int index
            readonly property bool silme: index === 4
            objectName: "umlautTusu" + index
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            focusPolicy: Qt.NoFocus
            onClicked: silme ? row._sil() : row._ekle(modelData)
            contentItem: Label {
                text: tus.modelData
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                font.bold: true
                font.pixelSize: row.theme.textTheme.titleMedium.size
                color: tus.silme ? row.theme.errorText : row.theme.scheme.onSurface
            }
            background: Rectangle {
                implicitHeight: 44
                radius: 10
                color: tus.silme ? Qt.rgba(row.theme.scheme.error.r, row.theme.scheme.error.g,
                                           row.theme.scheme.error.b, tus.down ? 0.24 : 0.12)
                                 : tus.down ? row.theme.scheme.surfaceContainerHigh : row.theme.scheme.surfaceContainerLow
                border.width: 1
                border.color: row.theme.scheme.outlineVariant
            }
        }
    }
}
