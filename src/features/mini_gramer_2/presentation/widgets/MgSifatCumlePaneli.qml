import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The adjective drill's question panel: the caption "Welche Form passt?" and the phrase with its
// blank drawn as an underline.
Rectangle {
    id: panel
    property string once: ""
    property string sonra: ""
    readonly property var theme: ThemeScope.theme

    radius: 16
    color: theme.scheme.surfaceContainerLow
    implicitHeight: sutun.implicitHeight + 28
    // A German phrase: left to right in every interface language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        id: sutun
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Welche Form passt?"
            font.pixelSize: panel.theme.textTheme.bodySmall.size
            color: panel.theme.scheme.onSurfaceVariant
        }
        Row {
            objectName: "sifatCumle"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Label {
                objectName: "sifatKalipOnce"
                visible: panel.once.trim() !== ""
                anchors.bottom: parent.bottom
                text: panel.once.trim()
                font.pixelSize: panel.theme.textTheme.headlineSmall.size
                font.bold: true
                color: panel.theme.scheme.onSurface
            }
            Rectangle {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                width: 68
                height: 2
                color: panel.theme.scheme.primary
            }
            Label {
                objectName: "sifatKalipSonra"
                visible: panel.sonra.trim() !== ""
                anchors.bottom: parent.bottom
                text: panel.sonra.trim()
                font.pixelSize: panel.theme.textTheme.headlineSmall.size
                font.bold: true
                color: panel.theme.scheme.onSurface
            }
        }
    }
}
