import QtQuick
import Quillavar

// The refresh spinner, shown while a reload the learner asked for runs.
Item {
    id: gosterge
    required property LernpfadGovdeKontrol ctrl
    objectName: "lernpfadYenileniyor"
    visible: gosterge.ctrl.yenileniyor
    implicitWidth: 28
    implicitHeight: visible ? 28 : 0
    LoadingSpinner { anchors.centerIn: parent; size: 24; visible: gosterge.visible }
}
