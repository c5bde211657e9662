import QtQuick
import QtQuick.Window
import Quillavar

// An element that flies into its place on a page that opens: it leaves its place on the page
// below (`kaynak`, window coordinates) and lands on `hedef`, over the whole window, for as long as
// the page's push runs. The page draws the flying element (the children of this item, sized to
// it) and hides its landing place while `ucuyor`. Started by `basla()`; no place to leave from, no
// flight.
Item {
    id: ucus
    property rect kaynak
    property Item hedef: null
    property Item sayfa: null
    property real kaynakYaricap: 0
    property real hedefYaricap: 0
    /** The corner radius of the flying element now. */
    readonly property real yaricap: yol.yaricap
    readonly property bool ucuyor: yol.ucuyor
    readonly property alias yol: yol
    default property alias icerik: ucan.data

    function basla() {
        if (yol.basla())
            animasyon.restart()
    }

    GecisUcusuYolu {
        id: yol
        objectName: "gecisUcusuYolu"
        kaynak: ucus.kaynak
        hedef: ucus.hedef
        sayfa: ucus.sayfa
        kaynakYaricap: ucus.kaynakYaricap
        hedefYaricap: ucus.hedefYaricap
    }

    // The route stack's push: 400 ms, easing out.
    NumberAnimation {
        id: animasyon
        target: yol
        property: "ilerleme"
        from: 0
        to: 1
        duration: 400
        easing.type: Easing.OutCubic
        onFinished: yol.bitir()
    }

    Item {
        id: ucan
        objectName: "gecisUcusu"
        parent: ucus.Window.contentItem
        visible: yol.ucuyor
        z: 800
        x: yol.anlik.x
        y: yol.anlik.y
        width: yol.anlik.width
        height: yol.anlik.height
        // Drawn over the window, outside the page: it takes the reading direction itself, so
        // that in Arabic it reads as the card it leaves and the header it lands on.
        LayoutMirroring.enabled: App.locale.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    Component.onDestruction: animasyon.stop()
}
