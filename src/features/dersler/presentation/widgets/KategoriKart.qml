import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A category of a family grouped by level: a bar and a tinted circle in the family's colour, the
// title and its level badge, and the chevron.
NavigableCard {
    id: kart
    objectName: "kategoriKart"
    property var kategori: ({})
    property color tipRenk: "#2196F3"
    property string tipIkon: "menu_book_outlined"
    property var ac: null
    /** The family's colour as an icon: its tone that reads on the theme's surfaces (the colour itself stays for the bar and tint). */
    readonly property color tipMurekkep: theme.textTone(tipRenk)

    title: kategori.baslik || ""
    tapAction: typeof ac === "function" ? function() { kart.ac(kart.kategori.index) } : null

    leading: Component {
        RowLayout {
            spacing: 10
            Rectangle { implicitWidth: 4; implicitHeight: 40; radius: 2; color: kart.tipRenk }
            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 22
                color: Qt.rgba(kart.tipRenk.r, kart.tipRenk.g, kart.tipRenk.b, 0.12)
                IconGlyph { anchors.centerIn: parent; name: kart.tipIkon; size: 22; color: kart.tipMurekkep }
            }
        }
    }
    body: Component {
        ColumnLayout {
            spacing: 4
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: SharedViewRules.mixedLine(kart.title, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: kart.theme.textTheme.titleSmall.size
                font.weight: Font.DemiBold
                color: kart.theme.scheme.onSurface
            }
            Label {
                objectName: "cefrRozeti"
                readonly property color renk: kart.kategori.seviyeRenk || "#9E9E9E"
                visible: (kart.kategori.seviye || "").length > 0
                text: kart.kategori.seviye || ""
                leftPadding: 6
                rightPadding: 6
                topPadding: 1
                bottomPadding: 1
                font.pixelSize: kart.theme.textTheme.labelSmall.size
                font.weight: Font.Bold
                color: kart.theme.textTone(renk)
                background: Rectangle {
                    radius: 6
                    color: Qt.rgba(parent.renk.r, parent.renk.g, parent.renk.b, 0.15)
                    border.width: 1
                    border.color: Qt.rgba(parent.renk.r, parent.renk.g, parent.renk.b, 0.40)
                }
            }
        }
    }
}
