import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One user of the administrators' list: the avatar letter, the address (or the id), the role
// badge with the registration date and name, and a chevron. A divider follows all but the last.
ItemDelegate {
    id: satirKutusu
    /** The row (adminKullaniciSatiri). */
    property var satir: ({})
    property bool sonuncu: false
    signal tapped()
    readonly property var theme: ThemeScope.theme

    implicitHeight: 72
    padding: 0
    onClicked: tapped()
    background: Rectangle { color: satirKutusu.theme.scheme.onSurface; opacity: satirKutusu.down ? 0.1 : satirKutusu.hovered ? 0.05 : 0 }
    contentItem: RowLayout {
        spacing: 16
        Rectangle {
            Layout.leftMargin: 16
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: satirKutusu.theme.scheme.primaryContainer
            Label {
                anchors.centerIn: parent
                text: satirKutusu.satir.harf || "?"
                font.bold: true
                color: satirKutusu.theme.scheme.onPrimaryContainer
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "adminUserRowTitle"
                Layout.fillWidth: true
                text: satirKutusu.satir.baslik || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pointSize: 11
                horizontalAlignment: Text.AlignLeft
                color: satirKutusu.theme.scheme.onSurface
            }
            AdminRolRozeti {
                Layout.topMargin: 2
                rol: satirKutusu.satir.rol || ""
                ad: satirKutusu.satir.rolAdi || ""
            }
            Label {
                objectName: "adminUserRowSubtitle"
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: satirKutusu.satir.altSatir || ""
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                horizontalAlignment: Text.AlignLeft
                color: satirKutusu.theme.scheme.onSurfaceVariant
            }
        }
        IconGlyph {
            Layout.rightMargin: 16
            name: "chevron_right"
            flipInRtl: true
            size: 20
            color: satirKutusu.theme.scheme.onSurfaceVariant
        }
    }
    Rectangle {
        visible: !satirKutusu.sonuncu
        anchors.bottom: parent.bottom
        x: satirKutusu.mirrored ? 16 : 72
        width: parent.width - 88
        height: 1
        color: satirKutusu.theme.scheme.outlineVariant
    }
}
