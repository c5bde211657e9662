import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Quillavar

// The seven category cards: two rows on a wide window, a column of pairs on a narrow one.
Column {
    id: grid
    property var kategoriler: []
    /** The home screen's entrance, 0..1. */
    property real enter: 1
    /** A category card was tapped: its id, its place in the window and the card itself. */
    signal kategoriSecildi(string id, rect kaynak, Item kart)

    /** The whole window's width decides, not the room given to the grid. */
    readonly property bool genis: Window.width > 900
    readonly property real kelimeAnim: genis ? 1 : Math.min(1, Math.max(0, (enter - 0.1) / 0.3))
    readonly property Item ilkKart: kelimeKart

    function bul(id) {
        for (let i = 0; i < kategoriler.length; ++i)
            if (kategoriler[i].id === id)
                return kategoriler[i]
        return ({})
    }

    spacing: 10

    // A card's width is its share of the row, 10 px between neighbours.
    component Kart: KategoriKarti {
        id: kart
        property real pay: 1
        property real toplamPay: 1
        property int adet: 1
        width: (grid.width - 10 * (adet - 1)) * pay / toplamPay
        onClicked: grid.kategoriSecildi(kategori.id, kart.mapToItem(null, 0, 0, kart.width, kart.height), kart)
    }

    Row {
        spacing: 10
        Kart {
            id: kelimeKart
            kategori: grid.bul("kelime")
            tamGenislik: true
            anim: 1 - Math.pow(1 - grid.kelimeAnim, 3)
            height: 136
            pay: grid.genis ? 2 : 1
            toplamPay: grid.genis ? 4 : 1
            adet: grid.genis ? 3 : 1
        }
        Repeater {
            model: grid.genis ? ["lesen", "horen"] : []
            Kart {
                required property string modelData
                kategori: grid.bul(modelData)
                height: 136
                toplamPay: 4
                adet: 3
            }
        }
    }
    Repeater {
        model: grid.genis ? [["ogren", "entegrasyon", "oyun", "ayarlar"]]
                          : [["lesen", "horen"], ["ogren", "entegrasyon"], ["oyun", "ayarlar"]]
        Row {
            id: satir
            required property var modelData
            spacing: 10
            Repeater {
                model: satir.modelData
                Kart {
                    required property string modelData
                    kategori: grid.bul(modelData)
                    height: 132
                    toplamPay: satir.modelData.length
                    adet: satir.modelData.length
                }
            }
        }
    }
}
