import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The word's type and why it was chosen, as two pill badges side by side.
Row {
    id: band
    /** NOUN, VERB, ... */
    property string kelimeTuru
    /** "guclendirme", "gelisim", "odaklan" or "yeni". */
    property string neden
    /** What the badges stand on (the meaning card's colour). */
    property color zemin: ThemeScope.theme.card.color

    readonly property var tur: ({
        text: KelimeTuruEtiketi.etiket(L10n.t, kelimeTuru),
        color: ({ NOUN: "#009688", VERB: "#673AB7", ADJ: "#FF9800", ADV: "#E91E63", ADP: "#4CAF50",
                  CCONJ: "#607D8B" })[kelimeTuru] || "#9E9E9E"
    })
    readonly property var nedenBilgi: ({
        guclendirme: { text: L10n.t.selectionReasonStrengthen, color: "#4CAF50" },
        gelisim: { text: L10n.t.selectionReasonDevelopment, color: "#9C27B0" },
        odaklan: { text: L10n.t.selectionReasonFocus, color: "#FF5722" },
        yeni: { text: L10n.t.selectionReasonNew, color: "#2196F3" }
    })[neden] || null

    spacing: 8

    component Chip: Rectangle {
        property string text
        property color tint
        implicitWidth: chipText.implicitWidth + 20
        implicitHeight: chipText.implicitHeight + 8
        radius: height / 2
        color: Qt.tint(band.zemin, Qt.rgba(tint.r, tint.g, tint.b, 0.12))
        border.width: 1
        border.color: tint
        Label {
            id: chipText
            anchors.centerIn: parent
            text: parent.text
            font.pixelSize: 11
            font.weight: Font.Bold
            // The hue's tone that reads on the badge (the raw hues read at about 2:1 on the dark card).
            color: App.theme.readableTone(parent.tint, parent.color)
        }
    }

    Chip { objectName: "rozetTur"; visible: band.kelimeTuru !== ""; text: band.tur.text; tint: band.tur.color }
    Chip {
        objectName: "rozetNeden"
        visible: band.nedenBilgi !== null
        text: band.nedenBilgi ? band.nedenBilgi.text : ""
        tint: band.nedenBilgi ? band.nedenBilgi.color : "#9E9E9E"
    }
}
