import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Quillavar

// The body of an exercise bottom sheet: top corners rounded (radius 20), at most a share
// of the window's height, its content scrolling when taller. Children go into one column.
Item {
    id: sheet

    /** The popup request, given by the popup host; close() ends the sheet. */
    property var request: null
    /**
     * Closed, the sheet is kept and shown again for the next request of the same file with the
     * same property names (the popup frame calls putAway() when it closes, and gives it the new
     * values and calls prepareAgain() before it opens again), instead of being made anew: for
     * sheets that are shown after every answer.
     */
    property bool reusable: false
    /** The sheet is about to be shown again, with a new request's values. */
    signal shownAgain()
    /** The sheet closed and waits, hidden, to be shown again: what runs in it stops. */
    signal keptAway()
    /** The sheet draws its own surface. */
    readonly property bool ownBackground: true
    /** The largest share of the window's height the sheet takes. */
    property real maxHeightFraction: 0.85
    /** A share of the window's height the sheet opens at whatever its content; 0: its content's height. */
    property real fixedHeightFraction: 0
    /** With fixedHeightFraction: the share up to which the sheet can be pulled by its top;
     *  0: not above its opening height. */
    property real pullUpFraction: 0
    /** With fixedHeightFraction: the share down to which it can be pulled and stay; 0: not below
     *  its opening height (pulled well below its lowest height it closes). */
    property real pullDownFraction: 0
    /** Let go, the sheet rests at the nearer of its opening and its top height; false: where it
     *  was let go. */
    property bool snapsBack: true
    /** The height the sheet was dragged to; 0 while it stands at its opening height. */
    property real pulledHeight: 0
    property real horizontalPadding: 20
    property real topPadding: 12
    property real bottomPadding: 24
    property real spacing: 12
    /** Shown above the scrolling content, outside it. */
    property Component header: null
    default property alias content: column.data
    readonly property alias contentWidth: column.width
    readonly property var theme: ThemeScope.theme
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800

    implicitWidth: 480
    implicitHeight: fixedHeightFraction > 0
                    ? (pulledHeight > 0 ? pulledHeight : windowHeight * fixedHeightFraction)
                    : Math.min(headerLoader.height + column.implicitHeight + topPadding + bottomPadding,
                               windowHeight * maxHeightFraction)

    function close() {
        if (request)
            request.close()
    }

    /** Back to the opening height and the top of the content, before it is shown again. */
    function prepareAgain() {
        pulledHeight = 0
        flick.contentY = 0
        shownAgain()
    }

    function putAway() {
        keptAway()
    }

    // The surface: the rounded top as a strip of its own and the body below it as a plain opaque
    // rectangle, which the software renderer knows to hide what lies under it (the page and the
    // dim are not drawn there).
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.min(40, parent.height)
        radius: 20
        color: sheet.theme.scheme.surfaceContainerLow
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Math.min(20, parent.height)
        color: sheet.theme.scheme.surfaceContainerLow
    }

    SheetSurukleme {
        id: dragRule
        acilis: sheet.fixedHeightFraction
        enAz: sheet.pullDownFraction
        enCok: sheet.pullUpFraction
        yapisir: sheet.snapsBack
    }

    // The pull zone along the top edge (where the grab handle sits): dragging it resizes the sheet.
    MouseArea {
        id: pullZone
        objectName: "sheetPullZone"
        enabled: dragRule.etkin
        z: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 28
        cursorShape: enabled ? Qt.SizeVerCursor : Qt.ArrowCursor
        preventStealing: true
        property real startY: 0
        property real lastY: 0
        property real startHeight: 0
        onPressed: (mouse) => {
            startY = mapToGlobal(mouse.x, mouse.y).y
            lastY = startY
            startHeight = sheet.height
        }
        // The sheet moving under a still pointer reports a move too: only the pointer's own
        // moves resize it.
        onPositionChanged: (mouse) => {
            const y = mapToGlobal(mouse.x, mouse.y).y
            if (Math.abs(y - lastY) < 1)
                return
            lastY = y
            sheet.pulledHeight = dragRule.surukle(startHeight, startY - y, sheet.windowHeight)
        }
        onReleased: {
            const rest = dragRule.birak(sheet.pulledHeight, sheet.windowHeight)
            sheet.pulledHeight = rest.yukseklik
            if (rest.kapat)
                sheet.close()
        }
        onCanceled: sheet.pulledHeight = 0
    }

    Loader {
        id: headerLoader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: sheet.topPadding
        anchors.leftMargin: sheet.horizontalPadding
        anchors.rightMargin: sheet.horizontalPadding
        sourceComponent: sheet.header
        height: item ? item.implicitHeight : 0
    }

    Flickable {
        id: flick
        objectName: "sheetFlick"
        anchors.fill: parent
        anchors.topMargin: sheet.topPadding + headerLoader.height
        contentWidth: width
        contentHeight: column.implicitHeight + sheet.bottomPadding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        ColumnLayout {
            id: column
            x: sheet.horizontalPadding
            width: flick.width - 2 * sheet.horizontalPadding
            spacing: sheet.spacing
        }
    }
}
