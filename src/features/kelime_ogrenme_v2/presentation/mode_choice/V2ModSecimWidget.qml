import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The vocabulary exercise's choice between free study and the guided learning path.
Item {
    id: root
    objectName: "v2ModSecimWidget"
    property KelimeOgrenmeV2Provider provider: null
    signal secildi(bool rehberli)

    V2ModSecimState {
        id: st
        provider: root.provider
        onSecildi: (rehberli) => root.secildi(rehberli)
    }

    ModSecimScaffold {
        anchors.fill: parent
        selected: root.provider ? root.provider.calismaModu : "serbest"
        heroIcon: "tune"
        title: L10n.t ? L10n.t.workModeTitle : "Çalışma Modu Seçin"
        subtitle: L10n.t ? L10n.t.workModeSubtitle : "Bu oturumda nasıl çalışmak istersiniz?"
        freeCard: ModSecimModel.kart("explore", L10n.t ? L10n.t.workModeFree : "Serbest Çalışma",
                                     L10n.t ? L10n.t.workModeFreeDesc : "Seviyene uygun cümle türleri önerilir, dilediğini değiştirebilirsin.",
                                     L10n.t ? L10n.t.workModeBadgeA : "Serbest")
        guidedCard: ModSecimModel.kart("school", L10n.t ? L10n.t.workModePath : "Öğrenme Yolu",
                                       L10n.t ? L10n.t.workModePathDesc : "Sistem rehberlik eder: A1'den başlar, ilerledikçe yeni türler ve zamanlar kademeli açılır. Hiçbir şey seçmezsin.",
                                       L10n.t ? L10n.t.workModeBadgeC : "Rehberli")
        continueLabel: L10n.t ? L10n.t.modContinue : "Continue"
        previewDelegate: V2ModOnizleme {}
        onModeTapped: (mode) => { if (root.provider) root.provider.setCalismaModuAdi(mode) }
        onContinueClicked: st.devam()
    }
}
