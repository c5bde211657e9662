import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Stands in for the home screen until it is built: it says so, and while no account is
// signed in it offers login, sign-up and the interface language.
RoutePage {
    id: page
    objectName: "homePlaceholder"
    HomePlaceholderController { id: ctrl }
    readonly property var theme: App.theme.current
    initialFocus: ctrl.signedInMember ? null : loginButton

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(column.implicitHeight + 64, height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: Math.min(page.width - 48, 420)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(32, (parent.height - implicitHeight) / 2)
            spacing: 14

            AuthBrandHeader {
                Layout.fillWidth: true
                lines: [L10n.t.homeComingSoonTitle, L10n.t.homeComingSoonBody]
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 10
                visible: !ctrl.signedInMember
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.t.authValueProp
                color: page.theme.scheme.onSurfaceVariant
                font.pixelSize: 14
            }
            AuthPrimaryButton {
                id: loginButton
                objectName: "homeLoginButton"
                Layout.fillWidth: true
                visible: !ctrl.signedInMember
                text: L10n.t.loginButton
                onClicked: ctrl.openLogin()
            }
            AuthTextButton {
                objectName: "homeSignupButton"
                Layout.alignment: Qt.AlignHCenter
                visible: !ctrl.signedInMember
                text: L10n.t.signUp
                onClicked: ctrl.openSignup()
            }
            AuthTextButton {
                id: languageButton
                objectName: "homeLanguageButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                implicitWidth: languageRow.implicitWidth + 24
                visible: !ctrl.signedInMember
                textColor: page.theme.scheme.onSurfaceVariant
                text: L10n.t.welcomeScreenLanguageLabel + ": " + ctrl.languageName
                onClicked: ctrl.openWelcome()
                contentItem: Item {
                    Row {
                        id: languageRow
                        anchors.centerIn: parent
                        spacing: 6
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            font.family: App.theme.iconFont
                            font.pixelSize: 18
                            color: languageButton.textColor
                            text: "language"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: languageButton.text
                            color: languageButton.textColor
                            font.pixelSize: 14
                            font.weight: Font.Medium
                        }
                    }
                }
            }
        }
    }
}
