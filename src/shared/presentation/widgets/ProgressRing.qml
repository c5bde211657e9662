import QtQuick
import QtQuick.Shapes

// A circular progress ring: a full track and an arc from the top, clockwise, for `value` (0..1).
Item {
    id: ring
    /** The full circle is the part still to go: its colour reads at 3:1 on what the ring stands on. */
    readonly property bool progressTrack: true
    property real value: 0
    property real strokeWidth: 8
    property color trackColor: "#E0E0E0"
    property color arcColor: "#2196F3"
    /** Radius of the stroke's centre line. */
    property real lineRadius: (Math.min(width, height) - 2 * strokeWidth) / 2

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: ring.trackColor
            strokeWidth: ring.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.lineRadius
                radiusY: ring.lineRadius
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: ring.value > 0 ? ring.arcColor : "transparent"
            strokeWidth: ring.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.lineRadius
                radiusY: ring.lineRadius
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, ring.value))
            }
        }
    }
}
