import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The adjective drill's typing card: the cell's chip, the adjective with its meaning, the phrase
// with its blank, the answer field (labelled with the adjective) with the umlaut keys and the send
// button, enabled while the field holds more than blanks and the question is open. The screen
// gives every question a new card, so each starts empty.
ColumnLayout {
    id: card
    objectName: "sifatYazmaKarti"

    property var provider: null
    property bool kilitli: false
    signal yaz(string text)

    readonly property var theme: ThemeScope.theme
    readonly property bool cevaplandi: provider ? provider.cevaplandi : false
    spacing: 12

    function _gonder() {
        if (cevaplandi || kilitli || alan.text.trim() === "")
            return
        yaz(alan.text)
    }

    MgSifatCip {
        Layout.alignment: Qt.AlignHCenter
        metin: card.provider ? card.provider.etiket : ""
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.ceil(anlamOlcusu.height)
        FontMetrics {
            id: anlamOlcusu
            font: anlamSatiri.font
        }
        MgAnlamSatiri {
            id: anlamSatiri
            objectName: "sifatYazmaAnlam"
            width: parent.width
            height: parent.height
            lineText: card.provider ? card.provider.sifatKelime + " = " + (card.provider.sifatAnlam !== "" ? card.provider.sifatAnlam : "?") : ""
        }
    }
    MgSifatCumlePaneli {
        Layout.fillWidth: true
        once: card.provider ? card.provider.kalipOnce : ""
        sonra: card.provider ? card.provider.kalipSonra : ""
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        text: card.provider ? card.provider.sifatKelime : ""
        font.pixelSize: card.theme.textTheme.labelMedium.size
        color: card.theme.scheme.onSurfaceVariant
    }
    TextField {
        id: alan
        objectName: "sifatAlan"
        Layout.fillWidth: true
        enabled: !card.cevaplandi
        focus: true
        Component.onCompleted: forceActiveFocus()
        horizontalAlignment: TextInput.AlignHCenter
        font.bold: true
        font.pixelSize: card.theme.textTheme.titleLarge.size
        color: card.theme.scheme.onSurface
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onAccepted: card._gonder()
        background: Rectangle {
            implicitHeight: 52
            radius: 14
            color: card.theme.scheme.surfaceContainerHighest
            border.width: alan.activeFocus ? 2 : 1
            border.color: alan.activeFocus ? card.theme.accent : card.theme.scheme.outline
        }
    }
    UmlautTusSatiri {
        Layout.fillWidth: true
        hedef: alan
    }
    FilledIconButton {
        objectName: "sifatGonder"
        Layout.fillWidth: true
        enabled: !card.cevaplandi && !card.kilitli && alan.text.trim() !== ""
        iconName: "send"
        text: L10n.t ? L10n.t.send : "Senden"
        onClicked: card._gonder()
    }
}
