import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The plural drill: the strip and the question card, or the pool-error view. The flow and the run
// are the controller's; the drill is the app-wide state holder.
RoutePage {
    id: page
    objectName: "cogulScreen"

    readonly property var theme: ThemeScope.theme
    readonly property CogulProvider provider: ctl.provider

    CogulScreenController {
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
            baslik: L10n.t ? L10n.t.mgKelimeHavuzHata : "Kelime havuzu yüklenemedi"
            onTekrarDene: ctl._yenidenDene()
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "cogulSoruModu"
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
                CogulSoruKarti {
                    visible: page.provider !== null && page.provider.soruVar
                    x: 18
                    y: 8
                    width: soruAlani.availableWidth - 36
                    artikel: page.provider ? page.provider.artikel : ""
                    kelime: page.provider ? page.provider.kelime : ""
                    anlam: page.provider ? page.provider.anlam : ""
                    cevaplandi: page.provider ? page.provider.cevaplandi : false
                    kilitli: ctl.mesgul
                    soruNumarasi: page.provider ? page.provider.soruNumarasi : 0
                    onGonder: function(text) { ctl._cevapla(text) }
                }
            }
        }
    }
}
