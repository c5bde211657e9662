import QtQuick
import QtQuick.Controls.Basic
import Quillavar

RoutePage {
    objectName: "pageA"
    Label { objectName: "routeName"; text: routeEntry ? routeEntry.name : "" }
}
