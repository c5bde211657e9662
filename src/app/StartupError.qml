import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Shown instead of the application when start-up cannot go on: the cause
// first (with the command that mends it, when one is known), then what
// failed and the log. Everything but the buttons scrolls, so the buttons stay
// in the window whatever the length of the texts.
ApplicationWindow {
    id: window
    // The texts come from the catalogue of the interface language; the
    // literals serve where start-up failed before it had one.
    property string heading: "Quillavar başlatılamadı"
    property string message: "Sunucu yapılandırması okunamadı. İnternet bağlantını kontrol edip uygulamayı yeniden başlat.\n"
                             + "Quillavar could not start: the server configuration could not be read. Check your connection and start the app again."
    property string quitText: "OK"
    property string copyText: "Copy log"
    property string copiedText: "Log copied"
    property bool rightToLeft: false
    property string cause: ""
    property string fixHint: ""
    property string fixCommand: ""
    property string detail: ""
    property string log: ""
    // Everything above as one text, for the clipboard.
    property string report: ""
    property bool copied: false
    width: 560
    height: 360
    visible: true
    title: "Quillavar"
    color: "#FAFAFA"

    ColumnLayout {
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        ScrollView {
            id: scroller
            objectName: "startupErrorScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true
            // Shown for good when there is more below, so that the log is found.
            ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

            ColumnLayout {
                width: scroller.availableWidth
                spacing: 12

                Label {
                    objectName: "startupErrorHeading"
                    text: window.heading
                    font.pixelSize: 22
                    font.bold: true
                    color: "#212121"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "startupErrorCause"
                    visible: text !== ""
                    text: window.cause
                    font.pixelSize: 15
                    font.bold: true
                    color: "#B71C1C"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                Label {
                    visible: window.fixCommand !== "" && text !== ""
                    text: window.fixHint
                    color: "#424242"
                    font.pixelSize: 14
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                TextEdit {
                    objectName: "startupErrorFixCommand"
                    visible: text !== ""
                    text: window.fixCommand
                    readOnly: true
                    selectByMouse: true
                    font.family: "monospace"
                    font.pixelSize: 13
                    color: "#212121"
                    Layout.fillWidth: true
                    wrapMode: TextEdit.WrapAnywhere
                }
                Label {
                    objectName: "startupErrorMessage"
                    text: window.message
                    color: "#424242"
                    font.pixelSize: 14
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "startupErrorDetail"
                    visible: text !== "" && window.log === ""
                    text: window.detail
                    color: "#616161"
                    font.pixelSize: 12
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                }
                TextEdit {
                    objectName: "startupErrorLog"
                    visible: text !== ""
                    text: window.log
                    readOnly: true
                    selectByMouse: true
                    font.family: "monospace"
                    font.pixelSize: 11
                    color: "#616161"
                    Layout.fillWidth: true
                    wrapMode: TextEdit.WrapAnywhere
                }
            }
        }

        // Holds what the copy button puts on the clipboard.
        TextEdit {
            id: clipboardSource
            visible: false
            text: window.report !== "" ? window.report : [window.heading, window.message, window.detail].join("\n\n")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Item { Layout.fillWidth: true }
            Button {
                objectName: "startupErrorCopy"
                text: window.copied ? window.copiedText : window.copyText
                onClicked: {
                    clipboardSource.selectAll()
                    clipboardSource.copy()
                    clipboardSource.deselect()
                    window.copied = true
                }
            }
            Button {
                objectName: "startupErrorQuit"
                text: window.quitText
                onClicked: Qt.quit()
            }
        }
    }
}
