import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The adjective drill's set-up wizard: declension types, cases, summary, then start. The choice
// and the step rules are the controller's; the view lists what it may offer.
Item {
    id: wizard
    objectName: "sifatWizard"

    /** The types the drill offers: {ad, baslik, grup}. */
    property var tipKartlari: []
    /** The start: the chosen type names and case names (empty: all cases). */
    signal basla(var tipler, var haller)

    readonly property var theme: ThemeScope.theme
    readonly property var t: L10n.t
    readonly property string tumuMetni: t ? t.allDifficulty : "Tümü"

    SifatWizardController {
        id: wc
        onBasla: function(tipler, haller) { wizard.basla(tipler, haller) }
    }

    component SecimKarti: ItemDelegate {
        id: kart
        property string baslik
        property string alt: ""
        property bool secili: false
        property bool vurgulu: secili
        Layout.fillWidth: true
        padding: 14
        background: Rectangle {
            radius: 16
            color: kart.vurgulu ? wizard.theme.scheme.primaryContainer : wizard.theme.scheme.surfaceContainerLow
            border.width: kart.vurgulu ? 2 : 1
            border.color: kart.vurgulu ? wizard.theme.scheme.primary : wizard.theme.scheme.outlineVariant
        }
        contentItem: RowLayout {
            spacing: 12
            IconGlyph {
                name: kart.secili ? "check_box" : "check_box_outline_blank"
                size: 24
                color: kart.vurgulu ? wizard.theme.scheme.onPrimaryContainer
                       : kart.secili ? wizard.theme.scheme.primary : wizard.theme.scheme.onSurfaceVariant
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: kart.baslik
                    font.bold: true
                    wrapMode: Text.Wrap
                    color: kart.vurgulu ? wizard.theme.scheme.onPrimaryContainer : wizard.theme.scheme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    visible: kart.alt !== ""
                    text: kart.alt
                    wrapMode: Text.Wrap
                    font.pixelSize: wizard.theme.textTheme.bodySmall.size
                    color: wizard.theme.scheme.onSurfaceVariant
                }
            }
        }
    }

    component OzetSatiri: ColumnLayout {
        property string baslik
        property string deger
        Layout.fillWidth: true
        spacing: 2
        Label {
            text: parent.baslik
            font.pixelSize: wizard.theme.textTheme.labelSmall.size
            color: wizard.theme.scheme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            text: parent.deger
            wrapMode: Text.Wrap
            font.bold: true
            color: wizard.theme.scheme.onSurface
        }
    }

    ScrollView {
        id: kaydirma
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: navSatiri.top
        contentWidth: availableWidth

        ColumnLayout {
            x: Math.max(16, (kaydirma.availableWidth - width) / 2)
            width: Math.min(kaydirma.availableWidth - 32, 760)
            spacing: 14

            Item { implicitHeight: 8 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 14
                Rectangle {
                    implicitWidth: 52
                    implicitHeight: 52
                    radius: 14
                    color: wizard.theme.scheme.primaryContainer
                    IconGlyph {
                        anchors.centerIn: parent
                        name: "spellcheck"
                        size: 28
                        color: wizard.theme.scheme.onPrimaryContainer
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: wizard.t ? wizard.t.mgSifatBaslik : "Mini Gramer · Adjektive"
                        font.bold: true
                        font.pixelSize: wizard.theme.textTheme.titleLarge.size
                        wrapMode: Text.Wrap
                        color: wizard.theme.scheme.onSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        text: wizard.t ? wizard.t.mgWizardGiris : "Nasıl çalışmak istersin? 3 adımda ayarla."
                        wrapMode: Text.Wrap
                        color: wizard.theme.scheme.onSurfaceVariant
                    }
                }
            }
            StepProgressBar {
                Layout.fillWidth: true
                step: wc.adim + 1
                total: 3
                barHeight: 4
                cornerRadius: 4
            }
            RowLayout {
                Layout.fillWidth: true
                Repeater {
                    model: [wizard.t ? wizard.t.mgTipSec : "Çekim tipi",
                            wizard.t ? wizard.t.mgWizardHalBaslik : "Hal",
                            wizard.t ? wizard.t.mgWizardOzetBaslik : "Özet"]
                    delegate: Label {
                        required property string modelData
                        required property int index
                        Layout.fillWidth: true
                        horizontalAlignment: index === 0 ? Text.AlignLeft : index === 2 ? Text.AlignRight : Text.AlignHCenter
                        text: modelData
                        font.pixelSize: wizard.theme.textTheme.labelSmall.size
                        color: index <= wc.adim ? wizard.theme.scheme.primary : wizard.theme.scheme.onSurfaceVariant
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: wc.adim === 0 ? (wizard.t ? wizard.t.mgTipSec : "Çekim tipi seç")
                      : wc.adim === 1 ? (wizard.t ? wizard.t.mgWizardHalBaslik : "Hangi haller?")
                      : (wizard.t ? wizard.t.mgWizardOzetBaslik : "Özet")
                font.bold: true
                font.pixelSize: wizard.theme.textTheme.titleMedium.size
                color: wizard.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                visible: wc.adim < 2
                text: wizard.t ? wizard.t.mgWizardCokluHint : "Birden fazla seçebilirsin — sorular seçiminden gelir."
                wrapMode: Text.Wrap
                font.pixelSize: wizard.theme.textTheme.bodySmall.size
                color: wizard.theme.scheme.onSurfaceVariant
            }

            // Step 1: the types.
            Repeater {
                model: wc.adim === 0 ? wizard.tipKartlari : []
                delegate: SecimKarti {
                    required property var modelData
                    objectName: "sifatTip_" + modelData.ad
                    baslik: modelData.baslik
                    alt: modelData.grup + " · " + (wizard.t ? wizard.t.mgNhucre(16) : "16 hücre")
                    secili: wc.seciliTipler.indexOf(modelData.ad) >= 0
                    onClicked: wc.tipDegistir(modelData.ad)
                }
            }

            // Step 2: the cases.
            Repeater {
                model: wc.adim === 1 ? wc.halKartlari : []
                delegate: SecimKarti {
                    required property var modelData
                    objectName: "sifatHal_" + modelData.ad
                    baslik: modelData.isim
                    secili: modelData.secili
                    vurgulu: modelData.vurgulu
                    onClicked: wc.halDegistir(modelData.ad)
                }
            }
            Button {
                id: tumuDugmesi
                objectName: "sifatHalTumu"
                visible: wc.adim === 1
                Layout.fillWidth: true
                onClicked: wc.tumunuSec()
                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    IconGlyph {
                        name: wc.tumHaller ? "check_box" : "check_box_outline_blank"
                        size: 20
                        color: wizard.theme.scheme.primary
                    }
                    Label {
                        text: wizard.tumuMetni
                        font.bold: true
                        color: wizard.theme.scheme.primary
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    implicitHeight: 44
                    radius: 14
                    color: "transparent"
                    border.width: wc.tumHaller ? 2 : 1
                    border.color: wc.tumHaller ? wizard.theme.scheme.primary : wizard.theme.scheme.outline
                }
            }

            // Step 3: the summary.
            Rectangle {
                visible: wc.adim === 2
                Layout.fillWidth: true
                radius: 16
                color: wizard.theme.scheme.surfaceContainerLow
                border.color: wizard.theme.scheme.outlineVariant
                implicitHeight: ozet.implicitHeight + 32
                ColumnLayout {
                    id: ozet
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 10
                    OzetSatiri {
                        objectName: "sifatOzetTipler"
                        baslik: wizard.t ? wizard.t.mgTipSec : "Çekim tipi"
                        deger: wc.ozetTipler
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: wizard.theme.scheme.outlineVariant }
                    OzetSatiri {
                        baslik: wizard.t ? wizard.t.mgWizardHalBaslik : "Hal"
                        deger: wc.tumHaller ? wizard.tumuMetni : wc.ozetHaller
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: wizard.theme.scheme.outlineVariant }
                    OzetSatiri {
                        objectName: "sifatOzetHucre"
                        baslik: wizard.t ? wizard.t.mgHucreler : "Hücreler"
                        deger: wizard.t ? wizard.t.mgWizardHucreOzet(wc.hucreSayisi) : wc.hucreSayisi + " hücre kapsam"
                    }
                }
            }
            Item { implicitHeight: 12 }
        }
    }

    Rectangle {
        id: navSatiri
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: 72
        color: wizard.theme.scheme.surface
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12
            Button {
                objectName: "sifatGeri"
                visible: wc.adim > 0
                text: wizard.t ? wizard.t.previous : "Geri"
                onClicked: wc._prev()
            }
            Item { Layout.fillWidth: true }
            FilledIconButton {
                objectName: "sifatIleri"
                enabled: wc.ileriVar
                iconName: wc.adim === 2 ? "play_arrow" : "arrow_forward"
                text: wc.adim === 2 ? (wizard.t ? wizard.t.start : "Başla") : (wizard.t ? wizard.t.next : "İleri")
                onClicked: wc._next()
            }
        }
    }
}
