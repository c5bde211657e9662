import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The administrator's read-only view of the article selection: progress, filter, criterion,
// tries and the reason of the current noun. Fixed Turkish texts.
SheetSurface {
    id: sheet
    objectName: "artikelAdminSheet"
    property ArtikelCalismaProvider provider: null
    readonly property var p: provider
    readonly property var k: p ? p.mevcutKelime : null
    maxHeightFraction: 0.9
    spacing: 8

    Timer { interval: 0; running: true; onTriggered: if (sheet.p) sheet.p.yenileGenelIlerlemeIste() }

    function sayi(v) { const n = Number(v); return isNaN(n) ? 0 : n }
    component Mono: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.family: "monospace"
        font.pixelSize: 12
        color: sheet.theme.scheme.onSurface
    }
    component Kart: Rectangle {
        property string baslik
        property string deger
        Layout.fillWidth: true
        implicitHeight: kartCol.implicitHeight + 16
        radius: 10
        color: sheet.theme.scheme.surfaceContainerHigh
        ColumnLayout {
            id: kartCol
            anchors.centerIn: parent
            Label { Layout.alignment: Qt.AlignHCenter; text: parent.parent.baslik; font.pixelSize: 11; color: sheet.theme.scheme.onSurfaceVariant }
            Label { Layout.alignment: Qt.AlignHCenter; text: sheet.p && sheet.p.genelYukleniyor ? "…" : parent.parent.deger; font.bold: true; color: sheet.theme.scheme.onSurface }
        }
    }

    SheetGrabber { barWidth: 40; color: sheet.theme.scheme.outlineVariant; opacity: 1 }
    RowLayout {
        Layout.fillWidth: true
        IconGlyph { name: "bug_report"; size: 22; color: sheet.theme.accent }
        Label { Layout.fillWidth: true; text: "Artikel Soru Akışı (Admin)"; font.bold: true; color: sheet.theme.scheme.onSurface }
        ToolButton {
            objectName: "artikelAdminYenile"
            visible: sheet.p ? !sheet.p.genelYukleniyor : false
            text: "⟳"
            ToolTip.visible: hovered
            ToolTip.text: "Verileri yenile"
            onClicked: sheet.p.yenileGenelIlerlemeIste()
        }
    }
    Label { text: "Salt-okunur. Kriter-bazlı RPC + tekrar önleme akışı."; font.pixelSize: 11; color: sheet.theme.scheme.onSurfaceVariant }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Kart { baslik: "Yanıtlanan"; deger: sheet.p ? sheet.p.cevaplananSayisi + "/" + sheet.p.havuzToplam : "" }
        Kart {
            baslik: "İlerleme"
            deger: "%" + (sheet.p && sheet.p.havuzToplam >= 1
                          ? Math.max(0, Math.min(100, sheet.p.cevaplananSayisi / sheet.p.havuzToplam * 100)).toFixed(0) : 0)
        }
        Kart { baslik: "Kriter Başarı"; deger: "%" + Math.round((sheet.p ? sheet.p.kriterBasari : 0) * 100) }
    }
    Label { text: "FİLTRE"; font.pixelSize: 11; font.bold: true; color: sheet.theme.accent }
    Mono {
        text: "Tür: NOUN (artikel sadece isim) | Seviyeler: "
              + (sheet.p && sheet.p.seciliSeviyeler.length > 0 ? sheet.p.seciliSeviyeler.join(", ") : "—")
    }
    Label { text: "1 · Kriter seç + RPC çağır (her soru) · yenikelimegetir_artikel"; font.bold: true; color: sheet.theme.scheme.onSurface }
    Mono { text: "KRİTER: rastgele seç (sabit oranlar %15/%35/%30/%20) → " + (sheet.p && sheet.p.sonKriter !== "" ? sheet.p.sonKriter : "—") }
    Mono { text: "GİDEN:  seviye=[" + (sheet.p ? sheet.p.seciliSeviyeler.join(",") : "") + "], tür=NOUN, kriter=" + (sheet.p && sheet.p.sonKriter !== "" ? sheet.p.sonKriter : "-") }
    Mono {
        text: "DENEME: tekrar önleme için max " + 3 + " RPC çağrısı (son sorulan " + (sheet.p ? sheet.p.sonSorulanSayisi : 0)
              + "/" + 15 + " kelimeyi atla). Bu soruda " + (sheet.p ? sheet.p.sonDenemeSayisi : 0) + " deneme yapıldı."
    }
    Mono {
        text: "GELEN:  bilme_orani=" + (sheet.p ? sheet.p.sonBilmeOraniDebug : 0).toFixed(2) + ", havuz_toplam="
              + (sheet.p ? sheet.p.sonHavuzToplamDebug : 0)
              + ", uygulanan=" + (sheet.p && sheet.p.sonUygulananKriterDebug !== "" ? sheet.p.sonUygulananKriterDebug : "-")
    }
    Rectangle {
        visible: sheet.k !== null && sheet.k !== undefined
        Layout.fillWidth: true
        implicitHeight: wordCol.implicitHeight + 16
        radius: 10
        color: sheet.theme.scheme.surfaceContainerHigh
        ColumnLayout {
            id: wordCol
            anchors.fill: parent
            anchors.margins: 8
            Label { text: sheet.k ? (sheet.k.KelimeArtikel || "") + " " + (sheet.k.AlmancaKelime || "") : ""; font.bold: true; color: sheet.theme.scheme.onSurface }
            Mono {
                text: sheet.k ? "id=" + sheet.k.id + " | soru_art_toplam=" + (sheet.k.soru_art_toplam || 0)
                                + " | soru_art_ort=" + sheet.sayi(sheet.k.soru_art_ort).toFixed(2) : ""
            }
        }
    }
    Label { text: "2 · Seçim nedeni belirle · uygulanan_kriter → ddSecimNedeni"; font.bold: true; color: sheet.theme.scheme.onSurface }
    Mono { text: "RPC dönen uygulanan_kriter değerine göre neden belirlenir:" }
    Mono { text: "  yeni → YENİ | zayif → ODAKLAN | gelisim → GELİŞİM | guclendirme → GÜÇLENDİRME" }
    Mono { text: "  rastgele (fallback) → kelimenin gerçek statsına göre." }
    Mono { text: "SEBEP:  " + (sheet.p ? sheet.p.secimNedeni : "") }
}
