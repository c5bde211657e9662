import QtQuick
import Quillavar

// A Material icon by name ("volume_up_rounded", "check_circle", ...) at a size and colour.
// A directional icon (an arrow or a skip mark that points the way forward) sets flipInRtl and is
// drawn mirrored where the layout is.
Text {
    id: glyph
    property string name
    property real size: 24
    property bool flipInRtl: false
    transform: Scale {
        origin.x: glyph.width / 2
        xScale: glyph.flipInRtl && glyph.LayoutMirroring.enabled ? -1 : 1
    }
    text: MaterialIconHelper.glyph(name)
    font.family: App.theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
