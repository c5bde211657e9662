import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The adjective-declension drill: the set-up wizard in free practice, then the strip and the
// choice or typing card; a loading view and the pool-error view with its retry. The flow and the
// run are the controller's; the drill is the app-wide state holder.
RoutePage {
    id: page
    objectName: "miniGramerSifatScreen"

    readonly property var theme: ThemeScope.theme
    readonly property MiniGramerSifatProvider provider: ctl.provider

    MiniGramerSifatScreenController {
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
        newSelectionAction: ctl.yeniSecimVar ? function() { ctl._yeniSecim() } : null
        settingsAction: function() { ctl._ayarlarAc() }
        historyAction: ctl.tipSecili ? function() { ctl._showHistory() } : null
        statsAction: ctl.tipSecili ? function() { ctl._showStatsDialog() } : null
        sessionStarted: ctl.tipSecili
    }

    Loader {
        id: govde
        anchors.fill: parent
        sourceComponent: ctl.sayfa === "soru" ? soruSayfasi
                         : ctl.sayfa === "wizard" ? wizardSayfasi
                         : ctl.sayfa === "soruYok" ? soruYokSayfasi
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
            baslik: L10n.t ? L10n.t.mgHavuzHataBaslik : "Kelime havuzu yüklenemedi"
            onTekrarDene: ctl._yenidenDene()
        }
    }

    Component {
        id: soruYokSayfasi
        MgHavuzHataGorunumu {
            objectName: "sifatSoruYok"
            baslik: L10n.t ? L10n.t.noQuestionFoundFilters : "Bu filtrelere uygun soru bulunamadı"
            mesaj: ""
            onTekrarDene: ctl._yenidenDene()
        }
    }

    Component {
        id: wizardSayfasi
        SifatWizard {
            tipKartlari: page.provider ? page.provider.tipKartlari : []
            onBasla: function(tipler, haller) { ctl.wizardBasla(tipler, haller) }
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "sifatSoruModu"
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
                    // Every question gets a new card: the typing field starts empty.
                    Repeater {
                        model: page.provider && page.provider.soruVar ? [page.provider.soruNo] : []
                        delegate: Loader {
                            width: soruAlani.availableWidth - 36
                            sourceComponent: ctl.yazmaModu ? yazmaKarti : secmeKarti
                        }
                    }
                }
            }
        }
    }

    Component {
        id: secmeKarti
        MiniGramerSifatSoruKarti {
            provider: page.provider
            kilitli: ctl.mesgul
            onSec: function(index) { ctl._cevapla(index) }
        }
    }
    Component {
        id: yazmaKarti
        MiniGramerSifatYazmaKarti {
            provider: page.provider
            kilitli: ctl.mesgul
            onYaz: function(text) { ctl._cevaplaYazma(text) }
        }
    }
}
