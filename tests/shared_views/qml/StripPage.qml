import QtQuick
import Quillavar

// One session strip over the figures the test sets.
Item {
    id: page
    objectName: "stripPage"
    property var routeEntry
    property var veri: ({ mode: "serbest", questionNo: 1, correctCount: 0, wrongCount: 0 })
    SessionStrip {
        width: 600
        stripData: SessionStripModel.fromMap(page.veri)
    }
}
