import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The comparison drill: the strip and the answer card, or the pool-error view. The flow and the
// run are the controller's; the drill is the app-wide state holder.
RoutePage {
    id: page
    objectName: "dereceScreen"

    readonly property var theme: ThemeScope.theme
    readonly property DereceProvider provider: ctl.provider

    DereceScreenController {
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
            objectName: "dereceSoruModu"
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
                DereceSoruKarti {
                    visible: page.provider !== null && page.provider.soruVar
                    x: 18
                    y: 8
                    width: soruAlani.availableWidth - 36
                    superlativ: page.provider ? page.provider.superlativMi : false
                    pozitiv: page.provider ? page.provider.pozitiv : ""
                    anlam: page.provider ? page.provider.anlam : ""
                    cevaplandi: page.provider ? page.provider.cevaplandi : false
                    hataGoster: page.provider ? page.provider.hataGoster : false
                    beklenen: page.provider ? page.provider.beklenen : ""
                    kilitli: ctl.mesgul
                    cevapSayisi: page.provider ? page.provider.soruSayisi : 0
                    onGonder: function(text) { ctl._cevaplaYaz(text) }
                }
            }
        }
    }
}
