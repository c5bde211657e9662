import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A category of the guide as a raised square tile: the family's icon in a tinted circle and the title.
AbstractButton {
    id: kart
    objectName: "entegrasyonKategoriKart"
    property var kategori: ({})
    property color tipRenk: "#009688"
    property string tipIkon: "public_outlined"
    property var ac: null
    readonly property var theme: ThemeScope.theme

    implicitWidth: 156
    implicitHeight: 156
    hoverEnabled: true
    Accessible.name: kategori.baslik || ""
    onClicked: if (typeof ac === "function") ac(kategori.index)

    background: Rectangle {
        radius: 16
        color: kart.theme.card.color
        border.width: kart.visualFocus ? 2 : 1
        border.color: kart.visualFocus ? kart.theme.accent : kart.theme.divider.color
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: kart.theme.scheme.onSurface
            opacity: kart.down ? 0.08 : kart.hovered ? 0.04 : 0
        }
    }
    contentItem: ColumnLayout {
        spacing: 10
        Item { Layout.fillHeight: true }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 56
            implicitHeight: 56
            radius: 28
            color: Qt.rgba(kart.tipRenk.r, kart.tipRenk.g, kart.tipRenk.b, 0.15)
            IconGlyph { anchors.centerIn: parent; name: kart.tipIkon; size: 28; color: kart.tipRenk }
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            horizontalAlignment: Text.AlignHCenter
            text: kart.kategori.baslik || ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: kart.theme.textTheme.titleSmall.size
            font.weight: Font.DemiBold
            color: kart.theme.scheme.onSurface
        }
        Item { Layout.fillHeight: true }
    }
}
