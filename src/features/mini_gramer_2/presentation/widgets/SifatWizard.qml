import QtQuick
import QtQuick.Layouts
import Quillavar

// The adjective drill's set-up wizard: declension types, cases, summary, then start, on the
// declension drills' shared wizard. The choice and the step rules are the controller's; the view
// lists the types the drill may offer.
MgWizard {
    id: wizard
    objectName: "sifatWizard"

    /** The types the drill offers: {ad, baslik, grup}. */
    property var tipKartlari: []
    /** The start: the chosen type names and case names (empty: all cases). */
    signal basla(var tipler, var haller)

    ad: "sifat"
    icon: "spellcheck"
    title: t ? t.mgSifatBaslik : "Mini Gramer · Adjektive"
    secimEtiketi: t ? t.mgTipSec : "Çekim tipi"
    secimBasligi: t ? t.mgTipSec : "Çekim tipi seç"
    secimOzetAdi: "sifatOzetTipler"
    wizard: wc

    SifatWizardController {
        id: wc
        onBasla: function(tipler, haller) { wizard.basla(tipler, haller) }
    }

    secimKartlari: ColumnLayout {
        spacing: 12
        Repeater {
            model: wizard.tipKartlari
            delegate: MgSecimKarti {
                required property var modelData
                objectName: "sifatTip_" + modelData.ad
                baslik: modelData.baslik
                alt: modelData.grup + " · " + (wizard.t ? wizard.t.mgNhucre(16) : "16 hücre")
                secili: wc.seciliTipler.indexOf(modelData.ad) >= 0
                onClicked: wc.tipDegistir(modelData.ad)
            }
        }
    }
}
