import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The number drill's settings during a session.
SheetSurface {
    id: sheet
    objectName: "sayiAyarSheet"
    property var ctl: null
    SheetGrabber {}
    Label {
        text: L10n.t ? L10n.t.settings : ""
        font.bold: true
        font.pixelSize: 18
        color: sheet.theme.scheme.onSurface
    }
    SayiV2Ayarlari { Layout.fillWidth: true; ctl: sheet.ctl }
}
