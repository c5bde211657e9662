import QtQuick
import Quillavar

// The refresh spinner, shown while a reload the learner asked for runs.
Item {
    id: gosterge
    property var ctrl
    objectName: "lernpfadYenileniyor"
    visible: ctrl && ctrl.yenileniyor
    implicitWidth: 28
    implicitHeight: visible ? 28 : 0
    LoadingSpinner { anchors.centerIn: parent; size: 24; visible: gosterge.visible }
}
