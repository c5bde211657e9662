import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The learner's last answers of the vocabulary exercise, newest first.
SheetSurface {
    id: sheet
    objectName: "v2AnswersSheet"

    property KelimeOgrenmeV2Provider provider: null
    // Read once, when the sheet is built.
    readonly property var items: provider ? provider.cevapGecmisiListesi : []
    fixedHeightFraction: 0.9
    pullDownFraction: 0.5
    pullUpFraction: 0.95
    snapsBack: false

    function statusColor(score) {
        const s = sheet.theme.semantic
        return score >= 10 ? s.success : score >= 7 ? s.warning : s.error
    }

    header: Component {
        ColumnLayout {
            spacing: 8
            SheetGrabber { Layout.alignment: Qt.AlignHCenter }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: L10n.t ? L10n.t.lastAnswers : "Last Answers"
                    font.pixelSize: sheet.theme.textTheme.titleLarge.size
                    font.weight: Font.Bold
                    color: sheet.theme.scheme.onSurface
                }
                Label {
                    objectName: "v2AnswersCount"
                    text: L10n.t ? L10n.t.answersCount(String(sheet.items.length)) : sheet.items.length + " answers"
                    color: sheet.theme.scheme.onSurfaceVariant
                }
            }
            MenuSeparator { Layout.fillWidth: true }
        }
    }

    ColumnLayout {
        objectName: "v2AnswersEmpty"
        visible: sheet.items.length === 0
        Layout.fillWidth: true
        Layout.topMargin: 40
        spacing: 12
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: "history"
            size: 48
            color: sheet.theme.scheme.onSurfaceVariant
            opacity: 0.5
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: V2Metin.t(L10n.t, "noAnswersYet", "You haven't answered any questions yet.")
            color: sheet.theme.scheme.onSurfaceVariant
        }
    }

    Repeater {
        model: sheet.items
        delegate: Rectangle {
            id: card
            required property var modelData
            required property int index
            readonly property int score: modelData.score
            readonly property color tone: sheet.statusColor(score)
            objectName: "v2AnswerCard" + index
            Layout.fillWidth: true
            radius: 12
            color: sheet.theme.scheme.surfaceContainerLow
            border.width: 1
            border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.3)
            implicitHeight: cardColumn.implicitHeight + 24

            ColumnLayout {
                id: cardColumn
                anchors.fill: parent
                anchors.margins: 12
                spacing: 6
                GrammarRichText {
                    Layout.fillWidth: true
                    visible: card.modelData.tokens.length > 0
                    tokens: card.modelData.tokens
                    targetIndexes: []
                    grammarColoring: true
                    baseSize: 15
                }
                Label {
                    Layout.fillWidth: true
                    visible: card.modelData.tokens.length === 0
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: card.modelData.maskedSentence
                    color: sheet.theme.scheme.onSurface
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    IconGlyph {
                        name: card.score >= 10 ? "check_circle" : card.score >= 7 ? "check_circle_outline" : "cancel"
                        size: 18
                        color: card.tone
                    }
                    // The verdict in bold, then what the learner gave, as typed: the answer is never read as markup.
                    Label {
                        objectName: "v2AnswerVerdict" + card.index
                        font.weight: Font.Bold
                        color: card.tone
                        text: card.score >= 10 ? (L10n.t ? L10n.t.correct : "Correct!")
                              : card.score >= 7 ? (L10n.t ? L10n.t.partiallyCorrect : "Partially Correct")
                              : (L10n.t ? L10n.t.incorrect : "Incorrect!")
                    }
                    Label {
                        objectName: "v2AnswerGiven" + card.index
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        font.pixelSize: sheet.theme.textTheme.bodySmall.size
                        color: card.tone
                        text: "(" + (L10n.t ? L10n.t.yourAnswer : "Your Answer") + ": " + card.modelData.userAnswer + ")"
                    }
                    Rectangle {
                        radius: 8
                        color: Qt.rgba(card.tone.r, card.tone.g, card.tone.b, 0.15)
                        implicitWidth: scoreLabel.implicitWidth + 12
                        implicitHeight: scoreLabel.implicitHeight + 4
                        Label {
                            id: scoreLabel
                            anchors.centerIn: parent
                            text: "+" + card.score
                            font.weight: Font.Bold
                            color: card.tone
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    visible: card.score < 10
                    wrapMode: Text.Wrap
                    font.weight: Font.Bold
                    textFormat: Text.PlainText
                    color: sheet.theme.semantic.success
                    text: (L10n.t ? L10n.t.correctAnswer : "Correct Answer") + ": " + card.modelData.correctAnswer
                }
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: card.modelData.saat
                    font.pixelSize: sheet.theme.textTheme.bodySmall.size
                    color: sheet.theme.scheme.onSurfaceVariant
                    opacity: 0.7
                }
            }
        }
    }
}
