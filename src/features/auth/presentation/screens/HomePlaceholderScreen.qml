import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// Stands in for the home screen until it is built.
RoutePage {
    objectName: "homePlaceholder"
    Label {
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Quillavar — the home screen is not built yet."
        color: App.theme.current.scheme.onSurface
        font.pixelSize: 18
    }
}
