import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The end of a learning-path step or a homework task: how many questions this visit solved of the
// target, and one filled button that finishes (the caller then closes its screen). When the
// completion could not be saved, a second button tries the save again (the dialog closes with
// "yenidenDene" and the caller shows it anew). Every exercise opens this one dialog, not
// dismissible by a tap outside.
Item {
    id: dialog
    objectName: "stepDoneDialog"
    property var request: null
    property int cozulen: 0
    property int hedef: 0
    /** The title; the homework wording unless the exercise says otherwise (a step, a failed save). */
    property string baslik: L10n.t ? L10n.t.odevDoneTitle : "Hausaufgabe erledigt! 🎉"
    /** The line under the title; the homework wording unless the exercise counts otherwise. */
    property string govde: L10n.t ? L10n.t.odevDoneBody(cozulen, hedef)
                                  : cozulen + " von " + hedef + " Fragen gelöst — die Aufgabe ist als erledigt markiert."
    /** The completion could not be saved: the dialog offers to try again. */
    property bool yenidenDenenebilir: false

    readonly property var theme: ThemeScope.theme
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        Label {
            objectName: "stepDoneTitle"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: dialog.baslik
            font.pixelSize: dialog.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: dialog.theme.scheme.onSurface
        }
        Label {
            objectName: "stepDoneBody"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: dialog.govde
            color: dialog.theme.scheme.onSurfaceVariant
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 8
            FlatTextButton {
                objectName: "stepDoneRetry"
                visible: dialog.yenidenDenenebilir
                labelColor: dialog.theme.scheme.onSurface
                text: L10n.t ? L10n.t.odevRetry : "Erneut versuchen"
                onClicked: if (dialog.request) dialog.request.close("yenidenDene")
            }
            SentenceScreenDialogButton {
                objectName: "stepDoneFinish"
                focus: true
                text: L10n.t ? L10n.t.odevFinish : "Fertig"
                onClicked: if (dialog.request) dialog.request.close(true)
            }
        }
    }
}
