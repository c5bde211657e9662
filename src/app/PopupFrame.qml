import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quillavar

// A modal frame for one popup request: a bottom sheet or a centred dialog. Its content is made
// from the compiled component that the root keeps for the request's file (Main.qml), not loaded
// anew for every popup: a drill's result sheet comes after every answer.
Popup {
    id: frame
    property PopupRequest request: null
    /** The component of the request's file (ready; the root made it once). */
    property Component component: null
    /** The content made from it for this request. */
    property Item content: null
    readonly property bool isSheet: request && request.kind === PopupRequest.Sheet

    parent: T.Overlay.overlay
    modal: true
    focus: true
    padding: 0
    closePolicy: request && request.dismissible ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose

    width: isSheet ? Math.min(parent ? parent.width : 600, 720) : Math.min(parent ? parent.width - 48 : 400, 480)
    // Sheets may be pulled up to 95 % of the window; what they take below that is their own.
    readonly property real heightCap: isSheet ? 0.95 : 0.8
    height: Math.min(contentHolder.implicitHeight, parent ? parent.height * heightCap : 600)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (isSheet ? parent.height - height : (parent.height - height) / 2) : 0

    // Content that draws its own surface (the language sheet) asks for none here.
    background: Rectangle {
        color: frame.content && frame.content.ownBackground ? "transparent" : frame.palette.window
        radius: 16
    }

    // The overlay lies outside the root item, so popups follow the interface's direction themselves.
    contentItem: FocusScope {
        id: contentHolder
        clip: true
        focus: true
        implicitWidth: frame.content ? frame.content.implicitWidth : 0
        implicitHeight: frame.content ? frame.content.implicitHeight : 0
        LayoutMirroring.enabled: App.locale.rightToLeft
        LayoutMirroring.childrenInherit: true
    }

    Component.onCompleted: {
        content = component.createObject(contentHolder, Object.assign({ request: request }, request.properties))
        if (!content) {
            console.warn("PopupFrame: " + request.url + " could not be made")
            request.close(null)
            destroy()
            return
        }
        content.anchors.fill = contentHolder
        open()
    }

    // The content names the control that takes the keyboard focus when it opens; without one,
    // the first control it shows takes it (never the frame, which shows no mark).
    onOpened: {
        if (content && content.initialFocus) {
            content.initialFocus.forceActiveFocus()
            return
        }
        FocusHelper.settleIn(contentHolder)
    }

    onClosed: {
        if (request && !request.closed)
            request.close(null)
        destroy()
    }

    Connections {
        target: frame.request
        function onFinished() { if (frame.opened) frame.close() }
    }
}
