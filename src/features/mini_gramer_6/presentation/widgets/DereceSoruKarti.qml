import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The answer card of the comparison drill: the instruction, the adjective with its meaning, the
// prompt, the answer field with the umlaut keys, and the send button. Once answered the field
// stops and, for a wrong answer, shows the expected form under it.
Rectangle {
    id: card
    objectName: "dereceSoruKarti"

    property bool superlativ: false
    property string pozitiv: ""
    property string anlam: ""
    property bool cevaplandi: false
    /** Answered and judged wrong: the expected form is shown. */
    property bool hataGoster: false
    property string beklenen: ""
    /** The card waits (an answer is being followed up). */
    property bool kilitli: false
    /** Changes with every recorded answer: the answer field starts empty again. */
    property int cevapSayisi: 0
    signal gonder(string text)

    readonly property var theme: ThemeScope.theme

    function _gonder() {
        if (cevaplandi || kilitli || alan.text.trim() === "")
            return
        gonder(alan.text)
    }

    onCevapSayisiChanged: alan.text = ""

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
            Layout.fillWidth: true
            text: card.superlativ ? "Superlativform schreiben" : "Komparativform schreiben"
            font.pixelSize: card.theme.textTheme.bodySmall.size
            color: card.theme.scheme.onSurfaceVariant
        }
        Label {
            objectName: "derecePozitiv"
            Layout.fillWidth: true
            text: card.pozitiv
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: card.theme.textTheme.headlineLarge.size
            font.weight: Font.ExtraBold
            color: card.theme.scheme.onSurface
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
                objectName: "dereceAnlam"
                width: parent.width
                height: parent.height
                lineText: card.anlam
            }
        }
        Label {
            Layout.fillWidth: true
            text: card.superlativ ? "→ am ?" : "→ ?"
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            font.pixelSize: card.theme.textTheme.titleMedium.size
            color: card.theme.accent
        }
        Label {
            text: card.superlativ ? "Superlativ" : "Komparativ"
            font.pixelSize: card.theme.textTheme.labelMedium.size
            color: card.theme.scheme.onSurfaceVariant
        }
        TextField {
            id: alan
            objectName: "dereceAlan"
            Layout.fillWidth: true
            enabled: !card.cevaplandi
            focus: true
            horizontalAlignment: TextInput.AlignHCenter
            font.bold: true
            font.pixelSize: card.theme.textTheme.titleLarge.size
            color: card.theme.scheme.onSurface
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onAccepted: card._gonder()
            background: Rectangle {
                implicitHeight: 52
                radius: 14
                color: card.theme.scheme.surface
                border.width: card.hataGoster || alan.activeFocus ? 2 : 1
                border.color: card.hataGoster ? card.theme.scheme.error
                              : alan.activeFocus ? card.theme.accent : card.theme.scheme.outline
            }
        }
        Label {
            objectName: "dereceHata"
            Layout.fillWidth: true
            visible: card.hataGoster
            text: "→ " + card.beklenen
            font.pixelSize: card.theme.textTheme.bodyMedium.size
            color: card.theme.errorText
        }
        UmlautTusSatiri {
            Layout.fillWidth: true
            hedef: alan
        }
        Button {
            id: gonderDugmesi
            objectName: "dereceGonder"
            Layout.fillWidth: true
            enabled: !card.cevaplandi && !card.kilitli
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
