import QtQuick
import QtQuick.Layouts
import Quillavar

// A grid of feature cards that takes the height of its rows: `columns` per row, cells of
// width-to-height ratio 0.88, 12 units apart. `cards` holds baslik, altBaslik, kullanilabilir;
// a tap calls `opened` with the card's index.
GridLayout {
    id: grid
    property var cards: []
    property string iconName: "spellcheck"
    property color accent: "#06B6D4"
    property var opened: null
    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        model: grid.cards
        FeatureCard {
            required property var modelData
            required property int index
            objectName: "featureCard_" + index
            Layout.preferredWidth: grid.cellWidth
            Layout.preferredHeight: grid.cellWidth / 0.88
            Layout.fillWidth: true
            iconName: grid.iconName
            accent: grid.accent
            title: modelData.baslik
            subtitle: modelData.altBaslik
            available: modelData.kullanilabilir
            onClicked: if (grid.opened) grid.opened(index)
        }
    }
}
