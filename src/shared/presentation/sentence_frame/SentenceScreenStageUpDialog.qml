import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A guided stage was passed (or the last stage, and with it the curriculum): a gradient tile with a
// flame or a trophy, the title, what happened, and one button that goes on.
Item {
    id: dialog
    objectName: "sentenceStageUpDialog"
    property var request: null
    /** The curriculum is complete (the trophy variant). */
    property bool bitti: false
    property string baslik
    property string aciklama

    readonly property var theme: ThemeScope.theme
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 72
            implicitHeight: 72
            radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: dialog.theme.scheme.primary }
                GradientStop { position: 1; color: dialog.theme.scheme.tertiary.a > 0 ? dialog.theme.scheme.tertiary : dialog.theme.scheme.secondary }
            }
            IconGlyph {
                objectName: "stageUpIcon"
                anchors.centerIn: parent
                name: dialog.bitti ? "emoji_events" : "local_fire_department"
                size: 36
                color: dialog.theme.scheme.onPrimary
            }
        }
        Label {
            objectName: "stageUpTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.baslik
            font.pixelSize: dialog.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: dialog.theme.scheme.onSurface
        }
        Label {
            objectName: "stageUpText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.aciklama
            color: dialog.theme.scheme.onSurfaceVariant
        }
        SentenceScreenDialogButton {
            objectName: "stageUpContinue"
            Layout.fillWidth: true
            Layout.topMargin: 8
            focus: true
            text: L10n.t ? L10n.t.modContinue : "Continue"
            onClicked: if (dialog.request) dialog.request.close(true)
        }
    }
}
