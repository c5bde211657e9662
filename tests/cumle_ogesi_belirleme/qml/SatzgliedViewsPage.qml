import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A test page: the sentence-element question layout on the application's state holder, the
// result sheet after each check and the last-answers sheet on request.
RoutePage {
    id: page
    objectName: "satzgliedViewsPage"

    /** The result sheet's countdown timing. */
    property int gecikmeMs: 1700
    property int tikMs: 1000
    property int seslendirmeler: 0
    property int sonucKapanislari: 0
    property var sonucAcik: null

    SatzgliedGorunum {
        id: veri
        onKontrolEdildi: {
            const degerler = veri.sonucDegerleri()
            degerler.gecikmeMs = page.gecikmeMs
            degerler.tikMs = page.tikMs
            page.sonucAcik = App.popups.open("SatzgliedResultSheet.qml", degerler)
            page.sonucAcik.finished.connect(function() {
                page.sonucKapanislari += 1
                page.sonucAcik = null
            })
        }
    }

    function sonCevaplariGoster() {
        App.popups.open("SatzgliedAnswersSheet.qml")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: layout.implicitHeight + 32
        SatzgliedQuestionLayout {
            id: layout
            x: (parent.width - width) / 2
            y: 16
            width: Math.min(page.width - 32, 720)
            soru: veri.soru
            seciliGruplar: veri.seciliGruplar
            cevaplandi: veri.cevaplandi
            ceviri: veri.ceviri
            onSeslendir: page.seslendirmeler += 1
            onGrupDegistir: (grup) => veri.grupDegistir(grup)
            onTemizle: veri.temizle()
            onKontrol: veri.kontrol()
        }
    }
}
