import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// Shows the app-wide messenger's current message at the bottom of the window.
Item {
    id: bar
    objectName: "snackBar"
    implicitHeight: visible ? box.height + 24 : 0
    visible: App.messenger.visible
    z: 1000

    readonly property color kindColor: {
        const semantic = App.theme.current.semantic
        switch (App.messenger.kind) {
        case Messenger.Success: return semantic.success
        case Messenger.Error: return semantic.error
        case Messenger.Warning: return semantic.warning
        default: return semantic.info
        }
    }

    Rectangle {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: Math.min(parent.width - 24, 640)
        height: label.implicitHeight + 28
        radius: 8
        color: bar.kindColor

        Label {
            id: label
            objectName: "snackBarText"
            anchors.fill: parent
            anchors.margins: 14
            text: App.messenger.text
            color: "white"
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14
        }

        MouseArea {
            anchors.fill: parent
            onClicked: App.messenger.hide()
        }
    }

    Timer {
        id: hideTimer
        interval: App.messenger.durationMs
        onTriggered: App.messenger.hide()
    }

    Connections {
        target: App.messenger
        function onSerialChanged() { hideTimer.restart() }
        function onChanged() { if (App.messenger.visible) hideTimer.restart() }
    }
}
