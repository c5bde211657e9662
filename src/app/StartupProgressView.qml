import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Covers the window while start-up waits for the local backend (first start,
// server start, update), naming the step in the interface language. When the
// start a request waited for failed, it says so with the detail and offers to try again.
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
            visible: !LocalBackendWait.failed
            running: visible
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
            text: LocalBackendWait.failed ? (L10n.t ? L10n.t.startupErrorDatabase : "") : App.startup.text
            color: view.t.scheme.onSurfaceVariant
            font.pixelSize: 15
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(detailText.implicitHeight + 16, 180)
            visible: LocalBackendWait.failed && LocalBackendWait.detail !== ""
            TextArea {
                id: detailText
                objectName: "startupProgressDetail"
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                text: LocalBackendWait.detail
                color: view.t.scheme.onSurface
                font.family: "monospace"
                font.pixelSize: 12
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: LocalBackendWait.failed
            spacing: 12
            Button {
                objectName: "startupProgressGiveUp"
                text: L10n.t ? L10n.t.cancel : "Cancel"
                onClicked: LocalBackendWait.giveUp()
            }
            Button {
                objectName: "startupProgressRetry"
                text: L10n.t ? L10n.t.tryAgain : "Try again"
                highlighted: true
                onClicked: LocalBackendWait.retry()
            }
        }
    }
}
