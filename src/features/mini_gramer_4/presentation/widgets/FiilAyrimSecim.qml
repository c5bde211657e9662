import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The conjugation drill's separability chooser: a title, an explanation and three cards
// (inseparable, separable, mixed); a tap on a card chooses its class.
ScrollView {
    id: secim
    objectName: "fiilAyrimSecim"

    signal secildi(string ayrim)

    readonly property var theme: ThemeScope.theme
    contentWidth: availableWidth

    ColumnLayout {
        x: 20
        width: secim.availableWidth - 40
        spacing: 12
        Item { implicitHeight: 8 }
        Label {
            Layout.fillWidth: true
            text: L10n.t ? L10n.t.mgAyrimSecBaslik : "Fiil Türünü Seç"
            wrapMode: Text.Wrap
            font.pixelSize: secim.theme.textTheme.headlineSmall.size
            font.weight: Font.ExtraBold
            color: secim.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            text: L10n.t ? L10n.t.mgAyrimSecAciklama
                         : "Almanca fiiller iki gruba ayrılır: ayrılamayanlar önek almaz, ayrılabilirlerin öneki çekimde cümlenin sonuna gider. Hangisiyle çalışmak istersin?"
            wrapMode: Text.Wrap
            color: secim.theme.scheme.onSurfaceVariant
        }
        // The model holds the classes only: a change of language or theme re-reads the texts of
        // the same cards instead of building new ones.
        Repeater {
            model: ["untrennbar", "trennbar", "karisik"]
            delegate: ItemDelegate {
                id: kart
                required property string modelData
                readonly property string baslik: modelData === "untrennbar"
                    ? (L10n.t ? L10n.t.mgAyrimUntrennbar : "Ayrılamayan Fiiller")
                    : modelData === "trennbar" ? (L10n.t ? L10n.t.mgAyrimTrennbar : "Ayrılabilir Fiiller")
                    : (L10n.t ? L10n.t.mgAyrimKarisik : "Karışık")
                readonly property string aciklama: modelData === "untrennbar"
                    ? (L10n.t ? L10n.t.mgAyrimUntrennbarDesc : "Fiilin tüm parçaları birlikte kalır")
                    : modelData === "trennbar" ? (L10n.t ? L10n.t.mgAyrimTrennbarDesc : "Önek çekimde cümlenin sonuna gider")
                    : (L10n.t ? L10n.t.mgAyrimKarisikDesc : "İki tür birlikte — pekiştirme için")
                readonly property string ornek: modelData === "untrennbar" ? "verstehen → Ich verstehe dich."
                    : modelData === "trennbar" ? "anrufen → Ich rufe an." : "verstehen · anrufen · machen ..."
                readonly property color renk: modelData === "untrennbar" ? secim.theme.scheme.primary
                    : modelData === "trennbar" ? secim.theme.scheme.tertiary : secim.theme.scheme.secondary
                objectName: "fiilAyrim_" + modelData
                Layout.fillWidth: true
                onClicked: secim.secildi(modelData)
                padding: 16
                contentItem: ColumnLayout {
                    spacing: 6
                    RowLayout {
                        spacing: 10
                        Rectangle {
                            implicitWidth: 10
                            implicitHeight: 10
                            radius: 5
                            color: kart.renk
                        }
                        Label {
                            Layout.fillWidth: true
                            text: kart.baslik
                            font.bold: true
                            wrapMode: Text.Wrap
                            color: secim.theme.scheme.onSurface
                        }
                        IconGlyph {
                            name: "chevron_right"
                            size: 20
                            flipInRtl: true
                            color: secim.theme.scheme.onSurfaceVariant
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: kart.aciklama
                        wrapMode: Text.Wrap
                        color: secim.theme.scheme.onSurfaceVariant
                    }
                    Label {
                        Layout.fillWidth: true
                        text: kart.ornek
                        font.italic: true
                        font.weight: Font.DemiBold
                        color: secim.theme.textTone(kart.renk)
                        LayoutMirroring.enabled: false
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                background: Rectangle {
                    radius: 16
                    color: kart.down ? secim.theme.scheme.surfaceContainerHigh : secim.theme.scheme.surface
                    border.width: 1
                    border.color: secim.theme.scheme.outlineVariant
                }
            }
        }
        Item { implicitHeight: 12 }
    }
}
