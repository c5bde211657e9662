import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One topic: a tinted circle with the family's icon (an hourglass without content), an optional
// category tag, the title and description, and the marks (star, check, chevron). Without content
// the card is greyed and ignores taps; a completed topic has a green border either way.
NavigableCard {
    id: kart
    objectName: "konuKart"
    property var konu: ({})
    property color tipRenk: "#2196F3"
    property string tipIkon: "menu_book_outlined"
    property var ac: null
    readonly property bool icerikVar: konu.icerikVar === true
    readonly property bool tamamlandi: konu.tamamlandi === true
    readonly property bool favori: konu.favori === true
    readonly property color ikincil: theme.scheme.onSurfaceVariant
    /** The family's colour as text and icon: its tone that reads on the theme's surfaces. */
    readonly property color tipMurekkep: theme.textTone(tipRenk)

    title: konu.baslik || ""
    subtitle: konu.aciklama || ""
    tapAction: icerikVar && typeof ac === "function" ? function() { kart.ac(kart.konu.id) } : null
    borderWidth: 1
    borderColor: tamamlandi ? Qt.rgba(0.298, 0.686, 0.314, 0.4) : theme.divider.color

    leading: Component {
        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: kart.icerikVar ? Qt.rgba(kart.tipRenk.r, kart.tipRenk.g, kart.tipRenk.b, 0.12)
                                  : Qt.rgba(kart.ikincil.r, kart.ikincil.g, kart.ikincil.b, 0.08)
            IconGlyph {
                anchors.centerIn: parent
                name: kart.icerikVar ? kart.tipIkon : "hourglass_empty"
                size: 22
                color: kart.icerikVar ? kart.tipMurekkep : kart.ikincil
            }
        }
    }
    body: Component {
        ColumnLayout {
            spacing: 2
            Label {
                objectName: "konuKategoriEtiketi"
                visible: (kart.konu.kategoriEtiketi || "").length > 0
                Layout.maximumWidth: parent.width
                text: kart.konu.kategoriEtiketi || ""
                elide: Text.ElideRight
                leftPadding: 6
                rightPadding: 6
                topPadding: 1
                bottomPadding: 1
                font.pixelSize: kart.theme.textTheme.labelSmall.size
                font.weight: Font.DemiBold
                color: kart.tipMurekkep
                background: Rectangle {
                    radius: 6
                    color: Qt.rgba(kart.tipRenk.r, kart.tipRenk.g, kart.tipRenk.b, 0.10)
                    border.width: 1
                    border.color: Qt.rgba(kart.tipRenk.r, kart.tipRenk.g, kart.tipRenk.b, 0.30)
                }
            }
            Label {
                objectName: "konuBaslik"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: SharedViewRules.mixedLine(kart.title, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: kart.theme.textTheme.titleSmall.size
                font.weight: Font.DemiBold
                color: kart.icerikVar ? kart.theme.scheme.onSurface : kart.ikincil
            }
            Label {
                visible: kart.subtitle.length > 0
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: SharedViewRules.mixedLine(kart.subtitle, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: kart.theme.textTheme.bodySmall.size
                color: kart.ikincil
            }
        }
    }
    trailing: Component {
        RowLayout {
            spacing: 4
            visible: kart.icerikVar
            IconGlyph { objectName: "konuFavoriIsareti"; visible: kart.favori; name: "star"; size: 20; color: kart.theme.textTone("#FFC107") }
            IconGlyph { objectName: "konuTamamIsareti"; visible: kart.tamamlandi; name: "check_circle"; size: 20; color: kart.theme.textTone("#4CAF50") }
            IconGlyph {
                name: "chevron_right"
                flipInRtl: true
                size: 20
                color: kart.ikincil
            }
        }
    }
}
