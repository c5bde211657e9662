import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Joining a course with the six-character code (0-9, A-F) from the teacher.
Item {
    id: sheet
    objectName: "joinKursSheet"
    property var request: null
    readonly property var theme: App.theme.current
    property Item initialFocus: codeField
    implicitHeight: column.implicitHeight + 40 + (Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0)

    JoinKursSheetController { id: ctrl; request: sheet.request }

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
            name: "group_add"
            size: 44
            color: sheet.theme.accent
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t ? L10n.t.joinKursCardTitle : "Join a Class"
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.Wrap
            color: sheet.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t ? L10n.t.joinKursSubtitle : "Enter the 6-character code from your teacher"
            wrapMode: Text.Wrap
            color: sheet.theme.scheme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: L10n.t ? L10n.t.joinKursCodeLabel : "Join code"
            font.pixelSize: 13
            color: sheet.theme.scheme.onSurfaceVariant
        }
        TextField {
            id: codeField
            objectName: "joinKursKod"
            Layout.fillWidth: true
            placeholderText: "ABC123"
            inputMethodHints: Qt.ImhUppercaseOnly | Qt.ImhNoPredictiveText
            font.pixelSize: 20
            font.letterSpacing: 4
            horizontalAlignment: Text.AlignHCenter
            LayoutMirroring.enabled: false
            leftPadding: 40
            onTextEdited: {
                const kod = ctrl.kodDegisti(text)
                if (kod !== text)
                    text = kod
            }
            Keys.onReturnPressed: ctrl.katil()
            Keys.onEnterPressed: ctrl.katil()
            IconGlyph {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "key"
                size: 20
                color: sheet.theme.scheme.onSurfaceVariant
            }
        }
        Label {
            objectName: "joinKursUzunluk"
            visible: ctrl.uzunlukHatasi
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: L10n.t ? L10n.t.joinKursCodeLengthHint : "Code must be 6 characters long"
            font.pixelSize: 12
            color: sheet.theme.semantic.error
        }
        Button {
            id: joinButton
            objectName: "joinKursButon"
            Layout.fillWidth: true
            enabled: ctrl.katilabilir
            onClicked: ctrl.katil()
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                LoadingSpinner { visible: ctrl.calisiyor; size: 18 }
                IconGlyph { visible: !ctrl.calisiyor; name: "login"; size: 20; color: sheet.theme.scheme.onPrimary }
                Label {
                    text: L10n.t ? L10n.t.joinKursButton : "Join"
                    font.bold: true
                    color: sheet.theme.scheme.onPrimary
                }
                Item { Layout.fillWidth: true }
            }
            background: Rectangle {
                implicitHeight: 48
                radius: 24
                color: sheet.theme.scheme.primary
                opacity: joinButton.enabled ? 1 : 0.4
            }
        }
        FlatTextButton {
            objectName: "joinKursKapat"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.close : "Close"
            onClicked: if (sheet.request) sheet.request.close(false)
        }
    }
}
