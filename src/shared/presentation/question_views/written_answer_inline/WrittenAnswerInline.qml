import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The inline field of a written answer: the text field, a bar that fills and
// turns from the error to the success colour as the input nears the expected
// answer, the similarity in per cent, and the submit button.
ColumnLayout {
    id: view
    objectName: "writtenAnswerInline"

    /** The typed text; the caller reads it on submit and clears it for each question. */
    property alias text: field.text
    /** The field, for the caller that moves the focus. */
    readonly property alias field: field
    property string expectedAnswer
    /** Multiplies the text size of the field. */
    property real fontScale: 1.0
    /** The submit button or the keyboard's submit key; an empty submission is the caller's to ignore. */
    signal submitted()

    readonly property var theme: App.theme.current
    readonly property alias answerState: answerState
    spacing: 0

    function faded(c, alpha) { return Qt.rgba(c.r, c.g, c.b, alpha) }

    WrittenAnswerInlineState {
        id: answerState
        text: field.text
        expectedAnswer: view.expectedAnswer
        errorColor: view.theme.semantic.error
        successColor: view.theme.semantic.success
    }

    TextField {
        id: field
        objectName: "writtenAnswerField"
        Layout.fillWidth: true
        // German is typed here: left-aligned in every interface direction.
        LayoutMirroring.enabled: false
        focus: true
        color: view.theme.scheme.onSurface
        font.pixelSize: 17 * view.fontScale
        horizontalAlignment: TextInput.AlignLeft
        placeholderText: "..."
        placeholderTextColor: view.faded(view.theme.scheme.onSurface, 0.4)
        selectByMouse: true
        leftPadding: 14
        rightPadding: 14
        topPadding: 12
        bottomPadding: 12
        inputMethodHints: Qt.ImhNoPredictiveText
        background: Rectangle {
            radius: 10
            color: view.theme.scheme.surface
            border.color: field.activeFocus ? view.theme.accent : view.theme.divider.color
            border.width: field.activeFocus ? 2 : 1
        }
        onAccepted: view.submitted()
        // Only a field the learner sees takes the keyboard (a hidden one would swallow the keys
        // and blink its cursor unseen).
        Component.onCompleted: if (view.visible) FocusHelper.give(field)
    }

    Rectangle {
        objectName: "similarityTrack"
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: 4
        radius: 2
        color: view.theme.scheme.surface
        Rectangle {
            objectName: "similarityBar"
            // Fills from the start of the line: from the right in a right-to-left interface.
            anchors.left: parent.left
            height: parent.height
            width: parent.width * Math.max(0, Math.min(1, answerState.similarity))
            radius: 2
            color: answerState.barColor
            Behavior on width { NumberAnimation { duration: 150 } }
        }
    }

    Label {
        objectName: "similarityCaption"
        Layout.topMargin: 6
        visible: answerState.captionVisible
        text: L10n.t ? L10n.t.similarity(answerState.percent) : "Similarity: " + answerState.percent + "%"
        font.pixelSize: 12
        color: view.faded(view.theme.scheme.onSurface, 0.55)
    }

    AbstractButton {
        id: submit
        objectName: "writtenAnswerSubmit"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: 14
        enabled: answerState.hasInput
        hoverEnabled: true
        leftPadding: 18
        rightPadding: 18
        topPadding: 10
        bottomPadding: 10
        text: L10n.t ? L10n.t.submitAnswer : "Submit"
        readonly property color foreground: enabled ? view.theme.scheme.onPrimary
                                                    : view.faded(view.theme.scheme.onSurface, 0.38)
        contentItem: Row {
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "check"
                font.family: App.theme.iconFont
                font.pixelSize: 20
                color: submit.foreground
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: submit.text
                font.pixelSize: 15
                font.bold: true
                color: submit.foreground
            }
        }
        background: Rectangle {
            radius: 10
            color: submit.enabled ? view.theme.scheme.primary : view.faded(view.theme.scheme.onSurface, 0.12)
            // Keyboard focus (Tab from the field) shows as a ring.
            border.width: submit.visualFocus ? 2 : 0
            border.color: view.theme.scheme.onSurface
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: view.theme.scheme.onPrimary
                opacity: submit.enabled ? (submit.down ? 0.14 : submit.hovered ? 0.08 : 0) : 0
            }
        }
        onClicked: view.submitted()
    }
}
