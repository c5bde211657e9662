import QtQuick
import QtQuick.Layouts
import Quillavar

// The drag handle at the top of a bottom sheet.
Rectangle {
    property real barWidth: 40
    Layout.alignment: Qt.AlignHCenter
    implicitWidth: barWidth
    implicitHeight: 4
    radius: 2
    color: ThemeScope.theme.scheme.onSurfaceVariant
    opacity: 0.3
}
