import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The login form of the login screen's card and of the sheet's login tab.
ColumnLayout {
    id: form
    required property LoginScreenController controller
    /** The card of the screen repeats the subtitle under its title. */
    property bool showsSubtitle: false

    readonly property var theme: App.theme.current
    readonly property bool busy: controller.loading
    /** The field the keyboard starts in: the address, or the password once an address is there. */
    readonly property Item firstField: emailField.text === "" ? emailField : passwordField
    spacing: 14

    /** Starts the login; when a field is invalid the keyboard goes to the first such field. */
    function submit() {
        form.controller.login()
        if (form.controller.emailError !== "")
            emailField.forceActiveFocus()
        else if (form.controller.passwordError !== "")
            passwordField.forceActiveFocus()
    }

    Label {
        Layout.fillWidth: true
        text: L10n.t.welcomeBack
        wrapMode: Text.Wrap
        color: form.theme.scheme.onSurface
        font.pixelSize: form.theme.textTheme.headlineSmall.size
        font.weight: Font.DemiBold
    }
    Label {
        Layout.fillWidth: true
        visible: form.showsSubtitle
        text: L10n.t.loginSubtitle
        wrapMode: Text.Wrap
        color: form.theme.scheme.onSurfaceVariant
        font.pixelSize: 14
    }

    EmailField {
        id: emailField
        objectName: "loginEmail"
        Layout.fillWidth: true
        Layout.topMargin: 6
        label: L10n.t.email
        enabled: !form.busy
        errorText: form.controller.emailError
        text: form.controller.email
        onTextChanged: form.controller.email = text
        onSubmitted: passwordField.forceActiveFocus()
    }
    PasswordField {
        id: passwordField
        objectName: "loginPassword"
        Layout.fillWidth: true
        label: L10n.t.password
        inputAction: "done"
        enabled: !form.busy
        errorText: form.controller.passwordError
        onTextChanged: form.controller.password = text
        onSubmitted: form.submit()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        AuthCheckRow {
            objectName: "rememberMe"
            Layout.fillWidth: true
            text: L10n.t.rememberMe
            ticked: form.controller.rememberMe
            enabled: !form.busy
            onToggled: form.controller.rememberMe = !form.controller.rememberMe
        }
        AuthTextButton {
            objectName: "forgotPassword"
            text: L10n.t.forgotPassword
            enabled: !form.busy
            onClicked: form.controller.showForgotPasswordDialog()
        }
    }

    AuthPrimaryButton {
        objectName: "loginButton"
        Layout.fillWidth: true
        text: L10n.t.loginButton
        loading: form.busy
        enabled: !form.busy
        onClicked: form.submit()
    }

    AuthOrDivider {
        Layout.fillWidth: true
        Layout.topMargin: 6
    }

    SocialLoginButtons {
        Layout.alignment: Qt.AlignHCenter
        enabled: !form.busy
        onSelected: (provider) => form.controller.startOAuth(provider)
    }
}
