import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quillavar

// A modal frame for one popup request: a bottom sheet or a centred dialog.
Popup {
    id: frame
    property PopupRequest request: null
    /** Closed with reusable content, the frame is kept (see kept) for the next request under this key. */
    property string reuseKey: ""
    /** Closed, the frame waits, hidden, to be shown again (showAgain) instead of being destroyed. */
    signal kept()
    // Taken from each request when it arrives, so that a kept frame keeps its size while it waits.
    property bool isSheet: request !== null && request.kind === PopupRequest.Sheet

    parent: T.Overlay.overlay
    modal: true
    focus: true
    padding: 0
    closePolicy: request && request.dismissible ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose

    width: isSheet ? Math.min(parent ? parent.width : 600, 720) : Math.min(parent ? parent.width - 48 : 400, 480)
    // Sheets may be pulled up to 95 % of the window; what they take below that is their own.
    readonly property real heightCap: isSheet ? 0.95 : 0.8
    height: Math.min(contentLoader.implicitHeight, parent ? parent.height * heightCap : 600)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (isSheet ? parent.height - height : (parent.height - height) / 2) : 0

    // The barrier under the popup, black at 54 %. It is drawn from the frame after the first one
    // that shows the popup: that frame draws only what the popup and the change before it touch,
    // so the popup (an answer's result sheet) reaches the screen without waiting for the whole
    // window to be drawn again under the barrier, which Qt Quick's software renderer does on the
    // window's thread; the barrier follows with the next frame.
    T.Overlay.modal: Rectangle {
        id: barrier
        color: Qt.rgba(0, 0, 0, 0.54)
        property bool drawn: false
        visible: drawn
        onOpacityChanged: if (opacity === 0) drawn = false
        Connections {
            target: barrier.Window.window
            function onFrameSwapped() {
                if (!barrier.drawn && barrier.opacity > 0)
                    barrier.drawn = true
            }
        }
    }

    // Content that draws its own surface (the language sheet) asks for none here.
    background: Rectangle {
        color: contentLoader.item && contentLoader.item.ownBackground ? "transparent" : frame.palette.window
        radius: 16
    }

    // Content taller than the frame (which the window caps) scrolls in it, by the wheel or a drag.
    // A sheet that scrolls itself (SheetSurface) is never taller than the frame.
    contentItem: Flickable {
        id: scroller
        objectName: "popupFrameScroller"
        clip: true
        focus: true
        contentWidth: width
        contentHeight: contentLoader.height
        interactive: contentHeight > height + 0.5
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        // The overlay lies outside the root item, so popups follow the interface's direction themselves.
        Loader {
            id: contentLoader
            width: scroller.width
            height: Math.max(scroller.height, implicitHeight)
            focus: true
            LayoutMirroring.enabled: App.locale.rightToLeft
            LayoutMirroring.childrenInherit: true
        }
    }

    Component.onCompleted: {
        isSheet = request.kind === PopupRequest.Sheet
        contentLoader.setSource(request.url, Object.assign({ request: request }, request.properties))
        open()
    }

    /** Shows the kept content again for \a next, a request of the same file and property names. */
    function showAgain(next) {
        isSheet = next.kind === PopupRequest.Sheet
        request = next
        const item = contentLoader.item
        item.request = next
        const values = next.properties
        for (const name in values)
            item[name] = values[name]
        item.prepareAgain()
        scroller.contentY = 0
        open()
    }

    // The content names the control that takes the keyboard focus when it opens; without one,
    // the first control it shows takes it (never the loader, which shows no mark).
    onOpened: {
        if (contentLoader.item && contentLoader.item.initialFocus) {
            contentLoader.item.initialFocus.forceActiveFocus()
            return
        }
        FocusHelper.settleIn(contentLoader)
    }

    onClosed: {
        if (request && !request.closed)
            request.close(null)
        const item = contentLoader.item
        if (reuseKey !== "" && item && item.reusable) {
            item.putAway()
            kept()
            return
        }
        destroy()
    }

    Connections {
        target: frame.request
        function onFinished() { if (frame.opened) frame.close() }
    }
}
