import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The base of every screen opened by a route; it carries the route's entry.
Page {
    id: page
    property RouteEntry routeEntry: null

    background: Rectangle { color: App.theme.current.scaffoldBackground }

    Component.onDestruction: {
        if (routeEntry)
            App.navigator.release(routeEntry)
    }
}
