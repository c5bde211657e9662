import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The password field: padlock icon, text hidden at first, and an eye button that shows or
// hides it (an open eye while hidden, a crossed-out eye while shown).
AuthInputDecoration {
    id: field
    property bool obscured: true

    icon: "lock"
    input.echoMode: obscured ? TextInput.Password : TextInput.Normal
    input.inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhHiddenText
    suffix: Component {
        AbstractButton {
            objectName: field.objectName !== "" ? field.objectName + "Eye" : ""
            implicitWidth: 40
            implicitHeight: 40
            focusPolicy: Qt.NoFocus
            onClicked: field.obscured = !field.obscured
            contentItem: Text {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: App.theme.iconFont
                font.pixelSize: 22
                color: field.theme.scheme.secondary
                text: field.obscured ? "visibility" : "visibility_off"
            }
            background: Rectangle {
                radius: width / 2
                color: field.theme.scheme.secondary
                opacity: parent.down ? 0.16 : parent.hovered ? 0.08 : 0
            }
        }
    }
}
