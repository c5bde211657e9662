import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The activity heatmap: month labels, weekday labels, one cell per day of the period coloured
// by its share of the busiest day, and the legend. A tap (or Enter on the keyboard cursor,
// moved with the arrow keys) hands the day to `tapped`.
ColumnLayout {
    id: heatmap
    property var veri: ({})
    property var baslangic: new Date(NaN)
    property var secili
    /** Called with the tapped day. */
    property var tapped: null
    readonly property var theme: App.theme.current
    readonly property color labelColor: theme.dark ? "#9E9E9E" : "#757575"
    readonly property alias model: hm

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    spacing: 0

    ActivityHeatmapModel {
        id: hm
        veri: heatmap.veri
        baslangic: heatmap.baslangic
        secili: heatmap.secili ? heatmap.secili : new Date(NaN)
        genislik: heatmap.width
        koyu: heatmap.theme.dark
        dil: L10n.languageCode
    }

    Item {
        objectName: "heatmapAylar"
        Layout.fillWidth: true
        implicitHeight: 14
        Repeater {
            model: hm.aylar
            Label {
                required property var modelData
                x: 28 + modelData.x
                text: modelData.metin
                font.pixelSize: 10
                color: heatmap.labelColor
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 0
        Item {
            // the weekday labels start at the grid's first row, however tall the row grows
            objectName: "heatmapGunler"
            Layout.alignment: Qt.AlignTop
            implicitWidth: 28
            implicitHeight: 7 * hm.adim
            Repeater {
                model: [L10n.t ? L10n.t.dayMon : "Mon", "", L10n.t ? L10n.t.dayWed : "Wed", "",
                        L10n.t ? L10n.t.dayFri : "Fri", "", L10n.t ? L10n.t.daySun : "Sun"]
                Label {
                    required property var modelData
                    required property int index
                    y: 0.3 * hm.hucre + index * hm.adim
                    height: hm.hucre
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font.pixelSize: hm.etiketBoyu
                    color: heatmap.labelColor
                }
            }
        }
        Canvas {
            id: canvas
            objectName: "heatmapIzgara"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            implicitHeight: 7 * hm.adim
            activeFocusOnTab: true
            Accessible.role: Accessible.Table
            Accessible.name: L10n.t ? L10n.t.activityCalendar : "Activity Calendar"
            /** The keyboard cursor's day. */
            property var imlec: hm.bugun()
            property bool keyboard: App.keyboard.keyboardInUse && activeFocus

            onImlecChanged: requestPaint()
            onKeyboardChanged: requestPaint()
            onWidthChanged: requestPaint()
            Connections {
                target: hm
                function onChanged() { canvas.requestPaint() }
            }

            function move(days) { imlec = hm.kaydir(imlec, days) }
            Keys.onLeftPressed: move(-7)
            Keys.onRightPressed: move(7)
            Keys.onUpPressed: move(-1)
            Keys.onDownPressed: move(1)
            Keys.onReturnPressed: if (heatmap.tapped) heatmap.tapped(imlec)
            Keys.onEnterPressed: if (heatmap.tapped) heatmap.tapped(imlec)
            Keys.onSpacePressed: if (heatmap.tapped) heatmap.tapped(imlec)

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const c = hm.hucre
                const r = hm.kose
                const cells = hm.hucreler
                for (let i = 0; i < cells.length; ++i) {
                    const cell = cells[i]
                    ctx.beginPath()
                    ctx.roundedRect(cell.x, cell.y, c, c, r, r)
                    ctx.fillStyle = cell.renk
                    ctx.fill()
                    if (cell.secili) {
                        ctx.lineWidth = 2
                        ctx.strokeStyle = "#FF9800"
                        ctx.stroke()
                    }
                }
                if (keyboard) {
                    const p = hm.konum(imlec)
                    ctx.beginPath()
                    ctx.roundedRect(p.x - 1.5, p.y - 1.5, c + 3, c + 3, r + 1, r + 1)
                    ctx.lineWidth = 1.5
                    ctx.strokeStyle = heatmap.theme.scheme.primary
                    ctx.stroke()
                }
            }

            MouseArea {
                anchors.fill: parent
                onReleased: mouse => {
                    const day = hm.dokunus(mouse.x, mouse.y)
                    if (!isNaN(day.getTime()) && heatmap.tapped)
                        heatmap.tapped(day)
                }
            }
        }
    }

    RowLayout {
        objectName: "heatmapLejant"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: 12
        spacing: 0
        Label {
            Layout.rightMargin: 4
            text: L10n.t ? L10n.t.heatmapLess : "Less"
            font.pixelSize: 11
            color: heatmap.labelColor
        }
        Repeater {
            model: hm.paletRenkleri
            Rectangle {
                required property var modelData
                Layout.margins: 1
                implicitWidth: 12
                implicitHeight: 12
                radius: 2
                color: modelData
            }
        }
        Label {
            Layout.leftMargin: 4
            text: L10n.t ? L10n.t.heatmapMore : "More"
            font.pixelSize: 11
            color: heatmap.labelColor
        }
    }
}
