import QtQuick
import QtQuick.Layouts
import Quillavar

// A full-width block of a set-up wizard step in the strongest surface tint.
Rectangle {
    id: card
    default property alias content: inner.data
    property real spacing: 10
    Layout.fillWidth: true
    radius: 16
    color: ThemeScope.theme.scheme.surfaceContainerHighest
    implicitHeight: inner.implicitHeight + 28
    ColumnLayout {
        id: inner
        anchors.fill: parent
        anchors.margins: 14
        spacing: card.spacing
    }
}
