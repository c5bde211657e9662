import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Where a feature needs an account: what is locked, and the way to log in or sign up.
Item {
    id: sheet
    objectName: "guestLockSheet"
    property var request: null
    property string title
    property string message

    readonly property var theme: App.theme.current
    property Item initialFocus: loginButton
    implicitHeight: column.implicitHeight + 56
    LayoutMirroring.enabled: App.locale.rightToLeft
    LayoutMirroring.childrenInherit: true

    /** Cancel on a panel shown in a page (without a popup request). */
    signal cancelled()

    GuestLockSheetController {
        id: ctrl
        request: sheet.request
        onCancelled: sheet.cancelled()
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 40
        height: 4
        radius: 2
        color: sheet.theme.scheme.outlineVariant
    }

    ColumnLayout {
        id: column
        width: Math.min(parent.width - 48, 480)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 64
            implicitHeight: 64
            radius: 20
            color: Qt.rgba(sheet.theme.accent.r, sheet.theme.accent.g, sheet.theme.accent.b, 0.12)
            Text {
                anchors.centerIn: parent
                font.family: App.theme.iconFont
                font.pixelSize: 32
                color: sheet.theme.accent
                text: "lock"
            }
        }
        Label {
            objectName: "guestLockTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.title
            color: sheet.theme.scheme.onSurface
            font.pixelSize: 20
            font.bold: true
        }
        Label {
            objectName: "guestLockMessage"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.message
            color: sheet.theme.scheme.onSurfaceVariant
            font.pixelSize: 14
        }
        Button {
            id: loginButton
            objectName: "guestLockLogin"
            Layout.fillWidth: true
            Layout.topMargin: 8
            implicitHeight: 50
            text: ctrl.loginText
            onClicked: ctrl.login()
            contentItem: Text {
                text: loginButton.text
                color: sheet.theme.scheme.onPrimary
                font.pixelSize: 16
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 14
                color: sheet.theme.scheme.primary
                opacity: loginButton.down ? 0.85 : 1
                FocusRing { control: loginButton; controlRadius: 14 }
            }
        }
        Button {
            id: cancelButton
            objectName: "guestLockCancel"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: ctrl.cancelText
            onClicked: ctrl.cancel()
            contentItem: Text {
                text: cancelButton.text
                color: sheet.theme.accent
                font.pixelSize: 14
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Item {
                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: sheet.theme.accent
                    opacity: cancelButton.down ? 0.14 : cancelButton.hovered ? 0.08 : 0
                }
                FocusRing { control: cancelButton; controlRadius: 20 }
            }
        }
    }
}
