import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A dialog of the account forms with a text and two actions: cancel answers false, the
// confirm action true; dismissing it answers nothing, which counts as no.
Item {
    id: dialog
    property var request: null
    property string title
    property string message
    property string cancelText
    property string confirmText

    readonly property var theme: App.theme.current
    property Item initialFocus: confirmButton

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 48
    LayoutMirroring.enabled: App.locale.rightToLeft
    LayoutMirroring.childrenInherit: true

    function finish(answer) {
        if (dialog.request)
            dialog.request.close(answer)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            objectName: "authDialogTitle"
            Layout.fillWidth: true
            text: dialog.title
            wrapMode: Text.Wrap
            color: dialog.theme.scheme.onSurface
            font.pixelSize: dialog.theme.textTheme.headlineSmall.size
        }
        Label {
            objectName: "authDialogMessage"
            Layout.fillWidth: true
            text: dialog.message
            wrapMode: Text.Wrap
            color: dialog.theme.scheme.onSurfaceVariant
            font.pixelSize: 14
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 4
            layoutDirection: Qt.RightToLeft
            spacing: 8
            AuthTextButton {
                id: confirmButton
                objectName: "authDialogConfirm"
                text: dialog.confirmText
                onClicked: dialog.finish(true)
            }
            AuthTextButton {
                objectName: "authDialogCancel"
                text: dialog.cancelText
                onClicked: dialog.finish(false)
            }
        }
    }
}
