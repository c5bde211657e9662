import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The navigable card: tappable, disabled, and with its own accent.
ColumnLayout {
    objectName: "navigableCardDemo"
    DemoSection {
        label: L10n.t ? L10n.t.galleryCardInteractive : "Etkileşimli (onTap)"
        NavigableCard {
            objectName: "demoCardInteractive"
            width: parent.width
            title: L10n.t ? L10n.t.galleryCardTitleSample : "Almanca çalışması"
            subtitle: L10n.t ? L10n.t.galleryCardSubtitleSample : "Tıkla ve snackbar gör"
            iconName: "school"
            tapAction: function() { SnackBarHelper.info(L10n.t ? L10n.t.galleryCardTapped : "Karta dokunuldu") }
        }
    }
    DemoSection {
        label: L10n.t ? L10n.t.galleryCardDisabled : "Devre dışı (onTap: null)"
        NavigableCard {
            width: parent.width
            title: "Kilitli içerik"
            subtitle: "Tıklanamaz kart görsel olarak soluktur"
            iconName: "lock"
        }
    }
    DemoSection {
        label: L10n.t ? L10n.t.galleryCardCustomLeading : "Özel leading + renk"
        NavigableCard {
            width: parent.width
            title: L10n.t ? L10n.t.galleryCardCustomTitle : "Tamamlandı"
            subtitle: L10n.t ? L10n.t.galleryCardCustomSubtitle : "Yeşil ikonlu varyant"
            iconName: "check_circle"
            iconColor: ThemeScope.theme.semantic.success
            tapAction: function() { SnackBarHelper.success(L10n.t ? L10n.t.galleryCardTapped : "Karta dokunuldu") }
        }
    }
}
