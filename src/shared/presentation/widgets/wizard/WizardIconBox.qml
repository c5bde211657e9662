import QtQuick
import Quillavar

// The wizards' 26 × 26 icon tile: white on a selected card, primary container otherwise.
Rectangle {
    id: box
    property string icon
    property bool selected: false
    readonly property var theme: ThemeScope.theme
    implicitWidth: 26
    implicitHeight: 26
    radius: 8
    color: selected ? Qt.rgba(1, 1, 1, 0.9) : theme.scheme.primaryContainer
    IconGlyph {
        anchors.centerIn: parent
        name: box.icon
        size: 16
        // On the white tile the brand's deep tone, which holds on white in either theme.
        color: box.selected ? box.theme.header : box.theme.scheme.onPrimaryContainer
    }
}
