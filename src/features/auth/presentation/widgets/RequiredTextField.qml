import QtQuick
import Quillavar

// A plain text field of the account forms with the icon the form gives; the form's
// controller validates it and hands back the message.
AuthInputDecoration {
    input.inputMethodHints: Qt.ImhNone
}
