import QtQuick
import QtQuick.Layouts
import Quillavar

// The thin line between two rows of a settings card.
Rectangle {
    Layout.fillWidth: true
    Layout.leftMargin: 16
    Layout.rightMargin: 16
    implicitHeight: 1
    color: App.theme.current.divider.color
}
