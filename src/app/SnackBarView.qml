import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quillavar

// Shows the app-wide messenger's current message. It lives in the popup layer above every
// sheet and dialog, so that a message raised inside one is seen; it sits at the bottom of
// the window unless a sheet or dialog is open or it would cover the focused control, and
// then at the top, where it leaves the sheet's fields and buttons free.
Popup {
    id: bar
    parent: T.Overlay.overlay
    z: 1000
    modal: false
    dim: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    visible: App.messenger.visible

    readonly property real margin: 12
    readonly property bool atTop: App.popups.openCount > 0 || coversFocus
    // Whether the bar at the bottom would lie over the control that has the keyboard focus.
    readonly property bool coversFocus: {
        const focused = bar.parent && bar.parent.Window.window ? bar.parent.Window.window.activeFocusItem : null
        if (!focused || !bar.parent || !App.messenger.visible)
            return false
        const rect = focused.mapToItem(null, 0, 0, focused.width, focused.height)
        // The bar's own height, not its placed box: placing the bar sets the box's geometry,
        // which would otherwise ask this again while it is being answered.
        return rect.y + rect.height > bar.parent.height - box.implicitHeight - 2 * bar.margin
    }

    readonly property var theme: App.theme.current
    // Information messages use the default snack bar look; the others their semantic colour.
    readonly property color kindColor: {
        const semantic = theme.semantic
        switch (App.messenger.kind) {
        case Messenger.Success: return semantic.success
        case Messenger.Error: return semantic.error
        case Messenger.Warning: return semantic.warning
        default: return theme.scheme.inverseSurface
        }
    }
    readonly property color textColor: App.messenger.kind === Messenger.Info ? theme.scheme.onInverseSurface
                                                                               : App.theme.readableOn(kindColor)

    width: Math.min((parent ? parent.width : 640) - 2 * margin, 640)
    x: parent ? (parent.width - width) / 2 : 0
    y: atTop ? margin : (parent ? parent.height - height - margin : 0)

    background: null
    contentItem: Rectangle {
        id: box
        objectName: "snackBar"
        implicitHeight: label.implicitHeight + 28
        radius: 8
        color: bar.kindColor
        Accessible.role: Accessible.AlertMessage
        Accessible.name: App.messenger.text

        Label {
            id: label
            objectName: "snackBarText"
            anchors.fill: parent
            anchors.margins: 14
            text: App.messenger.text
            color: bar.textColor
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
        }

        MouseArea {
            anchors.fill: parent
            onClicked: App.messenger.hide()
        }
    }

    // The messenger hides each message after its duration; a message raised before this bar
    // was made gets its whole duration from now.
    Component.onCompleted: App.messenger.attachView()
}
