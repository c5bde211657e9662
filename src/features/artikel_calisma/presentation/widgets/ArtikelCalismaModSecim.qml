import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The choice between free and guided article practice. A tap on a card stores the mode at once;
// continue hands on whether guided work was chosen.
Item {
    id: root
    objectName: "artikelModSecim"
    required property ArtikelCalismaProvider provider
    /** Called with true for guided work once the learner continues. */
    property var continueAction: null

    function tx(key, fallback) { const v = L10n.t ? L10n.t[key] : undefined; return v ? v : fallback }

    ModSecimScaffold {
        anchors.fill: parent
        selected: root.provider ? root.provider.calismaModu : "serbest"
        heroIcon: "spellcheck"
        title: root.tx("workModeTitle", "Çalışma Modu Seçin")
        subtitle: root.tx("artikelWorkModeSubtitle", "İsimlerin artikelleri — bu oturumda nasıl çalışmak istersin?")
        freeCard: ModSecimModel.kart("explore", root.tx("workModeFree", "Serbest Çalışma"),
                                     root.tx("artikelWorkModeFreeDesc", "Seviyeyi kendin seçersin, isimlerin artikellerini çalışırsın. İstersen sadece A1, istersen A1-C2 tüm havuz — kontrol sende."),
                                     root.tx("workModeBadgeA", "Serbest"))
        guidedCard: ModSecimModel.kart("school", root.tx("workModePath", "Rehberli Mod"),
                                       root.tx("artikelWorkModePathDesc", "A1 isimlerle başlar, her aşamada yeni seviyeler kademeli açılır. Hiçbir şey seçmezsin, sistem yol gösterir."),
                                       root.tx("workModeBadgeC", "Rehberli"))
        continueLabel: root.tx("modContinue", "Continue")
        previewDelegate: ArtikelCalismaModOnizleme {}
        onModeTapped: (mode) => { if (root.provider) root.provider.updateCalismaModuAdi(mode) }
        onContinueClicked: {
            if (typeof root.continueAction === "function")
                root.continueAction(root.provider && root.provider.calismaModu === "rehberli")
        }
    }
}
