import QtQuick
import Quillavar

// One burst of 24 confetti particles blown in all directions from this item's position,
// falling under gravity for 1400 ms; nothing is emitted afterwards.
Item {
    id: burstRoot
    objectName: "confettiBurst"
    readonly property var palette5: ["#2196F3", "#4CAF50", "#FF9800", "#9C27B0", "#FFC107"]
    /** Frames (at 60 per second) since the burst. */
    property real frames: 0
    property bool active: false

    function burst() {
        for (let i = 0; i < particles.count; ++i)
            particles.itemAt(i).launch()
        active = true
        run.restart()
    }

    NumberAnimation {
        id: run
        target: burstRoot
        property: "frames"
        from: 0
        to: 84
        duration: 1400
        onFinished: burstRoot.active = false
    }

    Repeater {
        id: particles
        model: 24
        Rectangle {
            id: particle
            property real vx: 0
            property real vy: 0
            property real spin: 0
            readonly property point at: ResultTimeline.confettiPosition(vx, vy, burstRoot.frames)
            visible: burstRoot.active
            x: at.x - width / 2
            y: at.y - height / 2
            rotation: spin * burstRoot.frames
            opacity: burstRoot.frames < 60 ? 1 : Math.max(0, (84 - burstRoot.frames) / 24)
            function launch() {
                const angle = Math.random() * 2 * Math.PI
                const force = 6 + Math.random() * 8
                vx = force * Math.cos(angle)
                vy = force * Math.sin(angle)
                spin = (Math.random() - 0.5) * 24
                width = 20 + Math.random() * 10
                height = width / 2
                color = burstRoot.palette5[Math.floor(Math.random() * 5)]
            }
        }
    }
}
