import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The choice between guided and free work of the word-from-meaning exercise; each card shows
// what its mode covers. A tap on a card changes and stores the mode at once.
Item {
    id: root
    objectName: "anlamdanModSecim"
    required property AnlamdanKelimeProvider provider
    /** Called with true for guided work once the learner continues. */
    property var continueAction: null

    readonly property var theme: ThemeScope.theme
    function tx(key, fallback) { const v = L10n.t ? L10n.t[key] : undefined; return v ? v : fallback }

    AnlamdanModController {
        id: ctl
        provider: root.provider
        onDevam: (rehberli) => { if (typeof root.continueAction === "function") root.continueAction(rehberli) }
    }

    ModSecimScaffold {
        id: scaffold
        anchors.fill: parent
        selected: root.provider.calismaModu
        heroIcon: "translate"
        title: root.tx("workModeTitle", "Çalışma Modu Seçin")
        subtitle: root.tx("anlamdanWorkModeSubtitle", "Anlamdan kelime — bu oturumda nasıl çalışmak istersin?")
        freeCard: ModSecimModel.kart("explore", root.tx("workModeFree", "Serbest Çalışma"),
                                     root.tx("anlamdanWorkModeFreeDesc", "Seviye, kelime türü ve cevaplama modunu kendin seçersin. İstersen sadece A1 isimler, istersen yazılı cevap — kontrol sende."),
                                     root.tx("workModeBadgeA", "Serbest"))
        guidedCard: ModSecimModel.kart("school", root.tx("workModePath", "Rehberli Mod"),
                                       root.tx("anlamdanWorkModePathDesc", "A1 isimlerle başlar, her aşamada yeni türler ve seviyeler kademeli açılır. Hiçbir şey seçmezsin, sistem yol gösterir."),
                                       root.tx("workModeBadgeC", "Rehberli"))
        continueLabel: root.tx("modContinue", "Continue")
        previewDelegate: AnlamdanModOnizleme { controller: ctl }
        onModeTapped: (mode) => ctl.modSec(mode)
        onContinueClicked: ctl.devamEt()
    }
}
