import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The last step of an account deletion: the registered e-mail typed again, then the red button.
Item {
    id: sheet
    objectName: "deleteAccountSheet"
    property var request: null
    property string registeredEmail
    readonly property var theme: App.theme.current
    readonly property color errorColor: theme.semantic.error
    property Item initialFocus: emailField.visible ? emailField : deleteButton
    implicitHeight: column.implicitHeight + 48

    DeleteAccountSheetController {
        id: ctrl
        registeredEmail: sheet.registeredEmail
        request: sheet.request
    }

    ColumnLayout {
        id: column
        width: Math.min(parent.width - 48, 520)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        spacing: 14
        SheetGrabber {}
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            name: "warning"
            size: 48
            color: sheet.errorColor
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t ? L10n.t.accountDeleteTitle : "Hesabımı Sil"
            wrapMode: Text.Wrap
            font.pixelSize: 20
            font.bold: true
            color: sheet.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t ? L10n.t.accountDeleteDesc
                         : "Hesabın ve tüm öğrenme verilerin kalıcı olarak silinir. Bu işlem geri alınamaz."
            wrapMode: Text.Wrap
            color: sheet.theme.scheme.onSurfaceVariant
        }
        Label {
            visible: ctrl.registeredEmail !== ""
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: L10n.t ? L10n.t.accountDeleteEmailLabel : "Onaylamak için kayıtlı e-posta adresini yaz"
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: sheet.theme.scheme.onSurfaceVariant
        }
        TextField {
            id: emailField
            objectName: "deleteEmailField"
            visible: ctrl.registeredEmail !== ""
            Layout.fillWidth: true
            enabled: !ctrl.deleting
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            text: ctrl.typed
            onTextEdited: ctrl.typed = text
            Keys.onReturnPressed: ctrl.deleteNow()
            Keys.onEnterPressed: ctrl.deleteNow()
        }
        Label {
            objectName: "deleteEmailMismatch"
            visible: ctrl.showMismatch
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: L10n.t ? L10n.t.accountDeleteWrongEmail : "E-posta adresi eşleşmiyor."
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: sheet.errorColor
        }
        Button {
            id: deleteButton
            objectName: "deleteAccountButton"
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: 52
            enabled: !ctrl.deleting && ctrl.matches
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: ctrl.deleteNow()
            background: Rectangle {
                radius: 12
                color: deleteButton.enabled ? sheet.errorColor
                                            : Qt.rgba(sheet.errorColor.r, sheet.errorColor.g, sheet.errorColor.b, 0.3)
                border.width: deleteButton.visualFocus ? 2 : 0
                border.color: sheet.theme.scheme.onSurface
            }
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                BusyIndicator {
                    visible: ctrl.deleting
                    running: ctrl.deleting
                    implicitWidth: 18
                    implicitHeight: 18
                }
                IconGlyph {
                    visible: !ctrl.deleting
                    name: "delete_forever"
                    size: 20
                    color: "white"
                }
                Label {
                    text: L10n.t ? L10n.t.accountDeleteButton : "Hesabımı Kalıcı Olarak Sil"
                    font.bold: true
                    color: "white"
                    elide: Text.ElideRight
                }
                Item { Layout.fillWidth: true }
            }
        }
        Button {
            objectName: "deleteCancelButton"
            Layout.fillWidth: true
            flat: true
            enabled: !ctrl.deleting
            text: qsTranslate("QPlatformTheme", "Cancel")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: if (sheet.request) sheet.request.close(false)
        }
    }
}
