import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The meaning of a tapped word: only the formatted translation, scrollable; a tap outside
// or the back action closes it.
Item {
    id: dialog
    objectName: "wordMeaningDialog"
    property var request: null
    property string html
    property string word
    readonly property var theme: App.theme.current
    implicitWidth: 480
    implicitHeight: Math.min(text.implicitHeight + 48, 560)

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: text.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Label {
            id: text
            objectName: "wordMeaningText"
            width: parent.width
            text: dialog.html
            textFormat: Text.StyledText
            // Starts where the interface reads (a meaning led by its German word would go left).
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            lineHeight: 1.5
            font.pixelSize: dialog.theme.textTheme.bodyMedium.size
            color: dialog.theme.scheme.onSurface
        }
    }
}
