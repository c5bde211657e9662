import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The learner's latest answers, newest first: one card per answer.
SheetSurface {
    id: sheet
    objectName: "sonCevaplarSheet"

    /** The exercise's list of AnswerHistoryItem. */
    property var items
    readonly property var cards: SonCevaplarView.cards(L10n.t, items)
    fixedHeightFraction: 0.6
    pullDownFraction: 0.3
    pullUpFraction: 0.9
    snapsBack: false
    spacing: 0
    bottomPadding: 0

    header: Component {
        ColumnLayout {
            spacing: 10
            SheetGrabber { opacity: 0.4 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                IconGlyph {
                    name: "history"
                    size: 22
                    color: sheet.theme.accent
                }
                Label {
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    text: L10n.t ? L10n.t.lastAnswers : "Son Cevaplar"
                    elide: Text.ElideRight
                    font.pixelSize: sheet.theme.textTheme.titleMedium.size
                    font.weight: Font.Bold
                    color: sheet.theme.scheme.onSurface
                }
                Rectangle {
                    implicitWidth: countText.implicitWidth + 16
                    implicitHeight: countText.implicitHeight + 6
                    radius: 12
                    color: sheet.theme.scheme.primaryContainer
                    Label {
                        id: countText
                        objectName: "answersCountPill"
                        anchors.centerIn: parent
                        text: L10n.t ? L10n.t.answersCount(sheet.cards.length) : sheet.cards.length + " cevap"
                        font.pixelSize: sheet.theme.textTheme.bodySmall.size
                        font.weight: Font.DemiBold
                        color: sheet.theme.scheme.onPrimaryContainer
                    }
                }
            }
            MenuSeparator { Layout.fillWidth: true; padding: 0 }
        }
    }

    ColumnLayout {
        objectName: "noAnswersYet"
        visible: sheet.cards.length === 0
        Layout.fillWidth: true
        Layout.topMargin: 48
        spacing: 16
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: "history_toggle_off"
            size: 64
            color: Qt.rgba(sheet.theme.scheme.onSurfaceVariant.r, sheet.theme.scheme.onSurfaceVariant.g,
                           sheet.theme.scheme.onSurfaceVariant.b, 0.3)
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.noAnswersYet : "Henüz cevap yok"
            font.pixelSize: sheet.theme.textTheme.bodyLarge.size
            color: sheet.theme.scheme.onSurfaceVariant
        }
    }

    Repeater {
        model: sheet.cards
        ElevatedCard {
            id: card
            required property var modelData
            required property int index
            objectName: "answerCard_" + index
            Layout.fillWidth: true
            Layout.topMargin: 10
            implicitHeight: cardColumn.implicitHeight + 24
            ColumnLayout {
                id: cardColumn
                x: 12
                y: 12
                width: card.width - 24
                spacing: 0
                Label {
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: card.modelData.prompt
                    font.pixelSize: card.theme.textTheme.bodyLarge.size
                    color: card.theme.scheme.onSurfaceVariant
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    spacing: 0
                    IconGlyph {
                        name: card.modelData.icon
                        size: 20
                        color: card.modelData.color
                    }
                    Text {
                        horizontalAlignment: Text.AlignLeft
                        objectName: "answerLine"
                        Layout.fillWidth: true
                        Layout.leftMargin: 6
                        Layout.rightMargin: 8
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: card.modelData.line
                        font.pixelSize: card.theme.textTheme.bodyMedium.size
                        color: card.theme.scheme.onSurface
                    }
                    Rectangle {
                        implicitWidth: chipText.implicitWidth + 12
                        implicitHeight: chipText.implicitHeight + 4
                        radius: 8
                        color: Qt.rgba(Qt.color(card.modelData.color).r, Qt.color(card.modelData.color).g, Qt.color(card.modelData.color).b, 0.1)
                        border.width: 1
                        border.color: Qt.rgba(Qt.color(card.modelData.color).r, Qt.color(card.modelData.color).g, Qt.color(card.modelData.color).b, 0.3)
                        Label {
                            id: chipText
                            objectName: "answerChip"
                            anchors.centerIn: parent
                            text: card.modelData.chip
                            font.pixelSize: 12
                            font.weight: Font.Bold
                            color: card.modelData.color
                        }
                    }
                }
                Label {
                    horizontalAlignment: Text.AlignLeft
                    objectName: "answerCorrect"
                    visible: card.modelData.showCorrectAnswer
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    wrapMode: Text.Wrap
                    text: (L10n.t ? L10n.t.correctAnswerLabel : "Doğru cevap: ") + card.modelData.correctAnswer
                    font.pixelSize: card.theme.textTheme.bodySmall.size
                    font.weight: Font.Medium
                    color: "#4CAF50"
                }
                Label {
                    objectName: "answerTime"
                    Layout.alignment: Qt.AlignRight
                    text: card.modelData.time
                    font.pixelSize: 11
                    color: Qt.rgba(card.theme.scheme.onSurfaceVariant.r, card.theme.scheme.onSurfaceVariant.g,
                                   card.theme.scheme.onSurfaceVariant.b, 0.5)
                }
            }
        }
    }
    Item { implicitHeight: 24 }
}
