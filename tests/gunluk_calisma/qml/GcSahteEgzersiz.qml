import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// Stands in for an exercise opened from the daily tour; the test answers for it.
RoutePage {
    objectName: "sahteEgzersiz"
    Label {
        anchors.centerIn: parent
        text: routeEntry ? routeEntry.name : ""
        color: App.theme.current.scheme.onSurface
    }
}
