import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The screen of a case drill: the strip and the question card, the pool-error view, or the
// loading indicator. The flow and the run are the controller's (given by each drill's screen);
// the drill is the app-wide state holder.
RoutePage {
    id: page

    /** The drill's screen controller. */
    property QtObject ctl: null
    readonly property var theme: ThemeScope.theme
    readonly property var provider: ctl ? ctl.provider : null

    Connections {
        target: page.ctl
        function onKapatIstendi() { App.navigator.pop() }
    }

    // The route argument after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: page.ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }

    Component.onDestruction: if (page.ctl) page.ctl.ayrilirken()

    header: ExerciseAppBar {
        title: page.ctl ? page.ctl.baslik : ""
        settingsAction: function() { page.ctl._ayarlarAc() }
        historyAction: function() { page.ctl._showHistory() }
        statsAction: function() { page.ctl._showStatsDialog() }
        sessionStarted: page.provider !== null && page.provider.oturumAktif
    }

    Loader {
        id: govde
        anchors.fill: parent
        sourceComponent: !page.ctl ? null
                         : page.ctl.sayfa === "soru" ? soruSayfasi
                         : page.ctl.sayfa === "havuzHata" ? hataSayfasi : yukleniyorSayfasi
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
            onTekrarDene: page.ctl._yenidenDene()
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "halSoruModu"
            spacing: 0
            SessionStrip {
                Layout.fillWidth: true
                stripData: page.ctl.seritVerisi
            }
            ScrollView {
                id: soruAlani
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                HalSoruKarti {
                    visible: page.provider !== null && page.provider.soruVar
                    x: 18
                    y: 8
                    width: soruAlani.availableWidth - 36
                    nomenEtiketi: page.provider ? page.provider.nomenEtiketi : ""
                    artikel: page.provider ? page.provider.artikel : ""
                    anlam: page.provider ? page.provider.anlam : ""
                    altBaslik: page.provider ? page.provider.altBaslik : ""
                    nomTaraf: page.provider ? page.provider.nomTaraf : ""
                    hedefYuzey: page.provider ? page.provider.hedefYuzey : ""
                    secenekler: page.provider ? page.provider.secenekler : []
                    dogruIndex: page.provider ? page.provider.dogruIndex : -1
                    secilenIndex: page.provider ? page.provider.secilenIndex : -1
                    cevaplandi: page.provider ? page.provider.cevaplandi : false
                    kilitli: page.ctl.mesgul
                    onSec: function(index) { page.ctl._cevapla(index) }
                }
                Label {
                    objectName: "halSoruYok"
                    visible: page.provider !== null && page.provider.soruKurulamadi
                    x: 18
                    y: 24
                    width: soruAlani.availableWidth - 36
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.t ? L10n.t.mgHalYeniSoruYok : "Bu havuzdan yeni bir soru kurulamadı."
                    color: page.theme.scheme.onSurfaceVariant
                }
            }
        }
    }
}
