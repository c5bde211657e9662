import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The confirmation dialog, plain and destructive; the answer shows as a snack bar.
ColumnLayout {
    objectName: "confirmationDialogDemo"
    property var galeri
    DemoSection {
        RowLayout {
            width: parent.width
            spacing: 12
            FilledIconButton {
                objectName: "demoDialogNormal"
                Layout.fillWidth: true
                iconName: "open_in_new"
                text: L10n.t ? L10n.t.galleryDialogOpenNormal : "Normal Diyaloğu Aç"
                onClicked: galeri.diyalogAc(false)
            }
            FilledIconButton {
                objectName: "demoDialogDestructive"
                Layout.fillWidth: true
                iconName: "delete"
                text: L10n.t ? L10n.t.galleryDialogOpenDestructive : "Tehlikeli (Kırmızı)"
                onClicked: galeri.diyalogAc(true)
            }
        }
    }
}
