import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The topics of one lesson category; a topic with content opens its lesson.
RoutePage {
    id: page
    objectName: "konularScreen"
    /** The family's index when the page comes from a family's route (the learning path's lesson step). */
    property int tip: 0
    readonly property var theme: App.theme.current

    KonularController { id: controller; tip: page.tip }
    Component.onCompleted: {
        controller.rotaGirdisi(page.routeEntry)
        Qt.callLater(controller.yukle)
    }

    header: DersAppBar { title: controller.baslik }

    DersLoadingState {
        anchors.fill: parent
        visible: controller.govde === "loading"
        message: L10n.t ? L10n.t.derslerKonularYukleniyor : "Konular yükleniyor..."
    }
    DersEmptyState {
        anchors.fill: parent
        visible: controller.govde === "empty"
        iconName: "inbox"
        title: L10n.t ? L10n.t.derslerKonularBos : "Henüz konu yok"
        description: L10n.t ? L10n.t.derslerKonularBosAciklama : "Bu kategori yakında konularla doldurulacak."
        retryLabel: L10n.t ? L10n.t.derslerTekrarDene : "Tekrar dene"
        retryAction: function() { controller.yukle() }
    }
    ListView {
        id: liste
        objectName: "konuListesi"
        anchors.fill: parent
        anchors.topMargin: 12
        visible: controller.govde === "list"
        model: controller.govde === "list" ? controller.konular : []
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (contentY < originY - 64) controller.yukle()
        delegate: KonuKart {
            required property var modelData
            width: Math.min(liste.width - 32, 720)
            x: (liste.width - width) / 2
            konu: modelData
            tipRenk: controller.renk
            tipIkon: controller.ikon
            ac: function(id) { controller.icerigeGit(id) }
        }
    }
}
