import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The view of a grammar drill whose pool could not be loaded: a cloud-off icon, a title, a
// message and a retry button. The drill gives the title and what the retry does.
Item {
    id: view
    objectName: "mgHavuzHata"

    property string baslik: L10n.t ? L10n.t.mgHavuzHataBaslik : "Cümle havuzu yüklenemedi"
    property string mesaj: L10n.t ? L10n.t.mgHavuzHataMesaji : "Bağlantını kontrol edip tekrar dene."
    signal tekrarDene()

    readonly property var theme: ThemeScope.theme

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: "cloud_off"
            size: 52
            color: view.theme.errorText
        }
        Label {
            Layout.fillWidth: true
            text: view.baslik
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: view.theme.textTheme.titleMedium.size
            color: view.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            text: view.mesaj
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: view.theme.scheme.onSurfaceVariant
        }
        Button {
            objectName: "mgHavuzHataTekrar"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            onClicked: view.tekrarDene()
            contentItem: Row {
                spacing: 8
                IconGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "refresh"
                    size: 20
                    color: view.theme.scheme.onPrimary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: L10n.t ? L10n.t.retryLabel : "Tekrar Dene"
                    font.bold: true
                    color: view.theme.scheme.onPrimary
                }
            }
            background: Rectangle {
                implicitHeight: 44
                radius: 22
                color: view.theme.scheme.primary
            }
        }
    }
}
