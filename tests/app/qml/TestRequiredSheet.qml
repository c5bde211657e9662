import QtQuick
import QtQuick.Controls.Basic

// A sheet that must be given its title.
Item {
    property var request
    required property string title
    implicitHeight: 120
    Button {
        objectName: "requiredSheetChoice"
        text: title
        onClicked: request.close("chosen:" + title)
    }
}
