import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The adjective drill's choice card: the cell's chip, the adjective and the noun with their
// meanings (the noun in its article's colour), the phrase with its blank and four forms. Once
// answered the right form turns green with a check, a wrong choice red with a cross.
ColumnLayout {
    id: card
    objectName: "sifatSoruKarti"

    property var provider: null
    property bool kilitli: false
    signal sec(int index)

    readonly property var theme: ThemeScope.theme
    readonly property bool cevaplandi: provider ? provider.cevaplandi : false
    readonly property color yesil: "#43A047"
    readonly property color kirmizi: "#E53935"
    spacing: 12

    MgSifatCip {
        Layout.alignment: Qt.AlignHCenter
        metin: card.provider ? card.provider.etiket : ""
    }
    // One line high; its height is given here, so that its own height binding cannot feed back.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.ceil(anlamOlcusu.height)
        FontMetrics {
            id: anlamOlcusu
            font: anlamSatiri.font
        }
        MgAnlamSatiri {
            id: anlamSatiri
            objectName: "sifatAnlamSatiri"
            width: parent.width
            height: parent.height
            readonly property string artikel: card.provider ? card.provider.isimArtikel : ""
            lineText: card.provider ? card.provider.sifatKelime + " = " + (card.provider.sifatAnlam !== "" ? card.provider.sifatAnlam : "?") + " · " : ""
            highlightedWord: card.provider ? card.provider.isimFormu : undefined
            highlightColor: artikel === "Der" ? card.theme.artikel.der : artikel === "Die" ? card.theme.artikel.die : card.theme.artikel.das
            meaning: card.provider ? (card.provider.isimAnlam !== "" ? card.provider.isimAnlam : "?") : undefined
        }
    }
    MgSifatCumlePaneli {
        Layout.fillWidth: true
        once: card.provider ? card.provider.kalipOnce : ""
        sonra: card.provider ? card.provider.kalipSonra : ""
    }
    OptionKeys { options: secenekRepeater }
    Repeater {
        id: secenekRepeater
        model: card.provider ? card.provider.secenekler : []
        delegate: Button {
            id: secenek
            required property string modelData
            required property int index
            readonly property bool dogru: card.cevaplandi && index === card.provider.dogruIndex
            readonly property bool yanlis: card.cevaplandi && index === card.provider.secilenIndex && !dogru
            objectName: "sifatSecenek" + index
            Layout.fillWidth: true
            enabled: !card.cevaplandi && !card.kilitli
            onClicked: card.sec(index)
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                IconGlyph {
                    visible: secenek.dogru || secenek.yanlis
                    name: secenek.dogru ? "check" : "close"
                    size: 20
                    color: "white"
                }
                Label {
                    text: secenek.modelData
                    font.bold: true
                    font.pixelSize: card.theme.textTheme.titleMedium.size
                    color: secenek.dogru || secenek.yanlis ? "white"
                           : secenek.enabled ? card.theme.scheme.onSurface : card.theme.scheme.onSurfaceVariant
                }
                Item { Layout.fillWidth: true }
            }
            background: Rectangle {
                implicitHeight: 50
                radius: 14
                color: secenek.dogru ? card.yesil : secenek.yanlis ? card.kirmizi
                       : secenek.enabled ? card.theme.scheme.surfaceContainerHighest : card.theme.scheme.surfaceContainer
                border.width: secenek.dogru || secenek.yanlis ? 0 : 1
                border.color: card.theme.scheme.outlineVariant
                FocusRing { control: secenek; controlRadius: 14 }
            }
        }
    }
}
