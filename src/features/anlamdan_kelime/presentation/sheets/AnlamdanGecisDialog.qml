import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Tells the learner that guided work has moved to the next stage.
Item {
    id: dialog
    objectName: "anlamdanGecisDialog"
    property var request: null
    property int oncekiAsama: 0
    property int yeniAsama: 1
    property real mastery: 0
    property string asamaAdi
    property string asamaAciklama

    readonly property var theme: ThemeScope.theme
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 10
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "celebration"; size: 40; color: "#FFC107" }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.stagePassed
            font.pixelSize: dialog.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: dialog.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t.stagePassedDesc(dialog.oncekiAsama + 1, String(Math.floor(dialog.mastery * 100)), dialog.yeniAsama + 1)
            color: dialog.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.newStageLabel
            font.pixelSize: 12
            color: dialog.theme.scheme.onSurfaceVariant
        }
        Label {
            objectName: "gecisYeniAsama"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: (L10n.t ? L10n.t.modcStageOf(dialog.yeniAsama + 1) : "Aşama " + (dialog.yeniAsama + 1)) + (dialog.asamaAdi !== "" ? ": " + dialog.asamaAdi : "")
            font.weight: Font.Bold
            color: dialog.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            visible: dialog.asamaAciklama !== ""
            horizontalAlignment: Text.AlignHCenter
            text: dialog.asamaAciklama
            color: dialog.theme.scheme.onSurfaceVariant
        }
        Button {
            id: ok
            objectName: "gecisDevam"
            Layout.fillWidth: true
            Layout.topMargin: 8
            focus: true
            text: L10n.t.lpContinue
            onClicked: if (dialog.request) dialog.request.close(true)
            contentItem: Label { text: ok.text; horizontalAlignment: Text.AlignHCenter; font.weight: Font.Bold; color: dialog.theme.scheme.onPrimary; verticalAlignment: Text.AlignVCenter }
            background: Rectangle {
                implicitHeight: 46
                radius: 12
                color: dialog.theme.scheme.primary
                border.width: ok.visualFocus ? 2 : 0
                border.color: dialog.theme.scheme.onSurface
            }
        }
    }
}
