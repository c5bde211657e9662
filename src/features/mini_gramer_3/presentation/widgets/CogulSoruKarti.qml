import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The plural drill's question card: the instruction, the noun with its article in the article's
// colour, the meaning, the prompt, the answer field with the umlaut keys, and the send button,
// which is enabled while the field holds more than spaces and the question is open.
Rectangle {
    id: card
    objectName: "cogulSoruKarti"

    property string artikel: ""
    property string kelime: ""
    property string anlam: ""
    property bool cevaplandi: false
    /** The card waits (an answer is being followed up). */
    property bool kilitli: false
    /** Changes with every new question: the field starts empty and takes the focus again. */
    property int soruNumarasi: 0
    signal gonder(string text)

    onSoruNumarasiChanged: {
        alan.text = ""
        alan.forceActiveFocus()
    }

    readonly property var theme: ThemeScope.theme
    readonly property bool gonderilebilir: !cevaplandi && !kilitli && alan.text.trim() !== ""
    // The article's colour, whatever case the article is delivered in.
    readonly property color artikelRengi: {
        const a = card.artikel.toLowerCase()
        return a === "der" ? theme.artikel.der : a === "die" ? theme.artikel.die
             : a === "das" ? theme.artikel.das : theme.scheme.primary
    }

    function _gonder() {
        if (!gonderilebilir)
            return
        gonder(alan.text)
    }

    radius: 20
    color: theme.scheme.surfaceContainerHighest
    implicitHeight: icerik.implicitHeight + 48

    ColumnLayout {
        id: icerik
        anchors.fill: parent
        anchors.margins: 20
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        spacing: 12
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Pluralform schreiben"
            font.pixelSize: card.theme.textTheme.bodySmall.size
            color: card.theme.scheme.onSurfaceVariant
        }
        Label {
            objectName: "cogulKelime"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.StyledText
            text: "<font color=\"" + card.theme.textTone(card.artikelRengi) + "\">" + card.artikel.toLowerCase() + "</font> " + card.kelime
            font.pixelSize: card.theme.textTheme.headlineLarge.size
            font.weight: Font.ExtraBold
            color: card.theme.scheme.onSurface
            LayoutMirroring.enabled: false
        }
        // The meaning line, one line high (none when blank); its height is given here, so that its
        // own height binding cannot feed back through the card's layout.
        Item {
            Layout.fillWidth: true
            implicitHeight: anlamSatiri.visible ? Math.ceil(anlamOlcusu.height) : 0
            FontMetrics {
                id: anlamOlcusu
                font: anlamSatiri.font
            }
            MgAnlamSatiri {
                id: anlamSatiri
                objectName: "cogulAnlam"
                width: parent.width
                height: parent.height
                lineText: card.anlam
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "→ die ?"
            font.bold: true
            font.pixelSize: card.theme.textTheme.titleMedium.size
            color: card.theme.accent
            LayoutMirroring.enabled: false
        }
        Label {
            text: "Plural"
            font.pixelSize: card.theme.textTheme.labelMedium.size
            color: card.theme.scheme.onSurfaceVariant
        }
        TextField {
            id: alan
            objectName: "cogulAlan"
            Layout.fillWidth: true
            enabled: !card.cevaplandi
            focus: true
            Component.onCompleted: forceActiveFocus()
            horizontalAlignment: TextInput.AlignHCenter
            font.bold: true
            font.pixelSize: card.theme.textTheme.titleLarge.size
            color: card.theme.scheme.onSurface
            inputMethodHints: Qt.ImhNoPredictiveText
            onAccepted: card._gonder()
            background: Rectangle {
                implicitHeight: 52
                radius: 14
                color: card.theme.scheme.surface
                border.width: alan.activeFocus ? 2 : 1
                border.color: alan.activeFocus ? card.theme.accent : card.theme.scheme.outline
            }
        }
        UmlautTusSatiri {
            Layout.fillWidth: true
            hedef: alan
        }
        Button {
            id: gonderDugmesi
            objectName: "cogulGonder"
            Layout.fillWidth: true
            enabled: card.gonderilebilir
            onClicked: card._gonder()
            contentItem: Item {
                implicitHeight: gonderSatiri.implicitHeight
                Row {
                    id: gonderSatiri
                    anchors.centerIn: parent
                    spacing: 8
                    IconGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "send"
                        size: 20
                        flipInRtl: true
                        color: gonderDugmesi.enabled ? card.theme.scheme.onPrimary : card.theme.scheme.onSurfaceVariant
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: L10n.t ? L10n.t.send : "Gönder"
                        font.bold: true
                        color: gonderDugmesi.enabled ? card.theme.scheme.onPrimary : card.theme.scheme.onSurfaceVariant
                    }
                }
            }
            background: Rectangle {
                implicitHeight: 48
                radius: 14
                color: gonderDugmesi.enabled ? card.theme.scheme.primary : card.theme.scheme.surfaceContainerHighest
            }
        }
    }
}
