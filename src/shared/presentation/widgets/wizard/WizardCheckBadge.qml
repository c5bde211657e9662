import QtQuick
import Quillavar

// The check mark of a selected wizard card; grows in with a slight overshoot.
Rectangle {
    id: badge
    objectName: "wizardCheckBadge"
    property bool selected: false
    readonly property var theme: ThemeScope.theme
    implicitWidth: 16
    implicitHeight: 16
    radius: 8
    color: theme.scheme.tertiaryContainer
    scale: selected ? 1 : 0
    visible: scale > 0
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }
    IconGlyph {
        anchors.centerIn: parent
        name: "check"
        size: 10
        color: badge.theme.scheme.onTertiaryContainer
    }
}
