import QtQuick
import QtQuick.Layouts
import Quillavar

// Cells in rows of `columns` columns, 8 apart. Children that take Layout.fillWidth and an
// equal Layout.preferredWidth get equal columns, a short last row keeping the cell width.
GridLayout {
    columns: 3
    columnSpacing: 8
    rowSpacing: 8
    Layout.fillWidth: true
}
