import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The possessive-determiner drill: the strip and the question card, with a cross-fade between
// questions. The flow and the run are the controller's; the drill lives with the route.
RoutePage {
    id: page
    objectName: "possesivScreen"

    readonly property var theme: ThemeScope.theme
    readonly property PossesivProvider provider: ctl.provider

    PossesivScreenController {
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
        sessionStarted: page.provider !== null && page.provider.oturumAktif
    }

    Loader {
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
            objectName: "possesivSoruModu"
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
                Column {
                    width: soruAlani.availableWidth
                    padding: 18
                    // Each question is its own card, faded in.
                    Repeater {
                        model: page.provider && page.provider.soruVar ? [page.provider.soruNo] : []
                        // The grammar drills' four-option card: chip "Possesiv", the person and
                        // its meaning (ich = my), the person before a blank, four stems.
                        delegate: MiniGramerSoruKarti {
                            id: kart
                            objectName: "possesivSoruKarti"
                            width: soruAlani.availableWidth - 36
                            zamanEtiketi: "Possesiv"
                            anlam: page.provider ? page.provider.kisiEtiket + " = "
                                   + MgAnlam.coz(L10n.t, page.provider.kisiAnlamAnahtari, page.provider.kisiAnlam) : ""
                            kisiEtiketi: page.provider ? page.provider.kisiEtiket : ""
                            secenekler: page.provider ? page.provider.secenekler : []
                            dogruIndex: page.provider ? page.provider.dogruIndex : -1
                            secilenIndex: page.provider ? page.provider.secilenIndex : -1
                            cevaplandi: page.provider ? page.provider.cevaplandi : false
                            kilitli: ctl.mesgul
                            onSec: function(index) { ctl._cevapla(index) }
                            opacity: 0
                            Component.onCompleted: belir.start()
                            NumberAnimation { id: belir; target: kart; property: "opacity"; from: 0; to: 1; duration: 250 }
                        }
                    }
                    LoadingSpinner {
                        visible: !page.provider || !page.provider.soruVar
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }
        }
    }
}
