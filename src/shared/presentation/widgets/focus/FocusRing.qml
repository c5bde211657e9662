import QtQuick
import Quillavar

// Marks the control that has the keyboard focus with a ring around it, while the keyboard
// is in use. Put it inside the control or its background (whatever has the control's
// size); it draws just outside that edge.
Rectangle {
    id: ring
    /** The control whose focus is shown. */
    property Item control: null
    /** A colour that stands out against what lies around the control. */
    property color ringColor: App.theme.current.accent
    /** The corner radius of the control. */
    property real controlRadius: 8
    property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap
    radius: controlRadius + gap
    color: "transparent"
    border.width: 2
    border.color: ringColor
    visible: control !== null && control.activeFocus && App.keyboard.keyboardInUse
    z: 100
}
