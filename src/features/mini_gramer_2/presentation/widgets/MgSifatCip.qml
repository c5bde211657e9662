import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The cell's label as a centred chip over the adjective drill's cards.
Rectangle {
    id: cip
    property string metin: ""
    readonly property var theme: ThemeScope.theme
    radius: 14
    color: theme.scheme.secondaryContainer
    implicitWidth: etiket.implicitWidth + 24
    implicitHeight: etiket.implicitHeight + 10
    Label {
        id: etiket
        objectName: "sifatEtiket"
        anchors.centerIn: parent
        text: cip.metin
        font.pixelSize: cip.theme.textTheme.labelMedium.size
        font.bold: true
        color: cip.theme.scheme.onSecondaryContainer
    }
}
