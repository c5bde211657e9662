import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The search over one family's topics by title and description; a result with content opens its lesson.
RoutePage {
    id: page
    objectName: "dersAramaScreen"
    readonly property var theme: App.theme.current
    initialFocus: alan

    DersAramaController { id: controller }
    Component.onCompleted: {
        controller.rotaGirdisi(page.routeEntry)
        Qt.callLater(controller.yukle)
    }

    header: DersAppBar {
        titleItem: TextField {
            id: alan
            objectName: "dersAramaAlani"
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: 4
            leftPadding: 36
            placeholderText: L10n.t ? L10n.t.derslerAramaHint : "Konu ara..."
            placeholderTextColor: page.theme.scheme.onSurfaceVariant
            color: page.theme.appBar.foreground
            font.pixelSize: page.theme.textTheme.titleMedium.size
            inputMethodHints: Qt.ImhNoPredictiveText
            background: Item {}
            onTextChanged: controller.aramaDegisti(text)
            IconGlyph {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                name: "search"
                size: 22
                color: page.theme.scheme.onSurfaceVariant
            }
        }
        DersAksiyonu {
            objectName: "dersAramaTemizle"
            visible: controller.sorgu.length > 0
            iconName: "close"
            tip: L10n.t ? L10n.t.derslerAramaTemizle : "Temizle"
            onClicked: alan.clear()
        }
    }

    DersLoadingState {
        anchors.fill: parent
        visible: controller.govde === "loading"
        message: L10n.t ? L10n.t.derslerKonularYukleniyor : "Konular yükleniyor..."
    }
    DersEmptyState {
        objectName: "dersAramaIstem"
        anchors.fill: parent
        visible: controller.govde === "prompt"
        iconName: "search"
        accent: controller.renk
        title: L10n.t ? L10n.t.derslerAramaBaslikGir : "Aramak için yazın"
        description: L10n.t ? L10n.t.derslerAramaBaslikGirAciklama : "Başlığa veya açıklamaya göre konu arayın"
    }
    DersEmptyState {
        objectName: "dersAramaSonucYok"
        anchors.fill: parent
        visible: controller.govde === "none"
        iconName: "search_off"
        accent: controller.renk
        title: L10n.t ? L10n.t.derslerAramaSonucYok : "Sonuç bulunamadı"
        description: L10n.t ? L10n.t.derslerAramaSonucYokAciklama(controller.sorgu.trim())
                            : "'" + controller.sorgu.trim() + "' ile eşleşen konu yok"
    }
    ListView {
        id: liste
        objectName: "dersAramaSonuclari"
        anchors.fill: parent
        anchors.topMargin: 12
        visible: controller.govde === "list"
        model: controller.govde === "list" ? controller.sonuclar : []
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: KonuKart {
            required property var modelData
            width: Math.min(liste.width - 32, 720)
            x: (liste.width - width) / 2
            konu: modelData
            tipRenk: controller.renk
            tipIkon: controller.ikon
            ac: function(id) { controller.konuAc(id) }
        }
    }
}
