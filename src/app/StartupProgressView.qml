import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Covers the window while start-up waits for the local backend (first start,
// server start, update), naming the step in the interface language.
Rectangle {
    id: view
    objectName: "startupProgress"
    readonly property var t: App.theme.current
    color: t.scaffoldBackground

    // Nothing below is reachable while the backend is not ready.
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/logo/logo_v2.png"
            sourceSize.width: 96
            sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: true
        }
        Label {
            objectName: "startupProgressTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: App.startup.title
            color: view.t.scheme.onSurface
            font.pixelSize: 22
            font.bold: true
        }
        Label {
            objectName: "startupProgressText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: App.startup.text
            color: view.t.scheme.onSurfaceVariant
            font.pixelSize: 15
        }
    }
}
