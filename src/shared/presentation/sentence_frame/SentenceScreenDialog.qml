import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A sentence exercise's notice dialog: an icon, a title, a text and one button that closes it.
Item {
    id: dialog
    property var request: null
    property string ikon: ""
    property color ikonRengi: "#FFC107"
    property string baslik
    property string metin
    property string buton
    /** The prefix of the parts' object names ("<prefix>Baslik", "<prefix>Metin", "<prefix>Buton"). */
    property string adOneki: "sentenceDialog"

    readonly property var theme: ThemeScope.theme
    implicitWidth: 380
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        IconGlyph {
            visible: dialog.ikon !== ""
            Layout.alignment: Qt.AlignHCenter
            name: dialog.ikon
            size: 44
            color: dialog.ikonRengi
        }
        Label {
            objectName: dialog.adOneki + "Baslik"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.baslik
            font.pixelSize: dialog.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: dialog.theme.scheme.onSurface
        }
        Label {
            objectName: dialog.adOneki + "Metin"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.metin
            color: dialog.theme.scheme.onSurfaceVariant
        }
        FilledIconButton {
            objectName: dialog.adOneki + "Buton"
            Layout.fillWidth: true
            Layout.topMargin: 8
            focus: true
            text: dialog.buton
            onClicked: if (dialog.request) dialog.request.close(true)
        }
    }
}
