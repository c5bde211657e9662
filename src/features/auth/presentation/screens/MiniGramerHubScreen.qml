import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Every grammar drill on one page: a grid of cards that open a drill on one verb, tense or
// degree, and the vocabulary exercise's modal-verb sentences.
RoutePage {
    id: page
    objectName: "miniGramerHub"

    MiniGramerHubController { id: ctrl }

    header: ExerciseAppBar {
        title: L10n.t ? L10n.t.cardMgHub : "Mini Gramer"
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: grid.implicitHeight + 16 + 24
        ScrollBar.vertical: ScrollBar {}

        HomepageSectionGrid {
            id: grid
            objectName: "miniGramerGrid"
            readonly property real available: Math.min(flick.width, 1200)
            x: (flick.width - available) / 2 + 16
            y: 16
            width: available - 32
            columns: ctrl.sutunSayisi(available)
            cards: ctrl.kartlar
            opened: function (index) { ctrl.kartAc(index) }
        }
    }
}
