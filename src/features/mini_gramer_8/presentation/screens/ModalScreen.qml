import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The modal-verb drill: the verb chooser (free practice), then the verb chips and the question
// card. The flow and the run are the controller's; the drill is the app-wide state holder.
RoutePage {
    id: page
    objectName: "modalScreen"

    readonly property var theme: ThemeScope.theme
    readonly property ModalProvider provider: ctl.provider

    ModalScreenController {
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
        statsAction: ctl.istatistikVar ? function() { ctl._showStatsDialog() } : null
        sessionStarted: ctl.istatistikVar
    }

    Loader {
        id: govde
        anchors.fill: parent
        sourceComponent: ctl.sayfa === "soru" ? soruSayfasi : ctl.sayfa === "secim" ? secimSayfasi : yukleniyorSayfasi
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

    // The verb chooser.
    Component {
        id: secimSayfasi
        ScrollView {
            id: secimAlani
            objectName: "modalFiilSecim"
            contentWidth: availableWidth
            ColumnLayout {
                width: Math.min(secimAlani.availableWidth - 36, 480)
                x: (secimAlani.availableWidth - width) / 2
                spacing: 10
                Item { implicitHeight: 12 }
                IconGlyph {
                    Layout.alignment: Qt.AlignHCenter
                    name: "psychology"
                    size: 52
                    color: page.theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.cardMg8 : "Mini Gramer: Modalverben"
                    font.pixelSize: page.theme.textTheme.headlineSmall.size
                    font.weight: Font.ExtraBold
                    color: page.theme.scheme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 6
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.mgModalSecDesc
                                 : "Çekim · anlam · cümle düzeni (mastar sonda) — können, müssen, wollen, dürfen, sollen, möchten"
                    color: page.theme.scheme.onSurfaceVariant
                }
                Repeater {
                    model: ctl.fiilKartlari
                    delegate: ItemDelegate {
                        id: kart
                        required property var modelData
                        readonly property bool yuzdeVar: modelData.yuzde !== undefined && modelData.yuzde !== null
                        objectName: "modalFiilKarti_" + modelData.mastar
                        Layout.fillWidth: true
                        padding: 16
                        onClicked: Qt.callLater(ctl._fiilSec, modelData.mastar)
                        background: Rectangle {
                            radius: 16
                            color: page.theme.scheme.surfaceContainerLow
                            border.color: page.theme.scheme.outlineVariant
                            border.width: 1
                        }
                        contentItem: RowLayout {
                            spacing: 12
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    text: kart.modelData.mastar
                                    font.pixelSize: page.theme.textTheme.titleLarge.size
                                    font.weight: Font.ExtraBold
                                    color: page.theme.scheme.onSurface
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: kart.modelData.altBaslik
                                    wrapMode: Text.Wrap
                                    font.pixelSize: page.theme.textTheme.bodySmall.size
                                    color: page.theme.scheme.onSurfaceVariant
                                }
                            }
                            Rectangle {
                                objectName: "modalFiilYuzde_" + kart.modelData.mastar
                                visible: kart.yuzdeVar
                                radius: 12
                                implicitWidth: yuzdeMetni.implicitWidth + 20
                                implicitHeight: yuzdeMetni.implicitHeight + 8
                                color: kart.yuzdeVar && kart.modelData.yuzde >= 100 ? "#43A047" : page.theme.scheme.primaryContainer
                                Label {
                                    id: yuzdeMetni
                                    anchors.centerIn: parent
                                    text: kart.yuzdeVar ? (L10n.t ? L10n.t.percentValue(kart.modelData.yuzde) : "%" + kart.modelData.yuzde) : ""
                                    font.bold: true
                                    color: kart.yuzdeVar && kart.modelData.yuzde >= 100 ? "white" : page.theme.scheme.onPrimaryContainer
                                }
                            }
                            IconGlyph {
                                visible: !kart.yuzdeVar
                                name: "chevron_right"
                                flipInRtl: true
                                size: 22
                                color: page.theme.scheme.onSurfaceVariant
                            }
                        }
                    }
                }
                Button {
                    id: saetzeDugmesi
                    objectName: "mg8SaetzeButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    onClicked: App.navigator.pushPage("KelimeOgrenmeModalScreen.qml")
                    contentItem: Item {
                        implicitHeight: saetzeSatiri.implicitHeight
                        Row {
                            id: saetzeSatiri
                            anchors.centerIn: parent
                            spacing: 8
                            IconGlyph {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "format_quote"
                                size: 20
                                color: page.theme.accent
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: L10n.t ? L10n.t.mg8SaetzeButton : "Cümlelerde çalış"
                                font.bold: true
                                color: page.theme.accent
                            }
                        }
                    }
                    background: Rectangle {
                        implicitHeight: 48
                        radius: 14
                        color: "transparent"
                        border.width: 1
                        border.color: page.theme.scheme.outline
                        opacity: saetzeDugmesi.down ? 0.8 : 1
                    }
                }
                Item { implicitHeight: 12 }
            }
        }
    }

    Component {
        id: soruSayfasi
        ColumnLayout {
            objectName: "modalSoruModu"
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
                ColumnLayout {
                    x: 18
                    width: soruAlani.availableWidth - 36
                    spacing: 14
                    Item { implicitHeight: 0 }
                    // The verb chips.
                    ListView {
                        objectName: "modalFiilCipleri"
                        Layout.fillWidth: true
                        implicitHeight: 44
                        orientation: ListView.Horizontal
                        spacing: 8
                        clip: true
                        model: ctl.fiilCipleri
                        delegate: Button {
                            id: cip
                            required property var modelData
                            objectName: "modalCip_" + modelData.mastar
                            height: 40
                            checkable: false
                            enabled: page.provider !== null && !page.provider.cevaplandi && !ctl.mesgul
                            onClicked: Qt.callLater(ctl._fiilSec, modelData.mastar)
                            contentItem: Label {
                                text: cip.modelData.etiket
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.weight: cip.modelData.secili ? Font.ExtraBold : Font.Medium
                                color: cip.modelData.secili ? page.theme.scheme.onSecondaryContainer
                                       : cip.enabled ? page.theme.scheme.onSurface : page.theme.scheme.onSurfaceVariant
                            }
                            background: Rectangle {
                                implicitWidth: 72
                                radius: 10
                                color: cip.modelData.secili ? page.theme.scheme.secondaryContainer : "transparent"
                                border.width: cip.modelData.secili ? 0 : 1
                                border.color: page.theme.scheme.outlineVariant
                            }
                        }
                    }
                    ModalSoruKarti {
                        visible: page.provider !== null && page.provider.soruVar
                        Layout.fillWidth: true
                        mastar: page.provider ? page.provider.seciliMastar : ""
                        tip: page.provider ? page.provider.soruTipi : ""
                        anlamIpucu: ctl.anlamIpucu
                        kisiEtiketi: page.provider ? page.provider.kisiEtiketi : ""
                        cekimSecenekleri: page.provider ? page.provider.cekimSecenekleri : []
                        cekimDogruIndeks: page.provider ? page.provider.cekimDogruIndeks : -1
                        anlamEtiketleri: ctl.anlamEtiketleri
                        anlamDogruIndeks: page.provider ? page.provider.anlamDogruIndeks : -1
                        secilen: page.provider ? page.provider.secilenIndeks : -1
                        dizilim: ctl.dizilim
                        havuz: ctl.havuzTokenlari
                        dogruDizilim: page.provider ? page.provider.dogruDizilim : []
                        kontrolVar: ctl.kontrolVar
                        cevaplandi: page.provider ? page.provider.cevaplandi : false
                        dogru: page.provider ? page.provider.sonDogru : false
                        kilitli: ctl.mesgul
                        onSec: function(index) { ctl._cevaplaSecim(index) }
                        onKontrol: ctl._kontrol()
                        onTokenEkle: function(token) { ctl._tokenEkle(token) }
                        onTokenSil: function(index) { ctl._tokenSil() }
                    }
                    Item { implicitHeight: 12 }
                }
            }
        }
    }
}
