import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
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
    color: t.scaffoldBackground

    property alias stack: stack
    readonly property var t: App.theme.current

    // The Basic style draws its controls from the palette; the palette follows the theme.
    palette.window: t.scaffoldBackground
    palette.windowText: t.scheme.onSurface
    palette.base: t.textField.fillColor
    palette.alternateBase: t.scheme.surfaceContainerHighest
    palette.text: t.scheme.onSurface
    palette.placeholderText: t.scheme.onSurfaceVariant
    palette.button: t.elevatedButton.background
    palette.buttonText: t.elevatedButton.foreground
    palette.brightText: t.scheme.onPrimary
    palette.highlight: t.scheme.primary
    palette.highlightedText: t.scheme.onPrimary
    palette.light: t.scheme.surfaceContainerLow
    palette.midlight: t.scheme.surfaceContainer
    palette.mid: t.divider.color
    palette.dark: t.scheme.outline
    palette.shadow: t.scheme.shadow
    palette.link: t.accent
    palette.toolTipBase: t.scheme.inverseSurface
    palette.toolTipText: t.scheme.onInverseSurface
    font.pixelSize: t.textTheme.bodyMedium.size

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
            focus: true
        }

        // Made only when start-up has to wait for the local backend. By its file, so that
        // neither it nor the controls it uses are read and compiled before the first screen.
        Loader {
            anchors.fill: parent
            z: 900
            active: App.startup.visible || App.startup.failed
            source: "StartupProgressView.qml"
        }
    }

    // The message bar, made with the first message (one raised before the window too) and kept.
    Loader {
        id: snackBar
        active: false
        source: "SnackBarView.qml"
        function makeWhenShown() {
            if (App.messenger.visible)
                active = true
        }
        Component.onCompleted: makeWhenShown()
        Connections {
            target: App.messenger
            function onVisibleChanged() { snackBar.makeWhenShown() }
        }
    }

    // The frame of every sheet and dialog, compiled on the loader thread once the first
    // route is drawn (not sooner: the route's own file waits behind it there), or at once by
    // a request that comes sooner.
    property Component popupFrame: null
    function popupFrameComponent(mode) {
        if (!popupFrame)
            popupFrame = Qt.createComponent("PopupFrame.qml", mode)
        return popupFrame
    }
    Connections {
        id: firstFrame
        target: window
        function onFrameSwapped() {
            if (!stack.currentItem)
                return
            firstFrame.enabled = false
            window.popupFrameComponent(Component.Asynchronous)
        }
    }
    /** Closed popup frames kept for their next request (see PopupFrame.reuseKey). */
    readonly property var idleFrames: ({})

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
            // A sheet shown after every answer is kept once closed and shown again for the next
            // request of the same file with the same property names.
            const key = request.url + "|" + Object.keys(request.properties).sort().join(",")
            const kept = window.idleFrames[key]
            if (kept) {
                delete window.idleFrames[key]
                kept.showAgain(request)
                return
            }
            const component = window.popupFrameComponent(Component.PreferSynchronous)
            if (component.status === Component.Loading) {
                // Still compiling on the loader thread: shown as soon as it is ready.
                component.statusChanged.connect(function show() {
                    component.statusChanged.disconnect(show)
                    window.openFrame(component, request, key)
                })
                return
            }
            window.openFrame(component, request, key)
        }
    }

    // Sheets, menus and tips stand in the window's overlay, outside the root item: they read the
    // way the pages do.
    Binding {
        target: root.T.Overlay.overlay
        property: "LayoutMirroring.enabled"
        value: App.locale.rightToLeft
    }
    Binding {
        target: root.T.Overlay.overlay
        property: "LayoutMirroring.childrenInherit"
        value: true
    }

    // The one tooltip of every control opens with the text its control has then (a click
    // during its delay may have changed it).
    ToolTipFollower { tip: root.ToolTip.toolTip }

    function openFrame(component, request, key) {
        const frame = component.createObject(window.contentItem, { request: request, reuseKey: key })
        frame.kept.connect(() => { window.idleFrames[key] = frame })
    }

    Component.onCompleted: {
        App.keyboard.attach(window)
        App.navigator.attachView()
        // Routes set before the window existed (the initial route) are shown now.
        const current = App.navigator.current
        if (current && stack.depth === 0)
            pushEntry(current, true)
    }
}
