import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Shown instead of the application when start-up cannot go on.
ApplicationWindow {
    id: window
    property string detail: ""
    width: 560
    height: 360
    visible: true
    title: "Quillavar"
    color: "#FAFAFA"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 14

        Label {
            text: "Quillavar başlatılamadı"
            font.pixelSize: 22
            font.bold: true
            color: "#212121"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            text: "Sunucu yapılandırması okunamadı. İnternet bağlantını kontrol edip uygulamayı yeniden başlat.\n"
                  + "Quillavar could not start: the server configuration could not be read. Check your connection and start the app again."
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
            text: "OK"
            Layout.alignment: Qt.AlignRight
            onClicked: Qt.quit()
        }
    }
}
