import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A modal wait: a spinner and what is being done (saving the profile, uploading a picture).
Item {
    id: dialog
    objectName: "profilIlerlemeDialog"
    property var request: null
    property string message
    implicitWidth: 300
    implicitHeight: row.implicitHeight + 48

    RowLayout {
        id: row
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        BusyIndicator {
            running: true
            implicitWidth: 32
            implicitHeight: 32
        }
        Label {
            Layout.fillWidth: true
            text: dialog.message
            wrapMode: Text.Wrap
            color: App.theme.current.scheme.onSurface
        }
    }
}
