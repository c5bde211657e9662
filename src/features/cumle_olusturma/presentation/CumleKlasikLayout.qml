import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The classic look of sentence building: the content in a scroll view filling the space.
ColumnLayout {
    id: look
    objectName: "cumleKlasikLayout"
    /** The question area or the result view. */
    property Component content: null
    spacing: 0

    Flickable {
        id: flick
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: loader.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Loader {
            id: loader
            x: (flick.width - width) / 2
            y: 16
            width: Math.min(flick.width - 32, 640)
            sourceComponent: look.content
            focus: true
        }
    }
}
