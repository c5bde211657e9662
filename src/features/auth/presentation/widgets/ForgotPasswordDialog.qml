import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The forgot-password dialog: an e-mail input that starts empty; the send action does
// nothing while it is empty, otherwise it starts the request and closes.
Item {
    id: dialog
    objectName: "forgotPasswordDialog"
    property var request: null
    property AuthFormController controller: null

    readonly property var theme: App.theme.current
    property Item initialFocus: emailInput

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 48
    LayoutMirroring.enabled: App.locale.rightToLeft
    LayoutMirroring.childrenInherit: true

    function send() {
        if (!dialog.controller) {
            dialog.request.close(false)
            return
        }
        if (dialog.controller.submitForgotPassword(emailInput.text))
            dialog.request.close(true)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            Layout.fillWidth: true
            text: L10n.t.forgotPasswordDialogTitle
            wrapMode: Text.Wrap
            color: dialog.theme.scheme.onSurface
            font.pixelSize: dialog.theme.textTheme.headlineSmall.size
        }
        Label {
            Layout.fillWidth: true
            text: L10n.t.forgotPasswordDialogMessage
            wrapMode: Text.Wrap
            color: dialog.theme.scheme.onSurfaceVariant
            font.pixelSize: 14
        }
        EmailField {
            id: emailInput
            objectName: "forgotPasswordEmail"
            Layout.fillWidth: true
            label: L10n.t.email
            focus: true
            errorText: dialog.controller ? dialog.controller.forgotPasswordError : ""
            onSubmitted: dialog.send()
        }
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 8
            AuthTextButton {
                objectName: "forgotPasswordSend"
                text: L10n.t.resetPasswordButton
                onClicked: dialog.send()
            }
            AuthTextButton {
                objectName: "forgotPasswordCancel"
                text: L10n.t.cancel
                onClicked: dialog.request.close(false)
            }
        }
    }
}
