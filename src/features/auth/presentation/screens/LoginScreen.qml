import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The route "/login": e-mail sign-in with remember-me, the mail dialogs and the providers.
RoutePage {
    id: page
    objectName: "loginScreen"

    LoginScreenController {
        id: ctrl
        routeEntry: page.routeEntry
    }
    Component.onCompleted: ctrl.start()

    readonly property var theme: App.theme.current
    initialFocus: loginForm.firstField

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: Math.max(column.implicitHeight + 64, height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(page.width - 32, 420)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (flick.height - implicitHeight) / 2)
            spacing: 10

            AuthBrandHeader {
                Layout.fillWidth: true
                lines: [L10n.t.loginSubtitle, L10n.t.authValueProp]
            }

            AuthCard {
                Layout.fillWidth: true
                Layout.topMargin: 14
                LoginForm {
                    id: loginForm
                    width: parent.width
                    controller: ctrl
                    showsSubtitle: true
                }
            }

            Flow {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: column.width
                Layout.topMargin: 6
                spacing: 2
                Label {
                    height: 40
                    verticalAlignment: Text.AlignVCenter
                    text: L10n.t.dontHaveAccount
                    color: page.theme.scheme.onSurfaceVariant
                }
                AuthTextButton {
                    objectName: "signUpLink"
                    text: L10n.t.signUp
                    enabled: !ctrl.loading
                    onClicked: ctrl.goToSignup()
                }
            }
        }
    }
}
