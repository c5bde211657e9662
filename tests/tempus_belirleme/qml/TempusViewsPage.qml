import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A test page: the tense question layout on the application's state holder (or on a fixture
// question), the result sheet after each answer and the last-answers sheet on request.
RoutePage {
    id: page
    objectName: "tempusViewsPage"

    /** A question map shown instead of the holder's; null: the holder's. */
    property var fixtureSoru: null
    property int gecikmeMs: 1700
    property int tikMs: 1000
    property int seslendirmeler: 0
    property int sonucKapanislari: 0

    TempusGorunum {
        id: veri
        onKontrolEdildi: {
            const degerler = veri.sonucDegerleri()
            degerler.gecikmeMs = page.gecikmeMs
            degerler.tikMs = page.tikMs
            const request = App.popups.open("TempusResultSheet.qml", degerler)
            request.finished.connect(function() { page.sonucKapanislari += 1 })
        }
    }

    function sonCevaplariGoster() {
        App.popups.open("TempusAnswersSheet.qml", { provider: veri.provider })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: layout.implicitHeight + 32
        TempusQuestionLayout {
            id: layout
            x: (parent.width - width) / 2
            y: 16
            width: Math.min(page.width - 32, 640)
            soru: page.fixtureSoru ? page.fixtureSoru : veri.soru
            seciliIndex: page.fixtureSoru ? -1 : veri.seciliIndex
            cevaplandi: page.fixtureSoru ? false : veri.cevaplandi
            onSikSec: (index) => veri.sikSec(index)
            onSeslendir: page.seslendirmeler += 1
        }
    }
}
