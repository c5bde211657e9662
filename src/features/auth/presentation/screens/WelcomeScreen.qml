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

    // The screen's content (logo, texts, language, Continue) is made off the way to the first
    // picture: every part of it starts transparent, so that picture is the same without it.
    // Its fonts are loaded and its texts laid out while the background already shows. It is
    // begun once that picture is on the screen: a slice of its making would otherwise run
    // before the picture is drawn and hold it back.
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
        sourceComponent: Component {
            // Not clipped: it fills the page, and the page the window, so what lies outside it lies
            // outside the window too; a clip would only double the drawing states of every kind of
            // item on the screen (inside and outside the scroll area).
            Flickable {
                readonly property Item firstFocus: continueButton
                anchors.fill: parent
                contentHeight: Math.max(column.implicitHeight + 64, height)

                Column {
                    id: column
                    width: Math.min(page.width - 48, 440)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Math.max(32, (parent.height - implicitHeight) / 2)
                    spacing: 18

                    // Logo in a ringed circle, breathing after the entrance.
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        implicitWidth: 124; implicitHeight: 124
                        opacity: page.logoIn
                        scale: 1 + 0.02 * page.breath
                        Rectangle {
                            anchors.centerIn: parent
                            width: 136; height: 136; radius: 68
                            color: page.pal.logoGlow
                            opacity: 0.6
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: page.pal.surface
                            border.color: page.pal.logoBorder
                            border.width: 3
                            RasterImage {
                                anchors.fill: parent
                                anchors.margins: 14
                                // Drawn at twice the 96 px it is shown at (a copy of the logo in that size).
                                source: "qrc:/assets/logo/logo_v2_192.png"
                                preserveAspectFit: true
                            }
                        }
                    }

                    // Heading.
                    Column {
                        width: parent.width
                        spacing: 8
                        opacity: page.titleIn
                        transform: Translate { y: 0.15 * 120 * (1 - page.titleIn) }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: "Quillavar"
                            color: page.pal.text
                            font.pixelSize: 38; font.bold: true
                        }
                        Item {
                            id: tagline
                            objectName: "tagline"
                            width: parent.width
                            implicitHeight: 30
                            clip: true
                            property int shown: ctrl.taglineIndex
                            property string current: ctrl.taglines[shown]
                            property string previous: ""
                            onShownChanged: { previous = taglineA.text; swap.restart() }
                            Label {
                                id: taglineB
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tagline.previous
                                color: page.pal.accent
                                font.pixelSize: 20; font.italic: true
                                opacity: 0
                            }
                            Label {
                                id: taglineA
                                objectName: "taglineText"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: tagline.current
                                color: page.pal.accent
                                font.pixelSize: 20; font.italic: true
                            }
                            ParallelAnimation {
                                id: swap
                                NumberAnimation { target: taglineA; property: "opacity"; from: 0; to: 1; duration: 450; easing.type: Easing.OutCubic }
                                NumberAnimation { target: taglineA; property: "y"; from: taglineA.height * 0.35; to: 0; duration: 450; easing.type: Easing.OutCubic }
                                NumberAnimation { target: taglineB; property: "opacity"; from: 1; to: 0; duration: 450; easing.type: Easing.InCubic }
                                NumberAnimation { target: taglineB; property: "y"; from: 0; to: taglineB.height * 0.35; duration: 450; easing.type: Easing.InCubic }
                            }
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: (page.t ? page.t.welcomeAllInOne : "Everything you need to learn German — in one app")
                            color: page.pal.text
                            font.pixelSize: 16
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: (page.t ? page.t.welcomeScreenSubtitle : "Devam etmek için arayüz dilini seç.")
                            color: page.pal.mutedText
                            font.pixelSize: 14
                        }
                    }

                    // Language button.
                    Column {
                        width: parent.width
                        topPadding: 10
                        spacing: 8
                        opacity: page.langIn
                        transform: Translate { y: 0.2 * 110 * (1 - page.langIn) }
                        Label {
                            width: parent.width
                            text: ctrl.upper(page.t ? page.t.welcomeScreenLanguageLabel : "Arayüz dili", page.textLocale)
                            color: page.pal.mutedText
                            font.pixelSize: 12; font.letterSpacing: SharedViewRules.letterSpacing(text, 1.2); font.bold: true
                        }
                        AbstractButton {
                            id: languageButton
                            objectName: "languageButton"
                            width: parent.width
                            implicitHeight: langCol.implicitHeight + 28
                            hoverEnabled: true
                            Accessible.name: (page.t ? page.t.welcomeScreenLanguageLabel : "Arayüz dili") + ": "
                                             + ctrl.interfaceLanguages[ctrl.currentLanguageIndex].name
                            onClicked: ctrl.openLanguageSheet()
                            background: Rectangle {
                                radius: 16
                                color: page.pal.surface
                                border.color: languageButton.hovered ? page.pal.mutedText : page.pal.border
                                FocusRing { control: languageButton; ringColor: page.pal.text; controlRadius: 16 }
                            }
                            contentItem: Item {}
                            Column {
                                id: langCol
                                anchors.centerIn: parent
                                width: parent.width - 28
                                spacing: 10
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 8
                                    Repeater {
                                        model: ctrl.interfaceLanguages
                                        Column {
                                            spacing: 4
                                            required property var modelData
                                            required property int index
                                            // Each mini flag grows in with a little overshoot, one after another.
                                            readonly property real p: Math.max(0, Math.min(1, (page.flagsRun - Math.min(0.6 + 0.04 * index, 0.96)) / 0.12))
                                            opacity: p
                                            scale: 0.3 + 0.7 * p
                                            RasterImage {
                                                width: 30; height: 20
                                                // Drawn at twice the mark's size (a copy of each flag in that size).
                                                source: modelData.miniFlag
                                            }
                                            Rectangle {
                                                width: 30; height: 3; radius: 1.5
                                                color: index === ctrl.currentLanguageIndex ? page.pal.accent : "transparent"
                                            }
                                        }
                                    }
                                }
                                Row {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 6
                                    Label {
                                        objectName: "currentLanguageName"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: ctrl.interfaceLanguages[ctrl.currentLanguageIndex].name
                                        color: page.pal.text
                                        font.pixelSize: 16; font.bold: true
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        font.family: App.theme.iconFont
                                        font.pixelSize: 20
                                        color: page.pal.mutedText
                                        text: "expand_more"
                                    }
                                }
                            }
                        }
                    }

                    // Continue.
                    Column {
                        width: parent.width
                        topPadding: 8
                        AbstractButton {
                            id: continueButton
                            objectName: "continueButton"
                            width: parent.width
                            implicitHeight: 54
                            opacity: page.buttonIn
                            transform: Translate { y: 0.25 * 54 * (1 - page.buttonIn) }
                            hoverEnabled: true
                            text: page.t ? page.t.startButton : "Devam et"
                            onClicked: ctrl.tapContinue()
                            background: Rectangle {
                                radius: 16
                                color: page.pal.buttonFill
                                border.color: page.pal.buttonBorder
                                Rectangle {
                                    anchors.fill: parent
                                    anchors.topMargin: 6
                                    z: -1
                                    radius: parent.radius
                                    color: page.pal.buttonHoverShadow
                                    opacity: continueButton.hovered ? 1 : 0
                                    Behavior on opacity { NumberAnimation { duration: 180 } }
                                }
                                FocusRing { control: continueButton; ringColor: page.pal.text; controlRadius: 16 }
                            }
                            contentItem: Item {
                                // Made only while Continue works: the first picture of the screen does without it.
                                Loader {
                                    objectName: "continueBusyLoader"
                                    anchors.centerIn: parent
                                    active: ctrl.busy
                                    sourceComponent: BusyIndicator {
                                        objectName: "continueBusyIndicator"
                                        width: 28; height: 28
                                        running: true
                                        palette.dark: page.pal.buttonText
                                    }
                                }
                                Row {
                                    anchors.centerIn: parent
                                    spacing: 8
                                    visible: !ctrl.busy
                                    Label {
                                        text: continueButton.text
                                        color: page.pal.buttonText
                                        font.pixelSize: 17; font.bold: true
                                    }
                                    Label {
                                        id: arrow
                                        text: "→"
                                        color: page.pal.buttonText
                                        font.pixelSize: 17; font.bold: true
                                        // The arrow points the way the interface reads.
                                        transform: [
                                            Scale { xScale: page.LayoutMirroring.enabled ? -1 : 1; origin.x: arrow.width / 2 },
                                            Translate { x: (continueButton.hovered ? 4 : 0) * (page.LayoutMirroring.enabled ? -1 : 1) }
                                        ]
                                    }
                                }
                            }
                        }
                    }

                    // A member kept without "remember me": Continue goes on as a guest, so the account
                    // is named and its sign-in offered beside it.
                    Column {
                        objectName: "welcomeAccount"
                        visible: ctrl.uyeEposta !== ""
                        width: parent.width
                        spacing: 4
                        opacity: page.buttonIn
                        Label {
                            objectName: "welcomeAccountText"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: page.t ? page.t.welcomeAccountKept(ctrl.uyeEposta) : ctrl.uyeEposta
                            color: page.pal.mutedText
                            font.pixelSize: 13
                        }
                        AbstractButton {
                            id: accountLogin
                            objectName: "welcomeAccountLogin"
                            anchors.horizontalCenter: parent.horizontalCenter
                            implicitHeight: 44
                            implicitWidth: accountLoginText.implicitWidth + 32
                            hoverEnabled: true
                            text: page.t ? page.t.welcomeAccountLogin : "Hesabıma giriş yap"
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            onClicked: ctrl.uyeGirisi()
                            background: Rectangle {
                                radius: 14
                                color: "transparent"
                                border.color: page.pal.border
                                border.width: accountLogin.hovered ? 2 : 1
                                FocusRing { control: accountLogin; ringColor: page.pal.text; controlRadius: 14 }
                            }
                            contentItem: Label {
                                id: accountLoginText
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: accountLogin.text
                                color: page.pal.accent
                                font.pixelSize: 15; font.bold: true
                            }
                        }
                    }
                }
            }
        }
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
