import QtQuick
import Quillavar

// A Material icon by name ("volume_up_rounded", "check_circle", ...) at a size and colour.
Text {
    property string name
    property real size: 24
    text: MaterialIconHelper.glyph(name)
    font.family: App.theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
