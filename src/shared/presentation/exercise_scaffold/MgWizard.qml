import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The set-up wizard of the declension drills on the shared wizard frame: the drill's first step
// (its title and cards), the case step with its all button and the summary of three rows, laid
// out as the frame's centred desktop column, landscape side panel or portrait column. The choice
// and the step rules are the controller's (an MgWizardAdimlari, given as `wizard`).
WizardFrame {
    id: mg

    /** Starts the names of the items tests find (sifat: sifatHal_dativ, sifatHalTumu, sifatOzetHucre). */
    property string ad: "mg"
    /** The first step's progress label and summary caption, its title, and its cards. */
    property string secimEtiketi
    property string secimBasligi
    property Component secimKartlari: null
    /** The name of the summary's first row. */
    property string secimOzetAdi: ad + "OzetSecim"

    readonly property var t: L10n.t
    readonly property string tumuMetni: t ? t.allDifficulty : "Tümü"

    sidebar: false
    tileSizes: ({large: 64, medium: 56, compact: 56})
    titleSizes: ({large: 28, medium: 24, compact: 20})
    progressRadius: 4
    subtitle: t ? t.mgWizardGiris : "Nasıl çalışmak istersin? 3 adımda ayarla."
    progressLabels: [secimEtiketi, t ? t.mgWizardHalBaslik : "Hal", t ? t.mgWizardOzetBaslik : "Özet"]
    nextLabel: t ? t.next : "İleri"
    startLabel: t ? t.start : "Başla"
    previousLabel: t ? t.previous : "Geri"
    steps: [secimAdimi, halAdimi, ozetAdimi]

    /** A step's title, with the hint that several may be chosen. */
    component AdimBasligi: ColumnLayout {
        property string baslik
        property bool ipucu: true
        Layout.fillWidth: true
        spacing: 4
        Label {
            Layout.fillWidth: true
            text: parent.baslik
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: mg.theme.textTheme.titleMedium.size
            color: mg.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            visible: parent.ipucu
            text: mg.t ? mg.t.mgWizardCokluHint : "Birden fazla seçebilirsin — sorular seçiminden gelir."
            wrapMode: Text.Wrap
            font.pixelSize: mg.theme.textTheme.bodySmall.size
            color: mg.theme.scheme.onSurfaceVariant
        }
    }

    component OzetSatiri: ColumnLayout {
        property string baslik
        property string deger
        Layout.fillWidth: true
        spacing: 2
        Label {
            text: parent.baslik
            font.pixelSize: mg.theme.textTheme.labelSmall.size
            color: mg.theme.scheme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            text: parent.deger
            wrapMode: Text.Wrap
            font.bold: true
            color: mg.theme.scheme.onSurface
        }
    }

    Component {
        id: secimAdimi
        ColumnLayout {
            spacing: 12
            AdimBasligi { baslik: mg.secimBasligi }
            Loader {
                Layout.fillWidth: true
                sourceComponent: mg.secimKartlari
            }
        }
    }

    Component {
        id: halAdimi
        ColumnLayout {
            spacing: 12
            AdimBasligi { baslik: mg.t ? mg.t.mgWizardHalBaslik : "Hangi haller?" }
            Repeater {
                model: mg.wizard ? mg.wizard.halKartlari : []
                delegate: MgSecimKarti {
                    required property var modelData
                    objectName: mg.ad + "Hal_" + modelData.ad
                    baslik: modelData.isim
                    secili: modelData.secili
                    vurgulu: modelData.vurgulu
                    onClicked: mg.wizard.halDegistir(modelData.ad)
                }
            }
            Button {
                objectName: mg.ad + "HalTumu"
                Layout.fillWidth: true
                onClicked: mg.wizard.tumunuSec()
                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    IconGlyph {
                        name: mg.wizard && mg.wizard.tumHaller ? "check_box" : "check_box_outline_blank"
                        size: 20
                        color: mg.theme.accent
                    }
                    Label {
                        text: mg.tumuMetni
                        font.bold: true
                        color: mg.theme.accent
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    implicitHeight: 44
                    radius: 14
                    color: "transparent"
                    border.width: mg.wizard && mg.wizard.tumHaller ? 2 : 1
                    border.color: mg.wizard && mg.wizard.tumHaller ? mg.theme.scheme.primary : mg.theme.scheme.outline
                }
            }
        }
    }

    Component {
        id: ozetAdimi
        ColumnLayout {
            spacing: 12
            AdimBasligi {
                baslik: mg.t ? mg.t.mgWizardOzetBaslik : "Özet"
                ipucu: false
            }
            Rectangle {
                Layout.fillWidth: true
                radius: 16
                color: mg.theme.scheme.surfaceContainerLow
                border.color: mg.theme.scheme.outlineVariant
                implicitHeight: ozet.implicitHeight + 32
                ColumnLayout {
                    id: ozet
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 10
                    OzetSatiri {
                        objectName: mg.secimOzetAdi
                        baslik: mg.secimEtiketi
                        deger: mg.wizard ? mg.wizard.ozetSecim : ""
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: mg.theme.scheme.outlineVariant }
                    OzetSatiri {
                        objectName: mg.ad + "OzetHaller"
                        baslik: mg.t ? mg.t.mgWizardHalBaslik : "Hal"
                        deger: mg.wizard && mg.wizard.tumHaller ? mg.tumuMetni : (mg.wizard ? mg.wizard.ozetHaller : "")
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: mg.theme.scheme.outlineVariant }
                    OzetSatiri {
                        objectName: mg.ad + "OzetHucre"
                        baslik: mg.t ? mg.t.mgHucreler : "Hücreler"
                        deger: mg.t ? mg.t.mgWizardHucreOzet(mg.wizard ? mg.wizard.hucreSayisi : 0)
                                    : (mg.wizard ? mg.wizard.hucreSayisi : 0) + " hücre kapsam"
                    }
                }
            }
        }
    }
}
