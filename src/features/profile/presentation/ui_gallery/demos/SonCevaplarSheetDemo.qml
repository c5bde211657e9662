import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Opens the last-answers sheet with three sample answers.
ColumnLayout {
    objectName: "sonCevaplarSheetDemo"
    property var galeri
    DemoSection {
        Item {
            width: parent.width
            height: acButonu.implicitHeight
            FilledIconButton {
                id: acButonu
                objectName: "demoSonCevaplarOpen"
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "history"
                text: L10n.t ? L10n.t.gallerySonCevaplarOpen : "Son Cevaplar Sheet'ini Aç"
                onClicked: galeri.sonCevaplarAc()
            }
        }
    }
}
