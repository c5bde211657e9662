import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The gallery's list: a header per group with entries, then its entries as tiles; the chosen
// entry's tile is highlighted.
ListView {
    id: liste
    objectName: "galleryMasterList"
    /** The gallery's state (AdminUiGalleryController). */
    property var galeri
    readonly property var theme: ThemeScope.theme

    clip: true
    model: galeri ? galeri.liste : []
    leftMargin: 8
    rightMargin: 8
    bottomMargin: 8
    boundsBehavior: Flickable.StopAtBounds
    delegate: Loader {
        required property var modelData
        width: ListView.view.width - 16
        sourceComponent: modelData.tur === "baslik" ? baslik : tile
        property var satir: modelData
    }
    Component {
        id: baslik
        RowLayout {
            spacing: 8
            Item { implicitHeight: 12; Layout.preferredWidth: 0 }
            IconGlyph { Layout.topMargin: 12; Layout.bottomMargin: 4; name: parent.parent.satir.icon; size: 16; color: liste.theme.accent }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 4
                text: parent.parent.satir.label
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 14
                font.weight: Font.Bold
                font.letterSpacing: SharedViewRules.letterSpacing(text, 0.5)
                color: liste.theme.accent
            }
        }
    }
    Component {
        id: tile
        ItemDelegate {
            id: kutu
            readonly property var oge: parent ? parent.satir : ({})
            readonly property bool secili: liste.galeri && liste.galeri.secili === oge.id
            objectName: "galleryTile_" + oge.id
            implicitHeight: 44
            onClicked: liste.galeri.sec(oge.id)
            background: Rectangle {
                radius: 8
                color: kutu.secili ? liste.theme.scheme.primaryContainer : "transparent"
                Behavior on color { ColorAnimation { duration: 200 } }
                Rectangle { anchors.fill: parent; radius: 8; color: liste.theme.scheme.onSurface; opacity: !kutu.secili && kutu.hovered ? 0.06 : 0 }
            }
            contentItem: RowLayout {
                spacing: 12
                IconGlyph {
                    name: kutu.oge.icon || ""
                    size: 20
                    color: kutu.secili ? liste.theme.scheme.onPrimaryContainer : liste.theme.scheme.onSurfaceVariant
                }
                Label {
                    Layout.fillWidth: true
                    text: kutu.oge.title || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 14
                    font.weight: kutu.secili ? Font.Bold : Font.Medium
                    color: kutu.secili ? liste.theme.scheme.onPrimaryContainer : liste.theme.scheme.onSurface
                }
            }
        }
    }
}
