import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// One word card of sentence building: in the bank (tertiary container colours, with its number
// key) or placed in the sentence (tinted with the primary colour). A click moves it.
AbstractButton {
    id: card

    property string metin
    /** The card stands in the sentence area (else in the word bank). */
    property bool yerlesik: false
    /** The number key that places it (1 to 9); 0: none shown. */
    property int tusNumarasi: 0
    /** The typed letters point at this card. */
    property bool isaretli: false
    property real yaziBoyutu: 1
    readonly property var theme: ThemeScope.theme
    readonly property color yazi: yerlesik ? theme.accent : theme.scheme.onTertiaryContainer

    // A click leaves the keyboard on the question area, which picks words by key.
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    leftPadding: 12
    rightPadding: tusNumarasi > 0 ? 8 : 12
    topPadding: 8
    bottomPadding: 8
    Accessible.name: metin

    contentItem: Row {
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: card.metin
            font.pixelSize: 14 * card.yaziBoyutu
            font.weight: Font.DemiBold
            color: card.yazi
        }
        Text {
            visible: card.tusNumarasi > 0
            anchors.verticalCenter: parent.verticalCenter
            text: card.tusNumarasi
            font.pixelSize: 10 * card.yaziBoyutu
            color: card.yazi
        }
    }
    background: Rectangle {
        radius: 10
        color: card.yerlesik ? Qt.rgba(card.theme.scheme.primary.r, card.theme.scheme.primary.g, card.theme.scheme.primary.b, 0.12)
                             : card.theme.scheme.tertiaryContainer
        border.width: card.visualFocus || card.isaretli ? 2 : 1
        border.color: card.visualFocus ? card.theme.scheme.onSurface
                    : card.isaretli ? card.theme.scheme.primary
                    : card.yerlesik ? Qt.rgba(card.theme.scheme.primary.r, card.theme.scheme.primary.g, card.theme.scheme.primary.b, 0.35)
                    : "transparent"
        opacity: card.down ? 0.8 : card.hovered ? 0.92 : 1
    }
}
