import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The raised card that holds an account form.
Item {
    id: card
    default property alias content: inner.data
    readonly property var theme: App.theme.current
    property int padding: 24

    implicitHeight: inner.childrenRect.height + 2 * padding

    // A soft shadow drawn as a few widening, fading outlines below the card.
    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: -index
            y: 2 + index
            width: card.width + 2 * index
            height: card.height + index
            radius: 20 + index
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(card.theme.scheme.shadow.r, card.theme.scheme.shadow.g, card.theme.scheme.shadow.b,
                                  card.theme.dark ? 0.28 - index * 0.06 : 0.10 - index * 0.022)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: card.theme.card.color
        border.width: 1
        border.color: card.theme.scheme.outlineVariant
    }
    Item {
        id: inner
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
    }
}
