import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The base of every screen opened by a route; it carries the route's entry. When it comes
// on top it takes the keyboard focus: the first time on initialFocus, later on the control
// that had the focus when the page was covered.
Page {
    id: page
    property RouteEntry routeEntry: null
    /** The control that has the focus when the page first shows; none: the page itself. */
    property Item initialFocus: null
    property bool _focusedOnce: false
    /** False while the page still makes its content after its first picture: the focus is
     *  given once it is there. */
    property bool contentReady: true
    property bool _focusWaitsForContent: false
    // A sheet or dialog opened while the page came on top: it keeps the keyboard, and the
    // page takes it once the last one is closed.
    property bool _focusWaits: false
    /** While true, Back (the app bar's arrow, Escape, the Back key, the mouse's back button)
     *  does not close the route: backRequested() is emitted and the page decides. */
    property bool interceptsBack: false
    signal backRequested()

    Binding {
        target: page.routeEntry
        when: page.routeEntry !== null
        property: "interceptsBack"
        value: page.interceptsBack
    }
    Connections {
        target: page.routeEntry
        function onBackRequested() { page.backRequested() }
    }

    background: Rectangle { color: App.theme.current.scaffoldBackground }

    function _takeFocus() {
        if (!contentReady) {
            _focusWaitsForContent = true
            return
        }
        _focusWaitsForContent = false
        if (App.popups.openCount > 0) {
            _focusWaits = true
            return
        }
        _focusWaits = false
        // A guided tour already over the page keeps the keyboard; the page takes it after.
        FocusHelper.give(!_focusedOnce && initialFocus ? initialFocus : page)
        // Resting on no control (the page or a scope in it): the first control the page shows
        // takes it, so that the focus is where the learner can see it.
        FocusHelper.settleIn(page.contentItem)
        _focusedOnce = true
    }

    /** Closes the page once \a request (a sheet or dialog) has finished, if the page is still
     *  on top by then: it may have gone meanwhile, and then nothing else closes in its place. */
    function closeWhenFinished(request) {
        const entry = routeEntry
        request.finished.connect(function() { App.navigator.popRoute(entry) })
    }

    StackView.onActivated: _takeFocus()
    StackView.onDeactivated: { _focusWaits = false; _focusWaitsForContent = false }
    // Covered, the page is hidden and lays out its content without its header for that time:
    // its lists keep where they stood (one scrolled near its end would be pulled back). Put back
    // as it shows again, and once more when it is laid out in full (by the status: a change
    // without a transition goes straight from Active to Inactive).
    property int _lastStatus: StackView.Inactive
    StackView.onStatusChanged: {
        const now = page.StackView.status
        if (_lastStatus === StackView.Active && now !== StackView.Active)
            KaydirmaHafizasi.kaydet(page)
        else if (now === StackView.Activating || now === StackView.Active)
            KaydirmaHafizasi.geriKoy(page, now === StackView.Active)
        _lastStatus = now
    }
    onVisibleChanged: if (visible && StackView.status === StackView.Activating) KaydirmaHafizasi.geriKoy(page, false)
    onContentReadyChanged: {
        if (contentReady && _focusWaitsForContent && page.StackView.status === StackView.Active)
            _takeFocus()
    }

    Connections {
        target: App.popups
        enabled: page._focusWaits
        function onOpenCountChanged() {
            if (App.popups.openCount === 0 && page.StackView.status === StackView.Active)
                page._takeFocus()
        }
    }

    Component.onDestruction: {
        if (routeEntry)
            App.navigator.release(routeEntry)
    }
}
