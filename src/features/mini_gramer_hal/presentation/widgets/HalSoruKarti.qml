import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question card of the case drills: the noun as stored on a chip in its article's colour, its
// meaning, the prompt (the nominative, an arrow, the blank and the noun in the asked case) under
// the drill's caption, and one button per option. Once answered the buttons stop and show the
// right option (and a wrong choice).
ColumnLayout {
    id: card
    objectName: "halSoruKarti"

    property string nomenEtiketi: ""
    property string artikel: ""
    property string anlam: ""
    property string altBaslik: ""
    property string nomTaraf: ""
    property string hedefYuzey: ""
    property var secenekler: []
    property int dogruIndex: -1
    property int secilenIndex: -1
    property bool cevaplandi: false
    /** The options wait (an answer is being followed up). */
    property bool kilitli: false
    signal sec(int index)

    readonly property var theme: ThemeScope.theme
    readonly property color yesil: "#43A047"
    readonly property color kirmizi: "#E53935"
    readonly property color artikelRengi: artikel === "Der" ? theme.artikel.der
                                          : artikel === "Die" ? theme.artikel.die
                                          : artikel === "Das" ? theme.artikel.das : theme.scheme.primary
    spacing: 0

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        radius: 20
        // The article's colour in the tone its dark writing reads on (the light theme's pink is a shade lighter).
        color: App.theme.readableTone(card.artikelRengi, card.theme.scheme.onPrimary)
        implicitWidth: cip.implicitWidth + 28
        implicitHeight: cip.implicitHeight + 12
        Label {
            id: cip
            objectName: "halNomenCip"
            anchors.centerIn: parent
            text: card.nomenEtiketi
            font.bold: true
            font.pixelSize: card.theme.textTheme.titleSmall.size
            color: card.theme.scheme.onPrimary
        }
    }
    // The meaning line, one line high (none when blank).
    Item {
        Layout.fillWidth: true
        Layout.topMargin: 6
        implicitHeight: anlamSatiri.visible ? Math.ceil(anlamOlcusu.height) : 0
        FontMetrics {
            id: anlamOlcusu
            font: anlamSatiri.font
        }
        MgAnlamSatiri {
            id: anlamSatiri
            objectName: "halAnlam"
            width: parent.width
            height: parent.height
            lineText: card.anlam
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 20
        radius: 20
        color: card.theme.scheme.surfaceContainerHighest
        implicitHeight: panel.implicitHeight + 48
        ColumnLayout {
            id: panel
            anchors.fill: parent
            anchors.margins: 24
            spacing: 12
            Label {
                text: card.altBaslik
                font.pixelSize: card.theme.textTheme.labelSmall.size
                font.letterSpacing: SharedViewRules.letterSpacing(text, 1.2)
                color: card.theme.scheme.onSurfaceVariant
            }
            // The German prompt keeps its left-to-right order under a right-to-left interface.
            Flow {
                Layout.fillWidth: true
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                spacing: 6
                Label {
                    objectName: "halNomTaraf"
                    text: card.nomTaraf
                    font.bold: true
                    font.pixelSize: card.theme.textTheme.titleLarge.size
                    color: card.theme.scheme.onSurface
                }
                Label {
                    text: "→"
                    font.bold: true
                    font.pixelSize: card.theme.textTheme.titleLarge.size
                    color: card.theme.textTone(card.artikelRengi)
                }
                Item {
                    width: 60
                    height: hedef.height
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        width: 60
                        height: 3
                        radius: 2
                        color: card.theme.scheme.outline
                    }
                }
                Label {
                    id: hedef
                    objectName: "halHedefYuzey"
                    text: card.hedefYuzey + "."
                    font.bold: true
                    font.pixelSize: card.theme.textTheme.titleLarge.size
                    color: card.theme.scheme.onSurface
                }
            }
        }
    }
    Column {
        Layout.fillWidth: true
        Layout.topMargin: 20
        spacing: 10
        OptionKeys { options: secenekRepeater }
        Repeater {
            id: secenekRepeater
            model: card.secenekler
            delegate: Button {
                id: secenek
                required property var modelData
                required property int index
                readonly property bool dogruMu: card.cevaplandi && index === card.dogruIndex
                readonly property bool yanlisSecim: card.cevaplandi && index === card.secilenIndex && index !== card.dogruIndex
                objectName: "halSecenek" + index
                width: parent ? parent.width : 0
                enabled: !card.cevaplandi && !card.kilitli
                onClicked: card.sec(index)
                contentItem: Item {
                    implicitHeight: satir.implicitHeight
                    Row {
                        id: satir
                        anchors.centerIn: parent
                        spacing: 8
                        IconGlyph {
                            visible: secenek.dogruMu || secenek.yanlisSecim
                            anchors.verticalCenter: parent.verticalCenter
                            name: secenek.dogruMu ? "check" : "close"
                            size: 20
                            color: "white"
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: secenek.modelData
                            font.bold: true
                            font.pixelSize: card.theme.textTheme.titleMedium.size
                            color: secenek.dogruMu || secenek.yanlisSecim ? "white"
                                   : card.cevaplandi ? card.theme.scheme.onSurfaceVariant : card.theme.scheme.onPrimary
                        }
                    }
                }
                background: Rectangle {
                    implicitHeight: 52
                    radius: 14
                    color: secenek.dogruMu ? card.yesil
                           : secenek.yanlisSecim ? card.kirmizi
                           : card.cevaplandi ? card.theme.scheme.surfaceContainerHighest
                           : card.theme.scheme.primary
                    opacity: secenek.down ? 0.85 : 1
                    FocusRing { control: secenek; controlRadius: 14 }
                }
            }
        }
    }
}
