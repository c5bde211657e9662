import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A test page: the sentence-building session view on the application's state holder, and its
// statistics sheet on request.
RoutePage {
    id: page
    objectName: "cumleViewsPage"

    property int bitirmeler: 0
    readonly property CumleGorunum gorunum: veri

    CumleGorunum { id: veri }

    function istatistikGoster() {
        App.popups.open("CumleStatsSheet.qml", { provider: veri.provider })
    }

    CumleSoruModu {
        anchors.fill: parent
        gorunum: veri
        onOturumuBitir: page.bitirmeler += 1
    }
}
