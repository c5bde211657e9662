import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A learning-path step reached its target: how many questions this visit answered of the step's
// target, and one button that finishes (the screen then closes).
Item {
    id: dialog
    objectName: "sentenceStepDoneDialog"
    property var request: null
    property int cozulen: 0
    property int hedef: 0

    readonly property var theme: ThemeScope.theme
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.odevDoneTitle : "Done"
            font.pixelSize: dialog.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: dialog.theme.scheme.onSurface
        }
        Label {
            objectName: "stepDoneBody"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.odevDoneBody(dialog.cozulen, dialog.hedef) : dialog.cozulen + " / " + dialog.hedef
            color: dialog.theme.scheme.onSurfaceVariant
        }
        SentenceScreenDialogButton {
            objectName: "stepDoneFinish"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            focus: true
            text: L10n.t ? L10n.t.odevFinish : "Finish"
            onClicked: if (dialog.request) dialog.request.close(true)
        }
    }
}
