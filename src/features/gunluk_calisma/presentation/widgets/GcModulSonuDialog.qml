import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Shown when a module of the daily tour is done: go on with the next module or pause.
Item {
    id: dialog
    objectName: "gcModulSonuDialog"
    property var request: null
    property int cozulen: 0
    property int hedef: 0
    property string sonrakiModul: ""
    readonly property var theme: App.theme.current

    implicitWidth: 400
    implicitHeight: column.implicitHeight + 48

    // Return or Enter takes the main button at once.
    Component.onCompleted: nextButton.forceActiveFocus()

    function kapat(sonuc) {
        if (dialog.request)
            dialog.request.close(sonuc)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "check_circle"
            font.family: App.theme.iconFont
            font.pixelSize: 48
            color: dialog.theme.semantic.success
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.gcModuleDoneTitle
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.Wrap
            color: dialog.theme.scheme.onSurface
        }
        Label {
            objectName: "gcModulSonuMetin"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.gcModuleDoneBody(dialog.cozulen, dialog.hedef, dialog.sonrakiModul)
            font.pixelSize: 14
            wrapMode: Text.Wrap
            color: dialog.theme.scheme.onSurfaceVariant
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 6
            spacing: 8
            GcMetinButon {
                objectName: "gcPause"
                text: L10n.t.gcPause
                onClicked: dialog.kapat(false)
            }
            GcDoluButon {
                id: nextButton
                objectName: "gcNextModule"
                ikon: "arrow_forward"
                ikonFlipInRtl: true
                text: L10n.t.gcNextModule
                onClicked: dialog.kapat(true)
            }
        }
    }
}
