import QtQuick
import Quillavar

// A list step's bar: filled to `deger` (0..1), green from 0.8 on, with the pass mark at 80 %.
Item {
    id: bar
    property real deger: 0
    readonly property var theme: App.theme.current
    implicitHeight: 4
    Rectangle {
        readonly property bool progressTrack: true
        anchors.fill: parent
        radius: 3
        color: bar.theme.scheme.outline
    }
    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, bar.deger))
        height: parent.height
        radius: 3
        color: bar.deger >= 0.8 ? bar.theme.semantic.success : bar.theme.scheme.primary
    }
    Rectangle {
        x: parent.width * 0.8 - width / 2
        width: 1.5
        height: parent.height
        color: bar.theme.scheme.onSurface
        opacity: 0.55
    }
}
