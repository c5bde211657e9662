import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Tells the learner that guided article practice has moved to the next stage.
Item {
    id: dialog
    objectName: "artikelGecisDialog"
    property var request: null
    /** The stages one-based, the mastery as whole percent text, the bold stage line and its description. */
    property int onceki: 1
    property int yeni: 2
    property string yuzde
    property string asamaSatiri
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
            text: L10n.t.stagePassedDesc(dialog.onceki, dialog.yuzde, dialog.yeni)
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
            objectName: "artikelGecisYeniAsama"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.asamaSatiri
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
            objectName: "artikelGecisDevam"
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
