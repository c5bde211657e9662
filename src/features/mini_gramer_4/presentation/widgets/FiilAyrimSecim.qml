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
        Repeater {
            model: [
                { ayrim: "untrennbar", baslik: L10n.t ? L10n.t.mgAyrimUntrennbar : "Ayrılamayan Fiiller",
                  aciklama: L10n.t ? L10n.t.mgAyrimUntrennbarDesc : "Fiilin tüm parçaları birlikte kalır",
                  ornek: "verstehen → Ich verstehe dich.", renk: secim.theme.scheme.primary },
                { ayrim: "trennbar", baslik: L10n.t ? L10n.t.mgAyrimTrennbar : "Ayrılabilir Fiiller",
                  aciklama: L10n.t ? L10n.t.mgAyrimTrennbarDesc : "Önek çekimde cümlenin sonuna gider",
                  ornek: "anrufen → Ich rufe an.", renk: secim.theme.scheme.tertiary },
                { ayrim: "karisik", baslik: L10n.t ? L10n.t.mgAyrimKarisik : "Karışık",
                  aciklama: L10n.t ? L10n.t.mgAyrimKarisikDesc : "İki tür birlikte — pekiştirme için",
                  ornek: "verstehen · anrufen · machen ...", renk: secim.theme.scheme.secondary }
            ]
            delegate: ItemDelegate {
                id: kart
                required property var modelData
                objectName: "fiilAyrim_" + modelData.ayrim
                Layout.fillWidth: true
                onClicked: secim.secildi(modelData.ayrim)
                padding: 16
                contentItem: ColumnLayout {
                    spacing: 6
                    RowLayout {
                        spacing: 10
                        Rectangle {
                            implicitWidth: 10
                            implicitHeight: 10
                            radius: 5
                            color: kart.modelData.renk
                        }
                        Label {
                            Layout.fillWidth: true
                            text: kart.modelData.baslik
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
                        text: kart.modelData.aciklama
                        wrapMode: Text.Wrap
                        color: secim.theme.scheme.onSurfaceVariant
                    }
                    Label {
                        Layout.fillWidth: true
                        text: kart.modelData.ornek
                        font.italic: true
                        font.weight: Font.DemiBold
                        color: kart.modelData.renk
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
