import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question card of the modal-verb drill: the verb's pill, the meaning hint (none on a meaning
// question), and the body of the question's type: the person and four forms, the verb and four
// meanings, or the word-order row with its check button.
ColumnLayout {
    id: card
    objectName: "modalSoruKarti"

    property string mastar: ""
    /** "cekim", "anlam" or "sira". */
    property string tip: ""
    property string anlamIpucu: ""
    property string kisiEtiketi: ""
    property var cekimSecenekleri: []
    property int cekimDogruIndeks: -1
    property var anlamEtiketleri: []
    property int anlamDogruIndeks: -1
    property int secilen: -1
    property var dizilim: []
    property var havuz: []
    property var dogruDizilim: []
    property bool kontrolVar: false
    property bool cevaplandi: false
    property bool dogru: false
    property bool kilitli: false
    signal sec(int index)
    signal kontrol()
    signal tokenEkle(string token)
    signal tokenSil(int index)

    readonly property var theme: ThemeScope.theme
    readonly property color yesil: "#43A047"
    readonly property color kirmizi: "#E53935"
    spacing: 0

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        radius: 20
        color: card.theme.scheme.primaryContainer
        implicitWidth: pill.implicitWidth + 28
        implicitHeight: pill.implicitHeight + 12
        Label {
            id: pill
            objectName: "modalFiilPill"
            anchors.centerIn: parent
            text: card.mastar + " · Modalverb"
            font.bold: true
            font.pixelSize: card.theme.textTheme.titleSmall.size
            color: card.theme.scheme.onPrimaryContainer
        }
    }
    // The meaning hint, one line high (none when blank).
    Item {
        Layout.fillWidth: true
        Layout.topMargin: 6
        implicitHeight: ipucu.visible ? Math.ceil(ipucuOlcusu.height) : 0
        FontMetrics {
            id: ipucuOlcusu
            font: ipucu.font
        }
        MgAnlamSatiri {
            id: ipucu
            objectName: "modalAnlamIpucu"
            width: parent.width
            height: parent.height
            lineText: card.anlamIpucu
        }
    }

    // The prompt panel of the two choice types.
    Rectangle {
        visible: card.tip === "cekim" || card.tip === "anlam"
        Layout.fillWidth: true
        Layout.topMargin: 20
        radius: 20
        color: card.theme.scheme.surfaceContainerHighest
        implicitHeight: panel.implicitHeight + 56
        ColumnLayout {
            id: panel
            anchors.fill: parent
            anchors.margins: 20
            anchors.topMargin: 28
            anchors.bottomMargin: 28
            spacing: 12
            Label {
                text: card.tip === "anlam" ? (L10n.t ? L10n.t.wasDoesItMean : "What does it mean?") : "Welche Form passt?"
                font.pixelSize: card.theme.textTheme.bodySmall.size
                color: card.theme.scheme.onSurfaceVariant
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 14
                Label {
                    objectName: "modalIstem"
                    text: card.tip === "anlam" ? card.mastar : card.kisiEtiketi
                    font.pixelSize: card.theme.textTheme.headlineMedium.size
                    font.weight: Font.ExtraBold
                    color: card.theme.accent
                }
                Rectangle {
                    visible: card.tip === "cekim"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    implicitHeight: 3
                    radius: 2
                    color: card.theme.scheme.outlineVariant
                }
            }
        }
    }

    Column {
        visible: card.tip === "cekim" || card.tip === "anlam"
        Layout.fillWidth: true
        Layout.topMargin: 20
        spacing: 10
        OptionKeys { options: secenekRepeater }
        Repeater {
            id: secenekRepeater
            model: card.tip === "anlam" ? card.anlamEtiketleri : card.tip === "cekim" ? card.cekimSecenekleri : []
            delegate: Button {
                id: secenek
                required property var modelData
                required property int index
                readonly property int dogruIndeks: card.tip === "anlam" ? card.anlamDogruIndeks : card.cekimDogruIndeks
                readonly property bool dogruMu: card.cevaplandi && index === dogruIndeks
                readonly property bool yanlisSecim: card.cevaplandi && index === card.secilen && index !== dogruIndeks
                objectName: "modalSecenek" + index
                width: parent ? parent.width : 0
                enabled: !card.cevaplandi && !card.kilitli
                onClicked: card.sec(index)
                contentItem: Item {
                    implicitHeight: secenekSatiri.implicitHeight
                    Row {
                        id: secenekSatiri
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, secenek.availableWidth)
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
                            elide: Text.ElideRight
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

    // Word order.
    ColumnLayout {
        visible: card.tip === "sira"
        Layout.fillWidth: true
        Layout.topMargin: 20
        spacing: 14
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Satzbau: Modal + Infinitiv am Ende"
            font.pixelSize: card.theme.textTheme.bodySmall.size
            color: card.theme.scheme.onSurfaceVariant
        }
        ModalTokenSatiri {
            Layout.fillWidth: true
            yerlestirilen: card.dizilim
            havuz: card.havuz
            cevaplandi: card.cevaplandi
            dogru: card.dogru
            dogruDizilim: card.dogruDizilim
            kilitli: card.kilitli
            onTokenEkle: function(token) { card.tokenEkle(token) }
            onTokenSil: function(index) { card.tokenSil(index) }
        }
        Button {
            id: kontrolDugmesi
            objectName: "modalKontrol"
            visible: card.kontrolVar
            Layout.fillWidth: true
            onClicked: card.kontrol()
            contentItem: Label {
                text: L10n.t ? L10n.t.checkButton : "Check"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.bold: true
                color: card.theme.scheme.onPrimary
            }
            background: Rectangle {
                implicitHeight: 48
                radius: 14
                color: card.theme.scheme.primary
                opacity: kontrolDugmesi.down ? 0.85 : 1
            }
        }
    }
}
