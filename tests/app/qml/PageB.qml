import QtQuick
import QtQuick.Controls.Basic
import Quillavar

RoutePage {
    objectName: "pageB"
    property string mode: ""
    Row {
        objectName: "row"
        Label { objectName: "first"; text: "first" }
        Label { objectName: "second"; text: "second" }
    }
}
