import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The auxiliary-verb drill: group choice, verb choice, then the four-option questions. The flow
// and the run are the controller's; the drill is the app-wide state holder.
RoutePage {
    id: page
    objectName: "miniGramerScreen"

    readonly property var theme: ThemeScope.theme
    readonly property MiniGramerProvider provider: ctl.provider

    MiniGramerScreenController {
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

    component SecimKarti: ItemDelegate {
        id: kart
        property string baslik
        property string altBaslik
        property string ornek
        property color vurgu: page.theme.scheme.primary
        Layout.fillWidth: true
        padding: 16
        background: Rectangle {
            radius: 16
            color: Qt.tint(page.theme.scheme.surfaceContainerLow, Qt.rgba(kart.vurgu.r, kart.vurgu.g, kart.vurgu.b, 0.08))
            border.color: Qt.rgba(kart.vurgu.r, kart.vurgu.g, kart.vurgu.b, 0.4)
            border.width: 1
        }
        contentItem: ColumnLayout {
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: kart.baslik
                wrapMode: Text.Wrap
                font.bold: true
                font.pixelSize: page.theme.textTheme.titleMedium.size
                color: page.theme.textTone(kart.vurgu)
            }
            Label {
                Layout.fillWidth: true
                text: SharedViewRules.mixedLine(kart.altBaslik, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                color: page.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                text: kart.ornek
                wrapMode: Text.Wrap
                font.italic: true
                font.pixelSize: page.theme.textTheme.bodySmall.size
                color: page.theme.scheme.onSurfaceVariant
            }
        }
    }

    component SecimSayfasi: ScrollView {
        id: secimSayfasi
        property string baslik
        property string aciklama
        default property alias kartlar: kartSutunu.data
        contentWidth: availableWidth
        ColumnLayout {
            id: kartSutunu
            width: secimSayfasi.availableWidth - 36
            x: 18
            spacing: 12
            Item { implicitHeight: 0 }
            Label {
                Layout.fillWidth: true
                text: secimSayfasi.baslik
                wrapMode: Text.Wrap
                font.pixelSize: page.theme.textTheme.headlineSmall.size
                font.weight: Font.ExtraBold
                color: page.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                text: secimSayfasi.aciklama
                wrapMode: Text.Wrap
                color: page.theme.scheme.onSurfaceVariant
            }
        }
    }

    // Only the page in force exists: the body is swapped as the controller's page changes (a
    // choice card's tap acts after its own handler, since the page it stands on goes).
    Loader {
        id: govde
        anchors.fill: parent
        sourceComponent: ctl.sayfa === "grupSecim" ? grupSayfasi
                         : ctl.sayfa === "fiilSecim" ? fiilSayfasi
                         : ctl.sayfa === "soru" ? soruSayfasi : yukleniyorSayfasi
    }

    Component {
        id: yukleniyorSayfasi
        Item {
            LoadingSpinner { anchors.centerIn: parent }
        }
    }

    Component {
        id: grupSayfasi
        SecimSayfasi {
            objectName: "mgGrupSecim"
            baslik: L10n.t ? L10n.t.mgGrupSecBaslik : "Fiil Grubunu Seç"
            aciklama: L10n.t ? L10n.t.mgGrupSecAciklama : ""
            SecimKarti {
                objectName: "mgGrupKartiPrasens"
                baslik: (L10n.t ? L10n.t.mgGrupHilfs : "Hilfsverben") + " (" + (L10n.t ? L10n.t.calismaPraesens : "Präsens") + ")"
                altBaslik: L10n.t ? L10n.t.mgGrupHilfsDesc : "sein · haben · werden"
                ornek: "sein → Ich bin müde."
                onClicked: Qt.callLater(ctl._grupSecildi, "hilfsverben")
            }
            SecimKarti {
                objectName: "mgGrupKartiPrateritum"
                vurgu: page.theme.scheme.tertiary
                baslik: (L10n.t ? L10n.t.mgGrupHilfs : "Hilfsverben") + " (" + (L10n.t ? L10n.t.calismaPraeteritum : "Präteritum") + ")"
                altBaslik: L10n.t ? L10n.t.mgGrupPrateritumDesc : "waren · hatten (geçmiş zaman)"
                ornek: "Ich war müde. · Wir hatten Glück."
                onClicked: Qt.callLater(ctl._grupSecildi, "hilfsverben_pt")
            }
        }
    }

    Component {
        id: fiilSayfasi
        SecimSayfasi {
            objectName: "mgFiilSecim"
            baslik: L10n.t ? L10n.t.mgHilfsSecBaslik : "Hilfsverb wählen"
            aciklama: (L10n.t ? L10n.t.mgHilfsSecAciklama : "Mit welchem Hilfsverb möchtest du üben?")
                      + " (" + (ctl.zaman === "prateritum" ? "Präteritum" : "Präsens") + ")"
            Column {
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: ctl.fiilKartlari
                    delegate: SecimKarti {
                        required property var modelData
                        objectName: "mgFiilKarti_" + modelData.mastar
                        width: parent ? parent.width : 0
                        baslik: modelData.mastar
                        altBaslik: modelData.anlam
                        ornek: modelData.ornek
                        onClicked: Qt.callLater(ctl._hilfsFiilSecildi, modelData.mastar)
                    }
                }
            }
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "mgSoruModu"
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
