import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The large answer field of the written answers: centred text in the small headline style, a
// rounded surface with a divider-coloured border that turns primary while focused. Enter runs the
// submit action with the field's text, also when it is empty (the caller decides). The field
// carries a shake-and-glow animation for a caller that wants one; nothing starts it, so the field
// stays still and draws nothing while it waits for input. The hint shows until the learner types,
// focused or not.
TextField {
    id: field
    property string hintText
    // Every caller passes the same flags and colour; they change nothing in the field.
    property bool flagOne: true
    property bool flagTwo: false
    property bool flagThree: false
    property color accent: "#43A047"
    property var submitAction: null
    readonly property var theme: ThemeScope.theme
    // Whether any of the field's animations is running (false once the field has settled).
    readonly property bool animating: shake.running || borderAnimation.running
    property real glow: 0

    horizontalAlignment: TextInput.AlignHCenter
    font.pixelSize: theme.textTheme.headlineSmall.size
    font.weight: theme.textTheme.headlineSmall.weight
    color: theme.scheme.onSurface
    // The hint is text a learner reads: the muted text role, which reads on the field's surface.
    placeholderTextColor: theme.scheme.onSurfaceVariant
    inputMethodHints: Qt.ImhNoPredictiveText
    EnterKey.type: Qt.EnterKeyDone
    topPadding: 16
    bottomPadding: 16
    onAccepted: if (typeof submitAction === "function") submitAction(text)

    transform: Translate { id: shift }

    // The hint, shown until the learner types. Not the style's own placeholder: the Basic style
    // hides that one in a focused field with centred text, and this field is both while it waits.
    Text {
        objectName: "animatedInputHint"
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        text: field.hintText
        visible: field.length === 0 && field.preeditText === ""
        font: field.font
        color: field.placeholderTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: 64
        radius: 16
        color: field.theme.scheme.surface
        border.width: field.activeFocus ? 2.5 : 2
        border.color: field.activeFocus ? field.theme.accent : field.theme.divider.color
        Behavior on border.color { ColorAnimation { id: borderAnimation; duration: 150 } }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 3
            border.color: field.accent
            opacity: field.glow
            visible: field.glow > 0
        }
    }

    // Shake and glow, 500 ms; never started here.
    ParallelAnimation {
        id: shake
        SequentialAnimation {
            NumberAnimation { target: shift; property: "x"; to: -8; duration: 60 }
            NumberAnimation { target: shift; property: "x"; to: 8; duration: 120 }
            NumberAnimation { target: shift; property: "x"; to: -6; duration: 110 }
            NumberAnimation { target: shift; property: "x"; to: 4; duration: 110 }
            NumberAnimation { target: shift; property: "x"; to: 0; duration: 100 }
        }
        SequentialAnimation {
            NumberAnimation { target: field; property: "glow"; to: 1; duration: 150 }
            NumberAnimation { target: field; property: "glow"; to: 0; duration: 350 }
        }
    }
}
