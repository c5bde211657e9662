import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Opens the statistics sheet with fixed sample figures.
ColumnLayout {
    objectName: "quizStatsSheetDemo"
    property var galeri
    DemoSection {
        Item {
            width: parent.width
            height: acButonu.implicitHeight
            FilledIconButton {
                id: acButonu
                objectName: "demoQuizStatsOpen"
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "bar_chart"
                text: L10n.t ? L10n.t.galleryQuizStatsOpen : "İstatistik Sheet'ini Aç"
                onClicked: galeri.istatistikSheetiAc()
            }
        }
    }
}
