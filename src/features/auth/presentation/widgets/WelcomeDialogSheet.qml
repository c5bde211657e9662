import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The first-run welcome sheet: the self-directed way of learning in four points, and a
// box that keeps it from showing again.
SheetSurface {
    id: sheet
    objectName: "welcomeDialogSheet"
    property Item initialFocus: gotIt
    LayoutMirroring.enabled: App.locale.rightToLeft
    LayoutMirroring.childrenInherit: true
    spacing: 14

    WelcomeDialogSheetController {
        id: ctrl
        request: sheet.request
    }

    SheetGrabber { Layout.alignment: Qt.AlignHCenter }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 64
        implicitHeight: 64
        radius: 32
        color: Qt.rgba(sheet.theme.scheme.primary.r, sheet.theme.scheme.primary.g, sheet.theme.scheme.primary.b, 0.12)
        IconGlyph { anchors.centerIn: parent; name: "waving_hand"; size: 32; color: sheet.theme.accent }
    }
    Label {
        objectName: "welcomeDialogTitle"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L10n.t ? L10n.t.welcomeDialogTitle : "Hoş Geldiniz!"
        font.pixelSize: 22
        font.weight: Font.Bold
        color: sheet.theme.scheme.onSurface
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L10n.t ? L10n.t.welcomeDialogBody : ""
        font.pixelSize: 14
        color: sheet.theme.scheme.onSurfaceVariant
    }
    Repeater {
        model: ctrl.noktalar
        RowLayout {
            required property var modelData
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 36
                implicitHeight: 36
                radius: 18
                color: Qt.rgba(sheet.theme.scheme.primary.r, sheet.theme.scheme.primary.g, sheet.theme.scheme.primary.b, 0.10)
                IconGlyph { anchors.centerIn: parent; name: modelData.icon; size: 20; color: sheet.theme.accent }
            }
            Label {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: modelData.text
                font.pixelSize: 14
                color: sheet.theme.scheme.onSurface
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: sheet.theme.scheme.outlineVariant
    }
    AbstractButton {
        id: row
        objectName: "welcomeDialogDontShowRow"
        Layout.alignment: Qt.AlignLeft
        focusPolicy: Qt.NoFocus
        implicitWidth: rowContent.implicitWidth
        implicitHeight: rowContent.implicitHeight
        onClicked: ctrl.toggle()
        contentItem: RowLayout {
            id: rowContent
            spacing: 4
            CheckBox {
                id: box
                objectName: "welcomeDialogDontShowBox"
                checked: ctrl.birDahaGosterme
                padding: 4
                onToggled: ctrl.birDahaGosterme = checked
                Accessible.name: dontShow.text
            }
            Label {
                id: dontShow
                text: L10n.t ? L10n.t.welcomeDialogDontShowAgain : "Bir daha gösterme"
                font.pixelSize: 14
                color: sheet.theme.scheme.onSurface
            }
        }
    }
    Button {
        id: gotIt
        objectName: "welcomeDialogGotIt"
        Layout.fillWidth: true
        implicitHeight: 48
        text: L10n.t ? L10n.t.welcomeDialogGotIt : "Anladım"
        onClicked: ctrl.close()
        contentItem: Label {
            text: gotIt.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: sheet.theme.scheme.onPrimary
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        background: Rectangle {
            radius: 24
            color: sheet.theme.scheme.primary
            border.width: gotIt.visualFocus ? 2 : 0
            border.color: sheet.theme.scheme.onSurface
            opacity: gotIt.down ? 0.85 : 1
        }
    }
}
