import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The drill "sein with an adjective": the strip and the question card, or the pool-error view.
// The flow and the run are the controller's; the drill is the app-wide state holder.
RoutePage {
    id: page
    objectName: "cumleSeinScreen"

    readonly property var theme: ThemeScope.theme
    readonly property CumleSeinProvider provider: ctl.provider

    CumleSeinScreenController {
        id: ctl
        onKapatIstendi: App.navigator.pop()
    }

    // The route argument after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }

    Component.onDestruction: ctl.ayrilirken()

    header: ExerciseAppBar {
        title: ctl.baslik
        newSelectionAction: ctl.yeniSecimVar ? function() { ctl._yenidenDene() } : null
        settingsAction: function() { ctl._ayarlarAc() }
        statsAction: page.provider && page.provider.oturumAktif ? function() { ctl._showStatsDialog() } : null
        sessionStarted: page.provider !== null && page.provider.oturumAktif
    }

    Loader {
        id: govde
        anchors.fill: parent
        sourceComponent: ctl.sayfa === "soru" ? soruSayfasi
                         : ctl.sayfa === "havuzHata" ? hataSayfasi : yukleniyorSayfasi
        opacity: 0
        onLoaded: { opacity = 0; gecis.restart() }
        NumberAnimation { id: gecis; target: govde; property: "opacity"; from: 0; to: 1; duration: 250 }
    }

    Component {
        id: yukleniyorSayfasi
        Item {
            LoadingSpinner { anchors.centerIn: parent }
        }
    }

    Component {
        id: hataSayfasi
        MgHavuzHataGorunumu {
            onTekrarDene: ctl._yenidenDene()
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "seinSoruModu"
            spacing: 0
            SessionStrip {
                Layout.fillWidth: true
                stripData: ctl.seritVerisi
            }
            ScrollView {
                id: soruAlani
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                CumleSeinSoruKarti {
                    visible: page.provider !== null && page.provider.soruVar
                    x: 18
                    y: 8
                    width: soruAlani.availableWidth - 36
                    cipMetni: page.provider ? page.provider.cipMetni : ""
                    yazma: page.provider ? page.provider.yazmaSorusu : false
                    ozne: page.provider ? page.provider.ozne : ""
                    ipucu: page.provider ? page.provider.ipucu : ""
                    sifat: page.provider ? page.provider.sifat : ""
                    anlamSatiri: page.provider ? page.provider.anlamSatiri : ""
                    secenekler: page.provider ? page.provider.secenekler : []
                    dogruIndex: page.provider ? page.provider.dogruIndex : -1
                    secilenIndex: page.provider ? page.provider.secilenIndex : -1
                    cevaplandi: page.provider ? page.provider.cevaplandi : false
                    verilen: ctl.kullaniciFormu
                    kararDogru: ctl.kararDogru
                    kilitli: ctl.mesgul
                    cevapSayisi: page.provider ? page.provider.ddSoruToplami : 0
                    onSec: function(index) { ctl._cevapla(index) }
                    onYaz: function(text) { ctl._cevaplaYaz(text) }
                }
            }
        }
    }
}
