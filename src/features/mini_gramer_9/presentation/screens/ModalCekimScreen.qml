import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The modal-verb forms drill: the strip and the four-option question. The flow and the run are
// the controller's; the drill is the route's own state holder.
RoutePage {
    id: page
    objectName: "modalCekimScreen"

    readonly property var theme: ThemeScope.theme
    readonly property ModalCekimProvider provider: ctl.provider

    ModalCekimScreenController {
        id: ctl
        provider: page.routeEntry ? page.routeEntry.holder : null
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
        sourceComponent: ctl.sayfa === "soru" ? soruSayfasi : yukleniyorSayfasi
    }

    Component {
        id: yukleniyorSayfasi
        Item {
            LoadingSpinner { anchors.centerIn: parent }
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "modalCekimSoruModu"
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
                    zamanEtiketi: page.provider ? page.provider.zamanEtiketi : ""
                    anlamAnahtari: page.provider ? page.provider.anlamAnahtari : ""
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
