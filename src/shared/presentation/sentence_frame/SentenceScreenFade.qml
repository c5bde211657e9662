import QtQuick

// The body of a sentence-exercise screen: one page per key, and on a new key the old page fades
// out while the new one fades in (250 ms). The page of a key comes from `pageFor(key)`.
Item {
    id: root

    /** The key of the page to show. */
    property string key: ""
    /** The Component of a key. */
    property var pageFor: function(key) { return null }
    property int duration: 250
    /** The page of the current key. */
    readonly property Item current: _front === 0 ? first.item : second.item

    property int _front: 0
    property bool _ready: false

    function _show() {
        if (!_ready)
            return
        if (fade.running)
            fade.complete()
        const next = _front === 0 ? second : first
        const previous = _front === 0 ? first : second
        // The page that faded out last goes now, even if its fade was cut short.
        next.sourceComponent = null
        next.opacity = 0
        next.sourceComponent = pageFor(key)
        next.forceActiveFocus()
        _front = 1 - _front
        fadeIn.target = next
        fadeOut.target = previous
        fade.start()
    }

    onKeyChanged: _show()
    Component.onCompleted: {
        first.sourceComponent = pageFor(key)
        first.opacity = 1
        first.forceActiveFocus()
        _ready = true
    }

    Loader {
        id: first
        anchors.fill: parent
        visible: opacity > 0
        opacity: 0
        z: root._front === 0 ? 1 : 0
    }
    Loader {
        id: second
        anchors.fill: parent
        visible: opacity > 0
        opacity: 0
        z: root._front === 1 ? 1 : 0
    }

    ParallelAnimation {
        id: fade
        NumberAnimation { id: fadeIn; property: "opacity"; to: 1; duration: root.duration }
        NumberAnimation { id: fadeOut; property: "opacity"; to: 0; duration: root.duration }
        onFinished: {
            if (fadeOut.target)
                fadeOut.target.sourceComponent = null
        }
    }
}
