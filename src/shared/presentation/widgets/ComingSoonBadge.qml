import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The "coming soon" badge in the top corner of a card whose module is not built yet.
Rectangle {
    id: badge
    /** The badge's text colour; its fill is a tint of it unless `fill` is set. */
    property color accent: "white"
    property color fill: Qt.rgba(accent.r, accent.g, accent.b, 0.15)
    property real textSize: 10

    anchors.top: parent ? parent.top : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.margins: 8
    radius: 8
    color: fill
    implicitWidth: soon.implicitWidth + 12
    implicitHeight: soon.implicitHeight + 4
    Label {
        id: soon
        anchors.centerIn: parent
        text: L10n.t ? L10n.t.comingSoon : "Yakında"
        color: badge.accent
        font.pixelSize: badge.textSize
        font.weight: Font.Bold
    }
}
