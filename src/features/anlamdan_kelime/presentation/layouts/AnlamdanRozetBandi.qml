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

    readonly property var tur: ({
        NOUN: { text: L10n.t.noun, color: "#009688" },
        VERB: { text: L10n.t.verb, color: "#673AB7" },
        ADJ: { text: L10n.t.adjective, color: "#FF9800" },
        ADV: { text: L10n.t.adverb, color: "#E91E63" },
        ADP: { text: L10n.t.preposition, color: "#4CAF50" },
        CCONJ: { text: L10n.t.conjunction, color: "#607D8B" }
    })[kelimeTuru] || { text: kelimeTuru, color: "#9E9E9E" }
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
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
        border.width: 1
        border.color: tint
        Label {
            id: chipText
            anchors.centerIn: parent
            text: parent.text
            font.pixelSize: 11
            font.weight: Font.Bold
            color: parent.tint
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
