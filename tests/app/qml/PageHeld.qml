import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A page that holds Back while `holding` is set and counts what reached it.
RoutePage {
    objectName: "pageHeld"
    property bool holding: true
    property int backRequests: 0
    interceptsBack: holding
    onBackRequested: backRequests++
}
