import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One lesson: the markdown body in the family's colours with the note on its making; in the bar,
// read-aloud (the guide only), favourite and completion.
RoutePage {
    id: page
    objectName: "icerikScreen"
    readonly property var theme: App.theme.current

    IcerikController { id: controller }
    Component.onCompleted: {
        controller.rotaGirdisi(page.routeEntry)
        Qt.callLater(controller.acilis)
    }
    Component.onDestruction: controller.kapanis()

    header: DersAppBar {
        title: controller.baslik
        DersAksiyonu {
            objectName: "dersSesliOkuma"
            visible: controller.okumaGoster
            iconName: controller.konusuyor ? "stop_circle" : "volume_up"
            iconColor: controller.konusuyor ? App.theme.readableTone(controller.renk, page.theme.appBar.background) : page.theme.appBar.foreground
            tip: controller.konusuyor ? (L10n.t ? L10n.t.derslerSesiDurdur : "Sesi durdur")
                                      : (L10n.t ? L10n.t.derslerSesliOkuma : "Sesli okuma")
            onClicked: controller.toggleTts()
        }
        DersAksiyonu {
            objectName: "dersFavori"
            iconName: controller.favori ? "star" : "star_border"
            iconColor: controller.favori ? App.theme.readableTone("#FFC107", page.theme.appBar.background) : page.theme.appBar.foreground
            tip: controller.favori ? (L10n.t ? L10n.t.derslerFavorilerdenCikar : "Favorilerden çıkar")
                                   : (L10n.t ? L10n.t.derslerFavorilereEkle : "Favorilere ekle")
            onClicked: controller.toggleFavori()
        }
        DersAksiyonu {
            objectName: "dersTamamla"
            iconName: controller.tamamlandi ? "check_circle" : "check_circle_outline"
            iconColor: controller.tamamlandi ? App.theme.readableTone("#4CAF50", page.theme.appBar.background) : page.theme.appBar.foreground
            tip: controller.tamamlandi ? (L10n.t ? L10n.t.derslerIsaretiniKaldir : "İşareti kaldır")
                                       : (L10n.t ? L10n.t.derslerTamamlandiIsaretle : "Tamamlandı olarak işaretle")
            onClicked: controller.toggleTamamlandi()
        }
    }

    DersEmptyState {
        objectName: "dersGirisGerekli"
        anchors.fill: parent
        visible: controller.govde === "giris"
        iconName: "lock"
        accent: controller.renk
        title: L10n.t ? L10n.t.derslerGirisGerekliBaslik : "Bu içeriği görmek için giriş yapın"
        description: L10n.t ? L10n.t.derslerGirisGerekliAciklama : "Ders içerikleri yalnız giriş yapmış kullanıcılara açıktır."
        actionLabel: L10n.t ? L10n.t.derslerGirisYap : "Giriş Yap"
        actionIcon: "login"
        action: function() { controller.girisYap() }
    }
    DersLoadingState {
        anchors.fill: parent
        visible: controller.govde === "loading"
        message: L10n.t ? L10n.t.derslerIcerikYukleniyor : "İçerik yükleniyor..."
    }
    DersEmptyState {
        objectName: "dersIcerikHazirlaniyor"
        anchors.fill: parent
        visible: controller.govde === "hazirlaniyor"
        iconName: "hourglass_empty"
        accent: controller.renk
        title: L10n.t ? L10n.t.derslerIcerikHazirlaniyor : "Bu dersin içeriği henüz hazırlanıyor"
        description: L10n.t ? L10n.t.derslerIcerikHazirlaniyorAciklama
                            : "İçeriğimiz yakında eklenecek. Lütfen daha sonra tekrar ziyaret edin."
    }
    MarkdownGovde {
        anchors.fill: parent
        visible: controller.govde === "icerik"
        markdown: controller.markdown
        languageRightToLeft: controller.dilSagdanSola
        accent: controller.renk
        note: L10n.t ? L10n.t.aiGeneratedNote : "Bu içerik yapay zekâ desteğiyle üretilmiştir (AB AI Act Md. 50)."
    }
}
