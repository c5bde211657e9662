import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question's sentence card: the German sentence with the asked word blanked, a speech
// button, a colour legend button and, before the first question, a hint. No state of its own.
ElevatedCard {
    id: card
    objectName: "questionCard"
    property var tokens: []
    property var targetIndexes: []
    property bool isLoading: false
    property bool isSpeaking: false
    property var speakAction: null
    property real fontScale: 1
    property bool grammarColoring: true
    /** The object name of the speech button, by which a guided tour points at it. */
    property string speakKey: "questionCardSpeak"
    /**
     * The sentence view; by default the sentence as coloured text. A replacement gets
     * `tokens`, `targetIndexes`, `grammarColoring` and `pixelSize` when it declares them.
     */
    property Component sentenceDelegate: defaultSentence

    readonly property string state_: QuestionCardModel.content(tokens, isLoading)
    readonly property bool showsSpeech: QuestionCardModel.showsSpeech(tokens, isLoading)
    readonly property real sentencePixelSize: (theme.textTheme.headlineSmall.size > 0 ? theme.textTheme.headlineSmall.size : 18) * fontScale

    implicitWidth: parent ? parent.width : 360
    implicitHeight: row.implicitHeight + 36
    elevation: 2
    radius: 12
    clip: true

    Component {
        id: defaultSentence
        Text {
            property var tokens: []
            property var targetIndexes: []
            property bool grammarColoring: true
            property real pixelSize: 18
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: pixelSize
            color: ThemeScope.theme.textTheme.headlineSmall.color.a > 0 ? ThemeScope.theme.textTheme.headlineSmall.color
                                                                       : ThemeScope.theme.scheme.onSurface
            text: QuestionCardModel.sentenceHtml(tokens, targetIndexes, grammarColoring, ThemeScope.theme.grammarText)
        }
    }

    RowLayout {
        id: row
        x: 16
        y: 18
        width: card.width - 32
        spacing: 0
        ToolButton {
            objectName: "questionCardLegend"
            visible: card.showsSpeech && card.grammarColoring
            Layout.rightMargin: 4
            implicitWidth: 32
            implicitHeight: 32
            padding: 0
            background: Rectangle { radius: 16; color: parent.down ? Qt.rgba(0.5, 0.5, 0.5, 0.2) : "transparent" }
            Accessible.name: ToolTip.text
            ToolTip.visible: hovered
            ToolTip.text: L10n.t ? L10n.t.colorLegendTitle : "Color Meanings"
            contentItem: IconGlyph { name: "palette_outlined"; size: 20; color: card.theme.accent }
            onClicked: App.popups.open("ColorLegendDialog.qml", {}, PopupRequest.Dialog)
        }
        Item {
            id: area
            Layout.fillWidth: true
            implicitHeight: Math.max(indicator.visible ? indicator.implicitHeight : 0,
                                     sentenceA.item && sentenceA.opacity > 0 ? sentenceA.item.implicitHeight : 0,
                                     sentenceB.item && sentenceB.opacity > 0 ? sentenceB.item.implicitHeight : 0,
                                     emptyText.visible ? emptyText.implicitHeight : 0)
            BusyIndicator {
                id: indicator
                objectName: "questionCardLoading"
                anchors.centerIn: parent
                running: card.state_ === "loading"
                opacity: running ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
            }
            Label {
                id: emptyText
                objectName: "questionCardEmpty"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.t ? L10n.t.pressButtonForNewQuestion : "Press the button for a new question."
                color: card.theme.scheme.onSurfaceVariant
                opacity: card.state_ === "empty" ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
            }
            // Two layers: a new sentence fades in over the old one.
            property bool showA: true
            property var shownTokens: []
            Connections {
                target: card
                function onTokensChanged() { area.swap() }
            }
            function swap() {
                if (card.tokens === shownTokens)
                    return
                shownTokens = card.tokens
                showA = !showA
            }
            Component.onCompleted: { shownTokens = card.tokens }
            Loader {
                id: sentenceA
                objectName: "questionCardSentenceA"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: card.sentenceDelegate
                readonly property bool current: area.showA
                opacity: card.state_ === "sentence" && current ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                onLoaded: area.feed(item, current)
                onCurrentChanged: if (current) area.feed(item, true)
            }
            Loader {
                id: sentenceB
                objectName: "questionCardSentenceB"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: card.sentenceDelegate
                readonly property bool current: !area.showA
                opacity: card.state_ === "sentence" && current ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                onLoaded: area.feed(item, current)
                onCurrentChanged: if (current) area.feed(item, true)
            }
            Connections {
                target: card
                function onTargetIndexesChanged() { area.feed(area.showA ? sentenceA.item : sentenceB.item, true) }
                function onGrammarColoringChanged() { area.feed(area.showA ? sentenceA.item : sentenceB.item, true) }
                function onSentencePixelSizeChanged() { area.feed(area.showA ? sentenceA.item : sentenceB.item, true) }
            }
            function feed(item, isCurrent) {
                if (!item || !isCurrent)
                    return
                if (item.tokens !== undefined) item.tokens = card.tokens
                if (item.targetIndexes !== undefined) item.targetIndexes = card.targetIndexes
                if (item.grammarColoring !== undefined) item.grammarColoring = card.grammarColoring
                if (item.pixelSize !== undefined) item.pixelSize = card.sentencePixelSize
            }
        }
        ToolButton {
            objectName: card.speakKey
            visible: card.showsSpeech
            Layout.leftMargin: 8
            implicitWidth: 36
            implicitHeight: 36
            padding: 0
            background: Rectangle { radius: 18; color: parent.down ? Qt.rgba(0.5, 0.5, 0.5, 0.2) : "transparent" }
            Accessible.name: ToolTip.text
            ToolTip.visible: hovered
            ToolTip.text: L10n.t ? L10n.t.listenSentence : "Listen to sentence"
            contentItem: IconGlyph {
                objectName: "questionCardSpeakIcon"
                name: card.isSpeaking ? "stop_circle_outlined" : "volume_up_rounded"
                size: 24
                color: card.theme.accent
            }
            onClicked: if (card.speakAction) card.speakAction()
        }
    }
}
