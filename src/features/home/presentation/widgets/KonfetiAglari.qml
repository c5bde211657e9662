import QtQuick
import Quillavar

// One burst of confetti over the whole window; touches pass through. Removes itself after 1.6 s.
KonfetiPainter {
    id: konfeti
    objectName: "konfetiAglari"
    anchors.fill: parent
    z: 10000
    NumberAnimation on t {
        from: 0
        to: 1
        duration: 1600
        running: true
        onFinished: konfeti.destroy()
    }
}
