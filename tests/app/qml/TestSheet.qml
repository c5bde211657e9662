import QtQuick
import QtQuick.Controls.Basic

Item {
    property var request
    property string title: ""
    implicitHeight: 200
    Button {
        objectName: "sheetChoice"
        text: title
        onClicked: request.close("chosen:" + title)
    }
}
