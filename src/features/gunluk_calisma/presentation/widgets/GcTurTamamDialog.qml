import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Shown when the whole daily tour is done.
Item {
    id: dialog
    objectName: "gcTurTamamDialog"
    property var request: null
    property int cozulen: 0
    readonly property var theme: App.theme.current

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 48

    // Return or Enter takes the main button at once.
    Component.onCompleted: finishButton.forceActiveFocus()

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "emoji_events"
            font.family: App.theme.iconFont
            font.pixelSize: 56
            color: dialog.theme.semantic.warning
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.gcTourDoneTitle
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.Wrap
            color: dialog.theme.scheme.onSurface
        }
        Label {
            objectName: "gcTurTamamMetin"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.gcTourDoneBody(dialog.cozulen)
            font.pixelSize: 14
            wrapMode: Text.Wrap
            color: dialog.theme.scheme.onSurfaceVariant
        }
        GcDoluButon {
            id: finishButton
            objectName: "gcFinishTour"
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: L10n.t.gcFinishTour
            onClicked: if (dialog.request) dialog.request.close(true)
        }
    }
}
