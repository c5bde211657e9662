import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The verb-conjugation drill: the class chooser (free practice), the strip and the four-option
// card, or the pool-error view. The flow and the run are the controller's; the drill is the
// app-wide state holder.
RoutePage {
    id: page
    objectName: "fiilCekimScreen"

    readonly property var theme: ThemeScope.theme
    readonly property FiilCekimProvider provider: ctl.provider

    FiilCekimScreenController {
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
        settingsAction: function() { ctl._ayarlarAc() }
        historyAction: function() { ctl._showHistory() }
        statsAction: function() { ctl._showStatsDialog() }
        sessionStarted: true
    }

    Loader {
        id: govde
        anchors.fill: parent
        sourceComponent: ctl.sayfa === "soru" ? soruSayfasi
                         : ctl.sayfa === "secim" ? secimSayfasi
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
            baslik: L10n.t ? L10n.t.mgFiilHavuzHata : "Fiil havuzu yüklenemedi"
            onTekrarDene: ctl._yenidenDene()
        }
    }

    Component {
        id: secimSayfasi
        FiilAyrimSecim {
            onSecildi: function(ayrim) { ctl._ayrimSecildi(ayrim) }
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "fiilCekimSoruModu"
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
                MiniGramerSoruKarti {
                    visible: page.provider !== null && page.provider.soruVar
                    x: 18
                    y: 8
                    width: soruAlani.availableWidth - 36
                    zamanEtiketi: page.provider ? page.provider.etiketSatiri : ""
                    anlam: page.provider ? page.provider.anlam : ""
                    kisiEtiketi: page.provider ? page.provider.kisiEtiketi : ""
                    secenekler: page.provider ? page.provider.secenekler : []
                    dogruIndex: page.provider ? page.provider.dogruIndex : -1
                    secilenIndex: page.provider ? page.provider.secilenIndex : -1
                    cevaplandi: page.provider ? page.provider.cevaplandi : false
                    kilitli: ctl.mesgul
                    onSec: function(index) { ctl._cevapla(index) }
                }
            }
        }
    }
}
