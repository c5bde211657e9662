import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A stand-in for the screens that will hold the bands: the daily tour's band, the goal band
// (with statistics of our own) and the tour bar of an exercise.
RoutePage {
    objectName: "gcTestSayfasi"
    readonly property var theme: App.theme.current

    ColumnLayout {
        width: Math.min(parent.width - 48, 560)
        x: (parent.width - width) / 2
        y: 32
        spacing: 18

        Label {
            text: "Quillavar"
            font.pixelSize: 24
            font.bold: true
            color: theme.scheme.onSurface
        }
        GunlukCalismaBandi {
            Layout.fillWidth: true
        }
        GunlukHedefBandi {
            Layout.fillWidth: true
            bugunSoru: 12
            zayifNoktalar: [
                { tip: "tempus", etiket: "Perfekt", detay: "3/12", ortalama: 4.1, sayi: 12, rota: "/tempus_belirleme_calisma" },
                { tip: "satzglied", etiket: "Dativobjekt", detay: "9/30", ortalama: 5.2, sayi: 30, rota: "/cumle_ogesi_belirleme_calisma" },
                { tip: "kelime_tur", etiket: "ADJ", detay: "14/30", ortalama: 6.0, sayi: 30, rota: "/cumlede_kelime_calisma" }
            ]
        }
        GcTurGostergesi {
            objectName: "ornekGosterge"
            Layout.fillWidth: true
            cozulen: 12
            hedef: 30
        }
    }
}
