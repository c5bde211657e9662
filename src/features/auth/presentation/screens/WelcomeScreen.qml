import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The screen of the route "/": greeting, language choice, theme toggle and Continue.
RoutePage {
    id: page
    objectName: "welcomeScreen"

    WelcomeScreenController {
        id: ctrl
        active: page.seen
    }
    readonly property var pal: ctrl.palette

    // The tagline and the logo rest after a round without the learner; any sign of them
    // (the pointer moved, a touch, a key) sets them going again.
    // Hover is delivered again with every frame while the pointer stands still: only a
    // pointer that moved counts.
    HoverHandler {
        id: hover
        property point last: Qt.point(-1, -1)
        onPointChanged: {
            const p = hover.point.scenePosition
            if (p.x !== last.x || p.y !== last.y) {
                last = p
                ctrl.wake()
            }
        }
    }
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        gesturePolicy: TapHandler.DragThreshold
        onPressedChanged: ctrl.wake()
    }
    Keys.onPressed: (event) => { ctrl.wake(); event.accepted = false }
    // Every text falls back to a literal where no catalogue is installed.
    property AppLocalizations t: L10n.t
    readonly property string textLocale: t ? t.localeName : "tr"

    // The content is made after the screen's first picture (it fades in from nothing anyway):
    // Continue takes the focus once it is there.
    initialFocus: content.item ? content.item.firstFocus : null
    contentReady: content.status === Loader.Ready

    // Animations run only while the screen is seen: not while another route, a sheet or a
    // dialog covers it, and not while the window is hidden or minimised.
    readonly property bool seen: StackView.status === StackView.Active && App.popups.openCount === 0
                                 && Window.window !== null && Window.window.visible
                                 && Window.window.visibility !== Window.Minimized

    background: Rectangle { color: page.pal.background }

    // The staged entrance: each part fades and slides in over its own interval.
    property real logoIn: 0
    property real titleIn: 0
    property real langIn: 0
    property real buttonIn: 0
    property real bandsIn: 0
    readonly property real breath: ctrl.breath
    property real flagsRun: 0

    ParallelAnimation {
        id: intro
        // Started when the content is there: the entrance is seen from its beginning.
        paused: running && !page.seen
        NumberAnimation { target: page; property: "logoIn"; from: 0; to: 1; duration: 480; easing.type: Easing.OutCubic }
        SequentialAnimation {
            PauseAnimation { duration: 240 }
            NumberAnimation { target: page; property: "titleIn"; from: 0; to: 1; duration: 480; easing.type: Easing.OutCubic }
        }
        SequentialAnimation {
            PauseAnimation { duration: 540 }
            NumberAnimation { target: page; property: "langIn"; from: 0; to: 1; duration: 480; easing.type: Easing.OutCubic }
        }
        SequentialAnimation {
            PauseAnimation { duration: 840 }
            NumberAnimation { target: page; property: "buttonIn"; from: 0; to: 1; duration: 360; easing.type: Easing.OutCubic }
        }
        SequentialAnimation {
            PauseAnimation { duration: 60 }
            NumberAnimation { target: page; property: "bandsIn"; from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic }
        }
        NumberAnimation { target: page; property: "flagsRun"; from: 0; to: 1; duration: 1200 }
        onFinished: ctrl.startBreathing()
    }

    // Decorative background: two corner glows and the faint German flag bands. The glows are
    // small images painted once (a quarter of a radial gradient each, scaled up), so the
    // background costs neither an offscreen layer nor a gradient shader. This screen's images
    // are RasterImages: an Image would start Qt Quick's image reader, and with it every
    // image-format plugin there is, for the few small pictures of the first screen.
    Item {
        anchors.fill: parent
        readonly property real glowSide: Math.max(page.width, page.height) * 0.55

        RasterImage {
            x: 0
            y: 0
            width: parent.glowSide
            height: parent.glowSide
            source: "image://glow/" + String(page.pal.glowTopLeft).slice(1)
            sourceSize: Qt.size(256, 256)
            // Scaled without filtering: neighbouring pixels of so soft a gradient differ by less
            // than a step of colour, and the software renderer draws it far sooner.
            smooth: false
        }
        RasterImage {
            // the same quarter turned to the bottom-right corner
            x: page.width - width
            y: page.height - height
            width: parent.glowSide
            height: parent.glowSide
            rotation: 180
            source: "image://glow/" + String(page.pal.glowBottomRight).slice(1)
            sourceSize: Qt.size(256, 256)
            smooth: false
        }
        Column {
            id: bands
            width: parent.width * 1.3
            x: -parent.width * 0.15
            y: parent.height * 0.74 + height * 0.5 * (1 - page.bandsIn)
            rotation: -4
            opacity: page.bandsIn
            Repeater {
                model: [
                    page.pal.dark ? Qt.rgba(0.96, 0.94, 0.88, 0.06) : Qt.rgba(0, 0, 0, 0.05),
                    page.pal.dark ? Qt.rgba(0.867, 0, 0, 0.10) : Qt.rgba(0.867, 0, 0, 0.06),
                    page.pal.dark ? Qt.rgba(1, 0.8, 0, 0.13) : Qt.rgba(1, 0.8, 0, 0.09)
                ]
                Rectangle {
                    width: bands.width
                    height: 26
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: modelData }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }
            }
        }
    }

    // The screen's content (logo, texts, language, Continue; WelcomeContent.qml) is made off
    // the way to the first picture: every part of it starts transparent, so that picture is the
    // same without it. Its types are loaded, its fonts found and its texts laid out while the
    // background already shows. It is begun once that picture is on the screen: a slice of its
    // making would otherwise run before the picture is drawn and hold it back.
    property bool firstPictureShown: false
    Connections {
        target: page.Window.window
        enabled: !page.firstPictureShown
        function onFrameSwapped() { page.firstPictureShown = true }
    }
    Loader {
        id: content
        objectName: "welcomeContent"
        anchors.fill: parent
        active: page.firstPictureShown
        asynchronous: true
        onLoaded: intro.start()
        Component.onCompleted: setSource("WelcomeContent.qml", { page: page, ctrl: ctrl })
    }

    // Theme toggle: sun while dark, moon while light. It lies above the scroll area, which
    // would otherwise take its clicks.
    AbstractButton {
        id: themeToggle
        objectName: "themeToggle"
        z: 2
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: 42; height: 42
        hoverEnabled: true
        Accessible.name: ctrl.dark ? (page.t ? page.t.switchToLightTheme : "Açık temaya geç")
                                   : (page.t ? page.t.switchToDarkTheme : "Koyu temaya geç")
        onClicked: ctrl.toggleTheme()
        background: Rectangle {
            radius: 12
            color: page.pal.surface
            border.color: themeToggle.hovered ? page.pal.mutedText : page.pal.border
            FocusRing { control: themeToggle; ringColor: page.pal.text; controlRadius: 12 }
        }
        contentItem: Text {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: App.theme.iconFont
            font.pixelSize: 22
            color: page.pal.text
            text: ctrl.dark ? "light_mode" : "dark_mode"
        }
    }
}
