import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The end of a sentence exercise's learning-path step: how many questions were solved of the
// step's target, and one button that finishes.
Item {
    id: dialog
    objectName: "sentenceScreenOdevDialog"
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
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "check_circle"; size: 40; color: dialog.theme.scheme.primary }
        Label {
            objectName: "odevBaslik"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t.odevDoneTitle
            font.pixelSize: dialog.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: dialog.theme.scheme.onSurface
        }
        Label {
            objectName: "odevMetin"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t.odevDoneBody(dialog.cozulen, dialog.hedef)
            color: dialog.theme.scheme.onSurfaceVariant
        }
        FilledIconButton {
            objectName: "odevFinish"
            Layout.fillWidth: true
            Layout.topMargin: 8
            focus: true
            text: L10n.t.odevFinish
            onClicked: if (dialog.request) dialog.request.close(true)
        }
    }
}
