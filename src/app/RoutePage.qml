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

    background: Rectangle { color: App.theme.current.scaffoldBackground }

    StackView.onActivated: {
        if (!_focusedOnce && initialFocus)
            initialFocus.forceActiveFocus()
        else
            page.forceActiveFocus()
        _focusedOnce = true
    }

    Component.onDestruction: {
        if (routeEntry)
            App.navigator.release(routeEntry)
    }
}
