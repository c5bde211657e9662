import QtQuick
import QtQuick.Layouts
import Quillavar

// A card of settings rows, with a thin divider between rows.
ElevatedCard {
    id: card
    default property alias rows: column.data
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    elevation: 1
    clip: true
    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
    }
}
