import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The ein-words drill's set-up wizard: words (under the headings Artikel and Possesivartikel),
// cases, summary, then start. The choice and the step rules are the controller's; the view lists
// the words the drill offers.
Item {
    id: wizard
    objectName: "artikelWizard"

    /** The words the drill offers: {ad, kok, anlam, grup, hucreSayisi}. */
    property var kelimeKartlari: []
    /** The start: the chosen word names and case names (empty: all cases). */
    signal basla(var kelimeler, var haller)

    readonly property var theme: ThemeScope.theme
    readonly property var t: L10n.t
    readonly property string tumuMetni: t ? t.allDifficulty : "Tümü"

    ArtikelWizardController {
        id: wc
        onBasla: function(kelimeler, haller) { wizard.basla(kelimeler, haller) }
    }

    function kartlar(grup) {
        return wizard.kelimeKartlari.filter(function(k) { return k.grup === grup })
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
                        name: "text_fields"
                        size: 28
                        color: wizard.theme.scheme.onPrimaryContainer
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: wizard.t ? wizard.t.cardMg10 : "Mini Gramer · Artikelwörter"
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
                    model: [wizard.t ? wizard.t.mgKelimeSec : "Kelime",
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
                text: wc.adim === 0 ? (wizard.t ? wizard.t.mgKelimeSec : "Kelime seç")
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

            // Step 1: the words, by group; a heading stands even when its group offers none.
            Repeater {
                model: wc.adim === 0 ? ["Artikel", "Possesivartikel"] : []
                delegate: ColumnLayout {
                    id: grupSutunu
                    required property string modelData
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        objectName: "artikelGrup_" + grupSutunu.modelData
                        text: grupSutunu.modelData
                        font.bold: true
                        color: wizard.theme.scheme.primary
                    }
                    Repeater {
                        model: wizard.kartlar(grupSutunu.modelData)
                        delegate: SecimKarti {
                            required property var modelData
                            objectName: "artikelKelime_" + modelData.ad
                            baslik: modelData.kok
                            alt: modelData.anlam + " · " + (wizard.t ? wizard.t.mgNhucre(modelData.hucreSayisi) : modelData.hucreSayisi + " hücre")
                            secili: wc.seciliKelimeler.indexOf(modelData.ad) >= 0
                            onClicked: wc.kelimeDegistir(modelData.ad)
                        }
                    }
                }
            }

            // Step 2: the cases.
            Repeater {
                model: wc.adim === 1 ? wc.halKartlari : []
                delegate: SecimKarti {
                    required property var modelData
                    objectName: "artikelHal_" + modelData.ad
                    baslik: modelData.isim
                    secili: modelData.secili
                    vurgulu: modelData.vurgulu
                    onClicked: wc.halDegistir(modelData.ad)
                }
            }
            Button {
                id: tumuDugmesi
                objectName: "artikelHalTumu"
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
                        objectName: "artikelOzetKelimeler"
                        baslik: wizard.t ? wizard.t.mgKelimeSec : "Kelime"
                        deger: wc.ozetKelimeler
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: wizard.theme.scheme.outlineVariant }
                    OzetSatiri {
                        baslik: wizard.t ? wizard.t.mgWizardHalBaslik : "Hal"
                        deger: wc.tumHaller ? wizard.tumuMetni : wc.ozetHaller
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: wizard.theme.scheme.outlineVariant }
                    OzetSatiri {
                        objectName: "artikelOzetHucre"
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
                objectName: "artikelGeri"
                visible: wc.adim > 0
                text: wizard.t ? wizard.t.previous : "Geri"
                onClicked: wc._prev()
            }
            Item { Layout.fillWidth: true }
            FilledIconButton {
                objectName: "artikelIleri"
                enabled: wc.ileriVar
                iconName: wc.adim === 2 ? "play_arrow" : "arrow_forward"
                text: wc.adim === 2 ? (wizard.t ? wizard.t.start : "Başla") : (wizard.t ? wizard.t.next : "İleri")
                onClicked: wc._next()
            }
        }
    }
}
