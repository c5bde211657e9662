import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The ein-words drill's typing card: the cell's label, the word with its meaning, the prompt with
// its blank, the answer field (labelled with the word) and the send button, enabled while the
// field holds more than blanks and the question is open. No umlaut keys: the drill takes ae, oe,
// ue and ss. The screen gives every question a new card, so each starts empty.
ColumnLayout {
    id: card
    objectName: "artikelYazmaKarti"

    property var provider: null
    property bool kilitli: false
    signal gonder(string text)

    readonly property var theme: ThemeScope.theme
    readonly property bool cevaplandi: provider ? provider.cevaplandi : false
    readonly property string kokAnlami: provider
        ? (provider.soruKokAnlam !== "" ? MgAnlam.coz(L10n.t, provider.soruKokAnlamAnahtari, provider.soruKokAnlam) : "?")
        : ""
    spacing: 12

    function _gonder() {
        if (cevaplandi || kilitli || alan.text.trim() === "")
            return
        gonder(alan.text)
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
            objectName: "artikelYazmaAnlam"
            width: parent.width
            height: parent.height
            lineText: card.provider ? card.provider.soruKok + " = " + card.kokAnlami : ""
        }
    }
    MgSifatCumlePaneli {
        Layout.fillWidth: true
        once: card.provider ? card.provider.parcaOnce : ""
        sonra: card.provider ? card.provider.parcaSonra : ""
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        text: card.provider ? card.provider.soruKok : ""
        font.pixelSize: card.theme.textTheme.labelMedium.size
        color: card.theme.scheme.onSurfaceVariant
    }
    TextField {
        id: alan
        objectName: "artikelAlan"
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
    FilledIconButton {
        objectName: "artikelGonder"
        Layout.fillWidth: true
        enabled: !card.cevaplandi && !card.kilitli && alan.text.trim() !== ""
        iconName: "send"
        text: L10n.t ? L10n.t.send : "Senden"
        onClicked: card._gonder()
    }
}
