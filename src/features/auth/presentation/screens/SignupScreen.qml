import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The route "/signup": a new account with e-mail and password, or through a provider.
RoutePage {
    id: page
    objectName: "signupScreen"

    SignupScreenController {
        id: ctrl
        routeEntry: page.routeEntry
    }
    Component.onCompleted: ctrl.start()

    readonly property var theme: App.theme.current
    initialFocus: signupForm.firstField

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
                lines: [L10n.t.authValueProp]
            }

            AuthCard {
                Layout.fillWidth: true
                Layout.topMargin: 14
                SignupForm {
                    id: signupForm
                    width: parent.width
                    controller: ctrl
                }
            }

            AuthTextButton {
                objectName: "alreadyHaveAccountLink"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: column.width
                Layout.topMargin: 6
                text: L10n.t.alreadyHaveAccount
                enabled: !ctrl.loading
                onClicked: ctrl.close()
            }
        }
    }
}
