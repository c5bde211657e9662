import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Administrators only (the screen offers it): how a new question is fetched, with the live
// values of the word choice. Fixed Turkish texts.
SheetSurface {
    id: sheet
    objectName: "v2AdminDebugSheet"

    property KelimeOgrenmeV2Provider provider: null
    horizontalPadding: 24
    topPadding: 24
    maxHeightFraction: 0.9

    V2AdminDebugState { id: st; provider: sheet.provider }
    Component.onCompleted: Qt.callLater(st.yenile)

    function tone(name) {
        const s = sheet.theme.semantic
        return name === "success" ? s.success : name === "warning" ? s.warning : name === "error" ? s.error
             : name === "purple" ? s.purple : s.info
    }

    component StepHeader: RowLayout {
        property int number: 1
        property string title: ""
        property string tag: ""
        Layout.fillWidth: true
        spacing: 8
        Rectangle {
            implicitWidth: 24; implicitHeight: 24; radius: 12
            color: sheet.theme.scheme.primary
            Label { anchors.centerIn: parent; text: parent.parent.number; color: sheet.theme.scheme.onPrimary; font.weight: Font.Bold }
        }
        Label {
            Layout.fillWidth: true
            text: parent.title
            wrapMode: Text.Wrap
            font.pixelSize: sheet.theme.textTheme.titleMedium.size
            font.weight: Font.Bold
            color: sheet.theme.scheme.onSurface
        }
        Rectangle {
            radius: 4
            color: "transparent"
            border.width: 1
            border.color: sheet.theme.scheme.outlineVariant
            implicitWidth: tagLabel.implicitWidth + 8
            implicitHeight: tagLabel.implicitHeight + 4
            Label { id: tagLabel; anchors.centerIn: parent; text: parent.parent.tag; font.family: "monospace"; font.pixelSize: 10; color: sheet.theme.scheme.onSurfaceVariant }
        }
    }
    component StepBox: Rectangle {
        property var lines: []
        Layout.fillWidth: true
        radius: 8
        color: sheet.theme.scheme.surfaceContainerHigh
        implicitHeight: boxColumn.implicitHeight + 16
        ColumnLayout {
            id: boxColumn
            anchors.fill: parent
            anchors.margins: 8
            spacing: 2
            Repeater {
                model: parent.parent.lines
                Label {
                    required property string modelData
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: modelData
                    font.family: "monospace"
                    font.pixelSize: 11
                    color: sheet.theme.scheme.onSurface
                }
            }
        }
    }

    SheetGrabber { Layout.alignment: Qt.AlignHCenter }
    RowLayout {
        Layout.fillWidth: true
        IconGlyph { name: "bug_report"; size: 24; color: sheet.theme.accent }
        Label {
            Layout.fillWidth: true
            text: "Yeni Soru Getir Akışı (Admin)"
            wrapMode: Text.Wrap
            font.pixelSize: sheet.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: sheet.theme.scheme.onSurface
        }
        ToolButton {
            objectName: "v2AdminRefresh"
            visible: !st.yukleniyor
            ToolTip.visible: hovered
            ToolTip.text: "Verileri yenile"
            contentItem: IconGlyph { name: "refresh"; size: 22; color: sheet.theme.accent }
            onClicked: st.yenile()
        }
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "Salt-okunur. Adım 1-2 canlı veri, Adım 3-6 açıklama."
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: st.ozetKartlari
            V2SummaryCard {
                required property var modelData
                Layout.preferredWidth: 1
                label: modelData.label
                value: modelData.value
                caption: modelData.caption
                tone: sheet.tone(modelData.color)
                iconName: modelData.icon
            }
        }
    }
    StepBox {
        objectName: "v2AdminFilter"
        lines: ["Aktif filtre (hesaplama bu filtre için):", st.filtreTurler, st.filtreSeviyeler, st.filtreGoethe]
    }
    StepHeader { number: 1; title: "Kriter seç + RPC çağır (her soru)"; tag: "kelimeogrenme_kelime_secim" }
    StepBox { objectName: "v2AdminStep1"; lines: st.adim1Satirlari }
    Label {
        visible: st.kelimeSatirlari.length === 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "RPC henüz çağrılmadı (yeni soru bekleniyor) veya havuz boş."
        font.pixelSize: 12
        color: sheet.theme.scheme.onSurfaceVariant
    }
    Repeater {
        model: st.kelimeSatirlari
        Rectangle {
            required property var modelData
            Layout.fillWidth: true
            radius: 8
            color: modelData.yakinda ? sheet.theme.scheme.surfaceContainerHighest : sheet.theme.scheme.surfaceContainerLow
            border.width: modelData.yakinda ? 1 : 0
            border.color: sheet.theme.scheme.primary
            implicitHeight: wordColumn.implicitHeight + 12
            RowLayout {
                id: wordColumn
                anchors.fill: parent
                anchors.margins: 6
                Label {
                    text: parent.parent.modelData.yakinda ? "✓" : "○"
                    font.weight: parent.parent.modelData.yakinda ? Font.Bold : Font.Normal
                    color: parent.parent.modelData.yakinda ? sheet.theme.accent : sheet.theme.scheme.onSurfaceVariant
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Label {
                        text: parent.parent.parent.modelData.baslik
                        font.weight: Font.Bold
                        font.strikeout: parent.parent.parent.modelData.yakinda
                        color: parent.parent.parent.modelData.yakinda ? sheet.theme.scheme.onSurfaceVariant : sheet.theme.scheme.onSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: parent.parent.parent.modelData.ayrinti
                        font.family: "monospace"
                        font.pixelSize: 10
                        color: sheet.theme.scheme.onSurfaceVariant
                    }
                }
            }
        }
    }
    StepHeader { number: 2; title: "Seçim nedeni belirle"; tag: "uygulanan_kriter → ddSecimNedeni" }
    StepBox {
        lines: ["RPC dönen uygulanan_kriter değerine göre neden belirlenir:",
                "  yeni → YENİ | zayif → ODAKLAN | gelisim → GELİŞİM | guclendirme → GÜÇLENDİRME",
                "  rastgele (fallback) → kelimenin gerçek stats'ına göre: soru_toplam=0→YENİ, soru_ort<bilme→ODAKLAN, yüksek+az sorulmuş→GELİŞİM, yüksek+çok→GÜÇLENDİRME",
                st.tekrarSatiri]
    }
    Rectangle {
        objectName: "v2AdminReason"
        readonly property color c: sheet.tone(st.nedenRengi)
        Layout.fillWidth: true
        radius: 10
        color: Qt.rgba(c.r, c.g, c.b, 0.1)
        border.width: 1
        border.color: c
        implicitHeight: reasonColumn.implicitHeight + 16
        ColumnLayout {
            id: reasonColumn
            anchors.fill: parent
            anchors.margins: 8
            Rectangle {
                radius: 6
                color: parent.parent.c
                implicitWidth: badge.implicitWidth + 12
                implicitHeight: badge.implicitHeight + 4
                Label { id: badge; anchors.centerIn: parent; text: st.nedenRozeti; color: "white"; font.weight: Font.Bold }
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: st.nedenAciklamasi
                font.pixelSize: 12
                color: sheet.theme.scheme.onSurfaceVariant
            }
        }
    }
    StepHeader { number: 3; title: "Cümle ID'leri"; tag: "getSentenceIds()" }
    StepBox {
        lines: ["Seçilen kelimenin STALL alanındaki cümle ID'leri okunur,",
                "kullanıcının seçtiği seviyelere göre filtrelenir → List<int>.",
                "Boşsa hata gösterilir. Bu adımın canlı verisi soru ekranındadır."]
    }
    StepHeader { number: 4; title: "Cümle seç + parse"; tag: "getSentencesByIds()" }
    StepBox {
        lines: ["Cümle ID'den rastgele biri seçilir (max 3 deneme).",
                "Cümle JSON parse edilir → hedef kelime cümlede bulunur,",
                "\"Bla Bla\" ile gizlenir. VERB/ADJ ise benzeme yeri kontrolü;",
                "hatalıysa loglanır, başka cümle denenir."]
    }
    StepHeader { number: 5; title: "Çeviri çek"; tag: "getTranslations()" }
    StepBox {
        lines: ["Seçilen cümlenin çevirileri çekilir, kullanıcı diline göre.",
                "Öncelik: g26 > g4 > diğer. İlk çeviri ana, gerisi alt."]
    }
    StepHeader { number: 6; title: "Cevap şıkları"; tag: "getAnswerOptions()" }
    StepBox {
        lines: ["4 yanlış şık çekilir, doğru cevap eklenir,",
                "\"bilmiyorum\" şıkkı eklenir (çoktan seçmeli + göster açık ise),",
                "karıştırılır, alt şıklar oluşturulur (benzeme yeri ile),",
                "setState ile ekrana yansıtılır, otomatik seslendirme başlar."]
    }
}
