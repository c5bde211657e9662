import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A card of the word-matching board: shakes once when it becomes part of a wrong attempt, glows
// and pulses once when its pair is matched; a matched card is struck through and no longer reacts.
AbstractButton {
    id: card
    objectName: "animatedMatchCard"
    property string label
    property bool selected: false
    property bool matched: false
    property bool wrong: false
    property bool justMatched: false
    property color cardColor: "#1E88E5"
    property var tapAction: null

    readonly property var theme: ThemeScope.theme
    readonly property color green: "#43A047"
    readonly property color red: "#E53935"
    // The one 400 ms run that drives the shake, the glow and the pulse.
    property real t: 0
    property bool shaking: false
    property bool glowing: false
    readonly property real shake: shakeAt(t)
    readonly property real glow: glowing ? bump(t) : 0
    readonly property real pulse: glowing ? 1 + 0.06 * bump(t) : 1

    function easeInOut(x) { return x < 0.5 ? 2 * x * x : 1 - Math.pow(-2 * x + 2, 2) / 2 }
    function bump(x) { return x < 0.5 ? 1 - Math.pow(1 - x * 2, 3) : 1 - (1 - Math.pow(1 - (x - 0.5) * 2, 3)) }
    // 0 → −1 → 1 → −1 → 1 → −0.5 → 0 with the weights 1, 2, 2, 2, 2, 1.
    function shakeAt(x) {
        const stops = [0, -1, 1, -1, 1, -0.5, 0]
        const weights = [1, 2, 2, 2, 2, 1]
        let pos = x * 10
        for (let i = 0; i < weights.length; ++i) {
            if (pos <= weights[i])
                return stops[i] + (stops[i + 1] - stops[i]) * easeInOut(pos / weights[i])
            pos -= weights[i]
        }
        return 0
    }

    NumberAnimation { id: run; target: card; property: "t"; from: 0; to: 1; duration: 400 }
    onWrongChanged: {
        if (wrong && !shaking) { shaking = true; glowing = false; run.restart() }
        else if (!wrong) shaking = false
    }
    onJustMatchedChanged: {
        if (justMatched && !glowing) { glowing = true; shaking = false; run.restart() }
        else if (!justMatched) glowing = false
    }

    implicitHeight: 90
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    onClicked: if (!matched && typeof tapAction === "function") tapAction()
    Keys.onReturnPressed: clicked()

    transform: Translate { x: card.shaking && card.wrong ? card.shake * 8 : 0 }
    scale: card.justMatched ? card.pulse : 1

    // The word's colour reads on the card's tint: success and error in their text tones, the
    // selected column's colour in the tone that reads on its own tint.
    readonly property color textColor: matched ? theme.successText : wrong ? theme.errorText
                                      : selected ? App.theme.readableTone(cardColor, Qt.tint(theme.card.color, tinted(cardColor, 0.18)))
                                      : theme.scheme.onSurface
    readonly property color edge: matched ? green : wrong ? red : selected ? cardColor
                                  : Qt.rgba(theme.scheme.outlineVariant.r, theme.scheme.outlineVariant.g, theme.scheme.outlineVariant.b, 0.5)
    function tinted(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }

    background: Item {
        // The glow: red on a wrong card, green on a just matched one.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2.5 * card.glow
            radius: 16 + 2.5 * card.glow
            visible: card.glow > 0.01
            color: "transparent"
            border.width: 18 * card.glow / 3
            border.color: card.tinted(card.wrong ? card.red : card.green, 0.45 * card.glow)
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            border.width: card.matched || card.wrong ? 2 : card.selected ? 2.5 : (card.visualFocus ? 2 : 1)
            border.color: card.visualFocus && !card.selected ? card.theme.accent : card.edge
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop {
                    position: 0
                    color: card.matched ? card.tinted(card.green, 0.16) : card.wrong ? card.tinted(card.red, 0.16)
                         : card.selected ? card.tinted(card.cardColor, 0.18) : card.theme.card.color
                }
                GradientStop {
                    position: 1
                    color: card.matched ? card.tinted(card.green, 0.04) : card.wrong ? card.tinted(card.red, 0.04)
                         : card.selected ? card.tinted(card.cardColor, 0.06) : Qt.darker(card.theme.card.color, 1.03)
                }
            }
        }
    }

    contentItem: Item {
        Label {
            id: text
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: card.label
            font.bold: true
            font.pixelSize: 14
            color: card.textColor
        }
        Rectangle {
            visible: card.matched
            anchors.centerIn: text
            width: Math.min(text.contentWidth, text.width)
            height: 2
            color: card.tinted(card.green, 0.5)
        }
    }
}
