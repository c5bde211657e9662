import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Covers the window while start-up waits for the local backend (first start,
// server start, update), naming the step in the interface language. When the
// start a request waited for failed, it names the cause and where first, then the
// detail, and offers to try again or quit.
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
            visible: !App.startup.failed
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
        // Why it failed and where, first.
        Label {
            objectName: "startupProgressCause"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: text !== ""
            text: App.startup.cause
            color: view.t.errorText
            font.pixelSize: 15
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: App.startup.fixCommand !== ""
            text: L10n.t ? L10n.t.startupErrorFixHint : ""
            color: view.t.scheme.onSurfaceVariant
            font.pixelSize: 14
        }
        TextEdit {
            objectName: "startupProgressFixCommand"
            Layout.fillWidth: true
            visible: text !== ""
            text: App.startup.fixCommand
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: view.t.scheme.onSurface
            font.family: "monospace"
            font.pixelSize: 13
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
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(detailText.implicitHeight + 16, 180)
            visible: App.startup.failed && App.startup.detail !== ""
            // The text wraps at the view's width: without it, the wrapped text's width fed the
            // view's own width each time the detail was shown again (a binding loop).
            contentWidth: availableWidth
            TextArea {
                id: detailText
                objectName: "startupProgressDetail"
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                text: App.startup.detail
                color: view.t.scheme.onSurface
                font.family: "monospace"
                font.pixelSize: 12
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: App.startup.failed
            spacing: 12
            Button {
                objectName: "startupProgressQuit"
                text: L10n.t ? L10n.t.startupErrorQuit : "Quit"
                onClicked: App.startup.quit()
            }
            Button {
                objectName: "startupProgressRetry"
                text: L10n.t ? L10n.t.tryAgain : "Try again"
                highlighted: true
                onClicked: App.startup.retry()
            }
        }
    }
}
