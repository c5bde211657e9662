import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Where the new profile picture comes from: the gallery (a file) or the camera.
Item {
    id: sheet
    objectName: "profilFotoKaynagiSheet"
    property var request: null
    readonly property var theme: App.theme.current
    implicitHeight: column.implicitHeight + 40

    ColumnLayout {
        id: column
        width: Math.min(parent.width - 32, 520)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 8
        SheetGrabber {}
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            horizontalAlignment: Text.AlignLeft
            text: L10n.t ? L10n.t.changeProfilePhoto : "Profil Fotoğrafını Değiştir"
            font.pixelSize: 18
            font.bold: true
            color: sheet.theme.scheme.onSurface
        }
        AyarSatiri {
            objectName: "fotoGaleri"
            iconName: "photo_library"
            title: L10n.t ? L10n.t.chooseFromGallery : "Galeriden Seç"
            onClicked: if (sheet.request) sheet.request.close("gallery")
        }
        AyarSatiri {
            objectName: "fotoKamera"
            iconName: "photo_camera"
            title: L10n.t ? L10n.t.takePhoto : "Fotoğraf Çek"
            onClicked: if (sheet.request) sheet.request.close("camera")
        }
    }
}
