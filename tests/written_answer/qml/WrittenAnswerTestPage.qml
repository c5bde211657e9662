import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A question card's worth of space with the written-answer field, for the view tests.
RoutePage {
    id: page
    objectName: "writtenAnswerTestPage"
    property int submissions: 0
    property string lastSubmission: ""
    property alias answer: answer

    Rectangle {
        anchors.fill: column
        anchors.margins: -20
        radius: 16
        color: App.theme.current.scheme.surfaceContainerLow
    }
    Column {
        id: column
        x: 44
        y: 44
        width: Math.min(page.width - 88, 520)
        spacing: 16
        Label {
            width: parent.width
            text: "Das ___ ist groß. (ev)"
            font.pixelSize: 20
            color: App.theme.current.scheme.onSurface
        }
        WrittenAnswerInline {
            id: answer
            width: parent.width
            expectedAnswer: "Haus"
            onSubmitted: {
                page.submissions += 1
                page.lastSubmission = answer.text
            }
        }
    }
}
