import QtQuick
import Quillavar

// A card raised above the page: rounded, filled, with a soft shadow below it.
Item {
    id: card
    property real radius: 12
    property color surfaceColor: ThemeScope.theme.card.color
    /** 0: flat; higher values widen and darken the shadow. */
    property real elevation: 2
    property color borderColor: "transparent"
    property real borderWidth: 0
    default property alias contentData: surface.data
    readonly property var theme: ThemeScope.theme

    Repeater {
        model: card.elevation > 0 ? 3 : 0
        Rectangle {
            required property int index
            x: -index * 0.5
            y: card.elevation * 0.5 + index * 0.5
            width: card.width + index
            height: card.height + index * 0.5
            radius: card.radius + index
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(card.theme.scheme.shadow.r, card.theme.scheme.shadow.g, card.theme.scheme.shadow.b,
                                  (card.theme.dark ? 0.30 : 0.09) - index * (card.theme.dark ? 0.08 : 0.025))
        }
    }
    Rectangle {
        id: surface
        anchors.fill: parent
        radius: card.radius
        color: card.surfaceColor
        border.width: card.borderWidth
        border.color: card.borderColor
    }
}
