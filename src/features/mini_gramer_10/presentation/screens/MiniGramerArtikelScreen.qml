import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The ein-words drill: the set-up wizard, then the strip and the choice or typing card; a loading
// view, the pool-error view with its retry, and a view for a choice no noun fits. The flow is the
// controller's; the drill is the app-wide state holder.
RoutePage {
    id: page
    objectName: "miniGramerArtikelScreen"

    readonly property var theme: ThemeScope.theme
    readonly property ArtikelKelimeProvider provider: ctl.provider

    MiniGramerArtikelScreenController {
        id: ctl
        onKapatIstendi: App.navigator.pop()
    }

    // A new session after the first frame, at every opening.
    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }

    Component.onDestruction: ctl.ayrilirken()

    header: ExerciseAppBar {
        title: ctl.baslik
        newSelectionAction: ctl.kelimeSecili ? function() { ctl._yeniSecim() } : null
        settingsAction: function() { ctl._ayarlarAc() }
        historyAction: ctl.kelimeSecili ? function() { ctl._showHistory() } : null
        statsAction: ctl.kelimeSecili ? function() { ctl._showStatsDialog() } : null
        sessionStarted: ctl.kelimeSecili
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
            objectName: "artikelSoruYok"
            baslik: L10n.t ? L10n.t.noQuestionFoundFilters : "Bu filtrelere uygun soru bulunamadı"
            mesaj: ""
            onTekrarDene: ctl._yenidenDene()
        }
    }

    Component {
        id: wizardSayfasi
        ArtikelWizard {
            kelimeKartlari: page.provider ? page.provider.kelimeKartlari : []
            onBasla: function(kelimeler, haller) { ctl.wizardBasla(kelimeler, haller) }
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "artikelSoruModu"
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
        ArtikelSoruKarti {
            provider: page.provider
            kilitli: ctl.mesgul
            onSec: function(index) { ctl._cevapla(index) }
        }
    }
    Component {
        id: yazmaKarti
        ArtikelYazmaKarti {
            provider: page.provider
            kilitli: ctl.mesgul
            onGonder: function(text) { ctl._cevaplaYazma(text) }
        }
    }
}
