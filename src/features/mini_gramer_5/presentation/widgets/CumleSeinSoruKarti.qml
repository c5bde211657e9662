import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question card of the drill "sein with an adjective": the tense chip, the sentence (subject,
// a hint chip where the subject is ambiguous, the box for the missing form, the adjective), the
// meaning line, then the option buttons or the answer field with its send button. Once answered
// the box holds the given answer on green or red and the options show the right (and a wrong) one.
ColumnLayout {
    id: card
    objectName: "cumleSeinSoruKarti"

    property string cipMetni: ""
    property bool yazma: false
    property string ozne: ""
    property string ipucu: ""
    property string sifat: ""
    property string anlamSatiri: ""
    property var secenekler: []
    property int dogruIndex: -1
    property int secilenIndex: -1
    property bool cevaplandi: false
    /** The chosen option or the typed answer, trimmed; empty before the answer. */
    property string verilen: ""
    /** The verdict once answered. */
    property bool kararDogru: false
    /** The card waits (an answer is being followed up). */
    property bool kilitli: false
    /** Changes with every recorded answer: the answer field starts empty again. */
    property int cevapSayisi: 0
    signal sec(int index)
    signal yaz(string text)

    readonly property var theme: ThemeScope.theme
    readonly property color yesil: "#43A047"
    readonly property color kirmizi: "#E53935"
    spacing: 0

    onCevapSayisiChanged: alan.text = ""

    function _gonder() {
        if (cevaplandi || kilitli || alan.text.trim() === "")
            return
        yaz(alan.text)
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        radius: 20
        color: card.theme.scheme.primaryContainer
        implicitWidth: cipLabel.implicitWidth + 28
        implicitHeight: cipLabel.implicitHeight + 12
        Label {
            id: cipLabel
            objectName: "seinCip"
            anchors.centerIn: parent
            text: card.cipMetni
            font.bold: true
            font.pixelSize: card.theme.textTheme.titleSmall.size
            color: card.theme.scheme.onPrimaryContainer
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 16
        radius: 20
        color: card.theme.scheme.surfaceContainerHighest
        implicitHeight: panel.implicitHeight + 48
        ColumnLayout {
            id: panel
            anchors.fill: parent
            anchors.margins: 20
            anchors.topMargin: 24
            anchors.bottomMargin: 24
            spacing: 14
            Label {
                text: card.yazma ? "Form schreiben" : "Welche Form passt?"
                font.pixelSize: card.theme.textTheme.bodySmall.size
                color: card.theme.scheme.onSurfaceVariant
            }
            Flow {
                id: cumle
                Layout.fillWidth: true
                spacing: 8
                // The sentence reads left to right in every interface language.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Label {
                    objectName: "seinOzne"
                    text: card.ozne
                    font.bold: true
                    font.pixelSize: card.theme.textTheme.headlineSmall.size
                    color: card.theme.scheme.onSurface
                    height: kutu.height
                    verticalAlignment: Text.AlignVCenter
                }
                Rectangle {
                    visible: card.ipucu !== ""
                    height: kutu.height
                    width: ipucuLabel.implicitWidth + 14
                    color: "transparent"
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.width
                        height: ipucuLabel.implicitHeight + 6
                        radius: 8
                        color: card.theme.scheme.secondaryContainer
                        Label {
                            id: ipucuLabel
                            objectName: "seinIpucu"
                            anchors.centerIn: parent
                            text: card.ipucu
                            font.pixelSize: card.theme.textTheme.labelSmall.size
                            color: card.theme.scheme.onSecondaryContainer
                        }
                    }
                }
                Rectangle {
                    id: kutu
                    objectName: "seinKutu"
                    width: Math.max(72, kutuLabel.implicitWidth + 24)
                    height: kutuLabel.implicitHeight + 12
                    radius: 10
                    color: !card.cevaplandi ? card.theme.scheme.surface : card.kararDogru ? card.yesil : card.kirmizi
                    border.width: card.cevaplandi ? 0 : 2
                    border.color: card.theme.scheme.outline
                    Label {
                        id: kutuLabel
                        objectName: "seinKutuMetni"
                        anchors.centerIn: parent
                        text: card.cevaplandi ? card.verilen : " "
                        font.bold: true
                        font.pixelSize: card.theme.textTheme.headlineSmall.size
                        color: "white"
                    }
                }
                Label {
                    objectName: "seinSifat"
                    text: card.sifat + "."
                    font.bold: true
                    font.pixelSize: card.theme.textTheme.headlineSmall.size
                    color: card.theme.scheme.onSurface
                    height: kutu.height
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Label {
                objectName: "seinAnlam"
                Layout.fillWidth: true
                visible: card.anlamSatiri !== ""
                text: card.anlamSatiri
                wrapMode: Text.Wrap
                font.italic: true
                font.pixelSize: card.theme.textTheme.bodySmall.size
                color: card.theme.scheme.onSurfaceVariant
            }
        }
    }

    // Choice: one button per option.
    Column {
        Layout.fillWidth: true
        Layout.topMargin: 20
        visible: !card.yazma
        spacing: 10
        OptionKeys { options: secenekRepeater }
        Repeater {
            id: secenekRepeater
            model: card.yazma ? [] : card.secenekler
            delegate: Button {
                id: secenek
                required property var modelData
                required property int index
                readonly property bool dogruMu: card.cevaplandi && index === card.dogruIndex
                readonly property bool yanlisSecim: card.cevaplandi && index === card.secilenIndex && index !== card.dogruIndex
                objectName: "seinSecenek" + index
                width: parent ? parent.width : 0
                enabled: !card.cevaplandi && !card.kilitli
                onClicked: card.sec(index)
                contentItem: Item {
                    implicitHeight: secenekSatiri.implicitHeight
                    Row {
                        id: secenekSatiri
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

    // Typing: the answer field and the send button.
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 20
        visible: card.yazma
        spacing: 10
        Label {
            text: "sein"
            font.pixelSize: card.theme.textTheme.labelMedium.size
            color: card.theme.scheme.onSurfaceVariant
        }
        TextField {
            id: alan
            objectName: "seinAlan"
            Layout.fillWidth: true
            enabled: !card.cevaplandi
            focus: card.yazma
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
                border.width: alan.activeFocus ? 2 : 1
                border.color: alan.activeFocus ? card.theme.accent : card.theme.scheme.outline
            }
        }
        Button {
            id: gonder
            objectName: "seinGonder"
            Layout.fillWidth: true
            enabled: !card.cevaplandi && !card.kilitli && alan.text.trim() !== ""
            onClicked: card._gonder()
            contentItem: Item {
                implicitHeight: gonderSatiri.implicitHeight
                Row {
                id: gonderSatiri
                spacing: 8
                anchors.centerIn: parent
                IconGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "send"
                    size: 20
                    flipInRtl: true
                    color: gonder.enabled ? card.theme.scheme.onPrimary : card.theme.scheme.onSurfaceVariant
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.t ? L10n.t.send : "Gönder"
                    font.bold: true
                    color: gonder.enabled ? card.theme.scheme.onPrimary : card.theme.scheme.onSurfaceVariant
                }
                }
            }
            background: Rectangle {
                implicitHeight: 48
                radius: 14
                color: gonder.enabled ? card.theme.scheme.primary : card.theme.scheme.surfaceContainerHighest
            }
        }
    }
}
