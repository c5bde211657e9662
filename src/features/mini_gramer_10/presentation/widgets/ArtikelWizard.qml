import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The ein-words drill's set-up wizard: words (under the headings Artikel, Negativartikel and
// Possessivartikel), cases, summary, then start, on the declension drills' shared wizard. The
// choice and the step rules are the controller's; the view lists the words the drill offers.
MgWizard {
    id: wizard
    objectName: "artikelWizard"

    /** The words the drill offers: {ad, kok, anlam, anlamAnahtari, grup, hucreSayisi}. */
    property var kelimeKartlari: []
    /** The start: the chosen word names and case names (empty: all cases). */
    signal basla(var kelimeler, var haller)

    ad: "artikel"
    icon: "text_fields"
    title: t ? t.cardMg10 : "Mini Gramer · Artikelwörter"
    secimEtiketi: t ? t.mgKelimeSec : "Kelime"
    secimBasligi: t ? t.mgKelimeSec : "Kelime seç"
    secimOzetAdi: "artikelOzetKelimeler"
    wizard: wc

    ArtikelWizardController {
        id: wc
        onBasla: function(kelimeler, haller) { wizard.basla(kelimeler, haller) }
    }

    // The words by group; a heading stands even when its group offers none.
    secimKartlari: ColumnLayout {
        spacing: 12
        Repeater {
            model: wc.gruplar
            delegate: ColumnLayout {
                id: grupSutunu
                required property string modelData
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: "artikelGrup_" + grupSutunu.modelData
                    text: grupSutunu.modelData
                    font.bold: true
                    color: wizard.theme.accent
                }
                Repeater {
                    model: wizard.kelimeKartlari.filter(function(k) { return k.grup === grupSutunu.modelData })
                    delegate: MgSecimKarti {
                        required property var modelData
                        objectName: "artikelKelime_" + modelData.ad
                        baslik: modelData.kok
                        alt: MgAnlam.coz(L10n.t, modelData.anlamAnahtari, modelData.anlam) + " · " + (wizard.t ? wizard.t.mgNhucre(modelData.hucreSayisi) : modelData.hucreSayisi + " hücre")
                        secili: wc.seciliKelimeler.indexOf(modelData.ad) >= 0
                        onClicked: wc.kelimeDegistir(modelData.ad)
                    }
                }
            }
        }
    }
}
