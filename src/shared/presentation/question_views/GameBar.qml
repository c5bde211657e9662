import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The quiz game's progress: "current / total words" over a rounded green bar.
Item {
    id: bar
    objectName: "gameBar"
    property int current: 0
    property int total: 0
    readonly property real progress: SharedViewRules.gameBarProgress(current, total)

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 14

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.topMargin: 10
        anchors.bottomMargin: 4
        spacing: 6
        Label {
            id: label
            objectName: "gameBarLabel"
            Layout.fillWidth: true
            text: L10n.t ? L10n.t.wordProgress(bar.current, bar.total) : bar.current + " / " + bar.total
            font.pixelSize: 12
            font.bold: true
            color: Qt.rgba(1, 1, 1, 0.70)
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 12
            radius: 6
            color: Qt.rgba(1, 1, 1, 0.20)
            Accessible.role: Accessible.ProgressBar
            Accessible.name: label.text
            Rectangle {
                objectName: "gameBarFill"
                x: bar.LayoutMirroring.enabled ? parent.width - width : 0
                width: parent.width * bar.progress
                height: parent.height
                radius: 6
                color: "#06D6A0"
                visible: width > 0
            }
        }
    }
}
