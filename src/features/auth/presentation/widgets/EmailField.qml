import QtQuick
import Quillavar

// The e-mail field of the account forms: envelope icon, e-mail keyboard, "next" action.
AuthInputDecoration {
    icon: "email"
    inputAction: "next"
    input.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
}
