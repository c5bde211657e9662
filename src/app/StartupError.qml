import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Shown instead of the application when start-up cannot go on.
ApplicationWindow {
    id: window
    // The texts come from the catalogue of the interface language; the
    // literals serve where start-up failed before it had one.
    property string heading: "Quillavar başlatılamadı"
    property string message: "Sunucu yapılandırması okunamadı. İnternet bağlantını kontrol edip uygulamayı yeniden başlat.\n"
                             + "Quillavar could not start: the server configuration could not be read. Check your connection and start the app again."
    property string quitText: "OK"
    property bool rightToLeft: false
    property string detail: ""
    width: 560
    height: 360
    visible: true
    title: "Quillavar"
    color: "#FAFAFA"

    ColumnLayout {
        LayoutMirroring.enabled: window.rightToLeft
        LayoutMirroring.childrenInherit: true
        anchors.fill: parent
        anchors.margins: 32
        spacing: 14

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
            objectName: "startupErrorMessage"
            text: window.message
            color: "#424242"
            font.pixelSize: 14
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "startupErrorDetail"
            text: window.detail
            color: "#616161"
            font.pixelSize: 12
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true }
        Button {
            text: window.quitText
            Layout.alignment: Qt.AlignRight
            onClicked: Qt.quit()
        }
    }
}
