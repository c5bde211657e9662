import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The root window: the route stack, the snack bar and the popup layer.
ApplicationWindow {
    id: window
    width: 1100
    height: 760
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    title: App.title

    property alias stack: stack

    Item {
        id: root
        objectName: "appRoot"
        anchors.fill: parent
        LayoutMirroring.enabled: App.locale.rightToLeft
        LayoutMirroring.childrenInherit: true

        StackView {
            id: stack
            objectName: "routeStack"
            anchors.fill: parent
        }

        SnackBarView {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    Component {
        id: popupFrame
        PopupFrame {}
    }

    function pushEntry(entry, immediate) {
        const props = Object.assign({ routeEntry: entry }, entry.properties)
        stack.push(entry.url, props, immediate ? StackView.Immediate : StackView.PushTransition)
    }

    Connections {
        target: App.navigator
        function onEntryPushed(entry) { window.pushEntry(entry, stack.depth === 0) }
        function onEntriesRemoved(count, immediate) {
            const op = immediate ? StackView.Immediate : StackView.PopTransition
            if (count >= stack.depth)
                stack.clear(op)
            else if (count === 1)
                stack.pop(op)
            else
                stack.pop(stack.get(stack.depth - 1 - count), op)
        }
    }

    Connections {
        target: App.popups
        function onRequested(request) {
            popupFrame.createObject(window.contentItem, { request: request })
        }
    }

    Component.onCompleted: {
        App.navigator.attachView()
        // Routes set before the window existed (the initial route) are shown now.
        const current = App.navigator.current
        if (current && stack.depth === 0)
            pushEntry(current, true)
    }
}
