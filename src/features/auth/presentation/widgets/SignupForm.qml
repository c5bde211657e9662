import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sign-up form of the sign-up screen's card and of the sheet's sign-up tab.
ColumnLayout {
    id: form
    required property SignupScreenController controller
    /** The sheet's tab locks the consent row while a request runs; the screen does not. */
    property bool consentLockedWhileLoading: false

    readonly property var theme: App.theme.current
    readonly property bool busy: controller.loading
    readonly property Item firstField: nameField
    spacing: 14

    /** Starts the sign-up; the keyboard goes to the first field (or the consent) that needs the user. */
    function submit() {
        form.controller.signup()
        const c = form.controller
        if (c.emailError !== "")
            emailField.forceActiveFocus()
        else if (c.passwordError !== "")
            passwordField.forceActiveFocus()
        else if (c.confirmationError !== "")
            confirmField.forceActiveFocus()
        else if (c.consentError !== "")
            consentRow.forceActiveFocus()
    }

    component Note: Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: form.theme.scheme.onSurfaceVariant
        font.pixelSize: 12
    }
    component Links: LegalLinksRow {
        Layout.alignment: Qt.AlignHCenter
    }

    Label {
        Layout.fillWidth: true
        text: L10n.t.signupTitle
        wrapMode: Text.Wrap
        color: form.theme.scheme.onSurface
        font.pixelSize: form.theme.textTheme.headlineSmall.size
        font.weight: Font.DemiBold
    }

    RequiredTextField {
        id: nameField
        objectName: "signupFullName"
        Layout.fillWidth: true
        Layout.topMargin: 6
        label: L10n.t.fullNameOptional
        icon: "person"
        enabled: !form.busy
        onTextChanged: form.controller.fullName = text
        onSubmitted: emailField.forceActiveFocus()
    }
    EmailField {
        id: emailField
        objectName: "signupEmail"
        Layout.fillWidth: true
        label: L10n.t.email
        enabled: !form.busy
        errorText: form.controller.emailError
        text: form.controller.email
        onTextChanged: form.controller.email = text
        onSubmitted: passwordField.forceActiveFocus()
    }
    PasswordField {
        id: passwordField
        objectName: "signupPassword"
        Layout.fillWidth: true
        label: L10n.t.password
        inputAction: "next"
        enabled: !form.busy
        errorText: form.controller.passwordError
        onTextChanged: form.controller.password = text
        onSubmitted: confirmField.forceActiveFocus()
    }
    RequiredTextField {
        id: confirmField
        objectName: "signupConfirmation"
        Layout.fillWidth: true
        label: L10n.t.confirmPassword
        icon: "lock"
        input.echoMode: TextInput.Password
        inputAction: form.consentLockedWhileLoading ? "done" : "next"
        enabled: !form.busy
        errorText: form.controller.confirmationError
        onTextChanged: form.controller.confirmation = text
        // The last field: Enter sends the form.
        onSubmitted: form.submit()
    }

    AuthCheckRow {
        id: consentRow
        objectName: "consentRow"
        Layout.fillWidth: true
        text: L10n.t.consentAccept
        ticked: form.controller.consent
        enabled: !(form.consentLockedWhileLoading && form.busy)
        onToggled: form.controller.toggleConsent()
    }
    Label {
        objectName: "consentError"
        Layout.fillWidth: true
        visible: form.controller.consentError !== ""
        text: form.controller.consentError
        wrapMode: Text.Wrap
        color: form.theme.errorText
        font.pixelSize: 12
    }
    Links {}
    Note { text: L10n.t.consentAge }

    AuthPrimaryButton {
        objectName: "signupButton"
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: L10n.t.signupButton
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
    Note { text: L10n.t.oauthConsentNote }
    Links {}
}
