import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The categories of one lesson family, grouped under level headings, or as tiles for the guide;
// the magnifier opens the search over the family's topics.
RoutePage {
    id: page
    objectName: "kategorilerScreen"
    /** The family's index, given by the route. */
    property int tip: 0
    readonly property var theme: App.theme.current

    KategorilerController { id: controller; tip: page.tip }
    Component.onCompleted: Qt.callLater(controller.yukle)

    header: DersAppBar {
        title: controller.tipBasligi
        DersAksiyonu {
            objectName: "dersAramaAc"
            iconName: "search"
            tip: L10n.t ? L10n.t.derslerArama : "Ara"
            onClicked: controller.aramayaGit()
        }
    }

    DersLoadingState {
        anchors.fill: parent
        visible: controller.govde === "loading"
        message: L10n.t ? L10n.t.derslerKategorilerYukleniyor : "Kategoriler yükleniyor..."
    }
    DersEmptyState {
        anchors.fill: parent
        visible: controller.govde === "empty"
        iconName: "folder_off"
        title: L10n.t ? L10n.t.derslerKategorilerBos : "Henüz kategori yok"
        description: L10n.t ? L10n.t.derslerKategorilerBosAciklama : "Bu bölüm yakında içeriklerle doldurulacak."
        retryLabel: L10n.t ? L10n.t.derslerTekrarDene : "Tekrar dene"
        retryAction: function() { controller.yukle() }
    }
    Flickable {
        id: liste
        objectName: "kategoriListesi"
        anchors.fill: parent
        visible: controller.govde === "list"
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        // Pulling down past the top reloads.
        onDragEnded: if (contentY < -64) controller.yukle()

        ColumnLayout {
            id: column
            width: Math.min(liste.width - 32, 720)
            x: (liste.width - width) / 2
            y: 16
            spacing: 8

            Repeater {
                model: controller.cefrGrupla ? controller.gruplar : []
                delegate: ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        objectName: "seviyeBasligi"
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        horizontalAlignment: Text.AlignLeft
                        text: modelData.baslik
                        font.pixelSize: page.theme.textTheme.labelLarge.size
                        font.weight: Font.Bold
                        color: page.theme.accent
                    }
                    Repeater {
                        model: modelData.kategoriler
                        delegate: KategoriKart {
                            required property var modelData
                            Layout.fillWidth: true
                            kategori: modelData
                            tipRenk: controller.renk
                            tipIkon: controller.ikon
                            ac: function(index) { controller.konularaGit(index) }
                        }
                    }
                }
            }
            // The guide's tiles in rows centred under the title, the last row's too.
            OrtaliAkis {
                id: tiles
                objectName: "kategoriKutulari"
                visible: !controller.cefrGrupla
                Layout.fillWidth: true
                spacing: 12
                rightToLeft: LayoutMirroring.enabled
                readonly property int perRow: Math.max(1, Math.floor((width + spacing) / (130 + spacing)))
                readonly property real side: Math.max(130, Math.min(180, (width - (perRow - 1) * spacing) / perRow))
                Repeater {
                    model: controller.cefrGrupla ? [] : controller.kategoriler
                    delegate: EntegrasyonKategoriKart {
                        required property var modelData
                        width: tiles.side
                        height: tiles.side
                        kategori: modelData
                        tipRenk: controller.renk
                        tipIkon: controller.ikon
                        ac: function(index) { controller.konularaGit(index) }
                    }
                }
            }
        }
    }
}
