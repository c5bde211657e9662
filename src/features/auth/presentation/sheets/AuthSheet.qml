import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The authentication sheet: the login and sign-up tabs over the current screen; for a
// member with an account only a line that says so.
Item {
    id: sheet
    objectName: "authSheet"
    property var request: null

    readonly property var theme: App.theme.current
    // The keyboard starts in the login tab's first field and follows the tab that is shown.
    property Item initialFocus: sheetCtrl.signedInMember ? null : sheetLoginForm.firstField
    // Nearly the whole height of the window (the popup frame caps a sheet at 90 %).
    implicitHeight: (Window.window ? Window.window.height : 800) * 0.94
    LayoutMirroring.enabled: App.locale.rightToLeft
    LayoutMirroring.childrenInherit: true

    function focusCurrentTab() {
        if (!sheetCtrl.signedInMember && sheet.Window.window && sheet.Window.window.activeFocusItem !== tabs.currentItem)
            (pages.currentIndex === 0 ? sheetLoginForm : sheetSignupForm).firstField.forceActiveFocus()
    }

    AuthSheetController {
        id: sheetCtrl
        request: sheet.request
    }
    Component.onCompleted: sheetCtrl.start()

    Rectangle {
        id: handle
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 40
        height: 4
        radius: 2
        color: sheet.theme.scheme.outlineVariant
    }

    Label {
        objectName: "authSheetMemberText"
        visible: sheetCtrl.signedInMember
        anchors.top: handle.bottom
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L10n.t.alreadyHaveAccount
        color: sheet.theme.scheme.onSurface
        font.pixelSize: 16
    }

    ColumnLayout {
        visible: !sheetCtrl.signedInMember
        anchors.fill: parent
        anchors.topMargin: 26
        spacing: 12

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t.authValueProp
            color: sheet.theme.scheme.onSurfaceVariant
            font.pixelSize: 14
        }

        TabBar {
            id: tabs
            objectName: "authSheetTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            currentIndex: sheetCtrl.currentTab
            onCurrentIndexChanged: sheetCtrl.currentTab = currentIndex
            background: Rectangle {
                color: "transparent"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: sheet.theme.scheme.outlineVariant
                }
            }
            component SheetTab: TabButton {
                id: tab
                contentItem: Text {
                    text: tab.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: tab.checked ? sheet.theme.accent : sheet.theme.scheme.onSurfaceVariant
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    color: "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width * 0.6
                        height: 3
                        radius: 1.5
                        color: sheet.theme.accent
                        visible: tab.checked
                    }
                    FocusRing { control: tab; controlRadius: 8; gap: -2 }
                }
            }
            SheetTab { objectName: "loginTab"; text: L10n.t.loginButton }
            SheetTab { objectName: "signupTab"; text: L10n.t.signUp }
        }

        SwipeView {
            id: pages
            objectName: "authSheetPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: sheetCtrl.currentTab
            // The keyboard follows the tab that is shown; the other one leaves the Tab chain.
            onCurrentIndexChanged: {
                sheetCtrl.currentTab = currentIndex
                Qt.callLater(sheet.focusCurrentTab)
            }

            component TabPage: Flickable {
                id: tabPage
                default property alias form: holder.data
                enabled: SwipeView.isCurrentItem
                contentHeight: holder.childrenRect.height + 40
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Item {
                    id: holder
                    x: Math.max(20, (tabPage.width - width) / 2)
                    y: 16
                    width: Math.min(tabPage.width - 40, 460)
                }
            }

            TabPage {
                LoginScreenController {
                    id: loginCtrl
                    sheet: sheetCtrl
                    Component.onCompleted: start()
                }
                LoginForm {
                    id: sheetLoginForm
                    objectName: "sheetLoginForm"
                    width: parent.width
                    controller: loginCtrl
                }
            }
            TabPage {
                SignupScreenController {
                    id: signupCtrl
                    sheet: sheetCtrl
                    Component.onCompleted: start()
                }
                SignupForm {
                    id: sheetSignupForm
                    objectName: "sheetSignupForm"
                    width: parent.width
                    controller: signupCtrl
                    consentLockedWhileLoading: true
                }
            }
        }
    }
}
