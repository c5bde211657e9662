import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A whole question page in the quiz-game look: the violet gradient, a header or the game's
// progress bar, the content area (optionally in a translucent stage card) and a bottom view.
Item {
    id: shell
    objectName: "quizGameShell"
    property Component content: null
    /** Items done and in all; the progress bar shows only when both are numbers. */
    property var current: undefined
    property var total: undefined
    property Component header: null
    property Component bottomView: null
    property bool stageCard: false
    property bool scrollable: true
    property var stageCardInsets: ({ left: 20, top: 20, right: 20, bottom: 20 })
    property var contentInsets: ({ left: 16, top: 12, right: 16, bottom: 16 })
    /** The desktop window has no unsafe area; kept for the callers. */
    property bool safeAreaTop: true

    readonly property var outerTheme: ThemeScope.parentTheme
    readonly property bool showsGameBar: header === null && typeof current === "number" && typeof total === "number"
    function inset(insets, key) { return insets && insets[key] !== undefined ? insets[key] : 0 }

    ThemeScope.look: "quizGame"

    Rectangle {
        id: background
        objectName: "quizGameBackground"
        anchors.fill: parent
        readonly property var stops: LayoutTheme.quizGameBackground(shell.outerTheme.dark)
        gradient: Gradient {
            GradientStop { position: 0; color: background.stops[0] }
            GradientStop { position: 0.5; color: background.stops[1] }
            GradientStop { position: 1; color: background.stops[2] }
        }
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Loader {
            objectName: "quizGameHeader"
            Layout.fillWidth: true
            active: shell.header !== null
            visible: active
            sourceComponent: shell.header
        }
        GameBar {
            Layout.fillWidth: true
            visible: shell.showsGameBar
            current: shell.showsGameBar ? shell.current : 0
            total: shell.showsGameBar ? shell.total : 0
        }
        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
            Flickable {
                id: scroller
                anchors.fill: parent
                clip: true
                interactive: shell.scrollable
                boundsBehavior: Flickable.StopAtBounds
                contentHeight: shell.scrollable ? stage.height + shell.inset(shell.contentInsets, "top") + shell.inset(shell.contentInsets, "bottom")
                                                : height
                ScrollBar.vertical: ScrollBar { visible: shell.scrollable }
                Rectangle {
                    id: stage
                    objectName: "quizGameStage"
                    x: shell.inset(shell.contentInsets, "left")
                    y: shell.inset(shell.contentInsets, "top")
                    width: scroller.width - x - shell.inset(shell.contentInsets, "right")
                    height: shell.scrollable ? body.implicitHeight + padTop + padBottom
                                             : scroller.height - y - shell.inset(shell.contentInsets, "bottom")
                    readonly property real padTop: shell.stageCard ? shell.inset(shell.stageCardInsets, "top") : 0
                    readonly property real padBottom: shell.stageCard ? shell.inset(shell.stageCardInsets, "bottom") : 0
                    radius: shell.stageCard ? 26 : 0
                    color: shell.stageCard ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                    border.width: shell.stageCard ? 1 : 0
                    border.color: Qt.rgba(1, 1, 1, 0.22)
                    Loader {
                        id: body
                        x: shell.stageCard ? shell.inset(shell.stageCardInsets, "left") : 0
                        y: stage.padTop
                        width: stage.width - x - (shell.stageCard ? shell.inset(shell.stageCardInsets, "right") : 0)
                        height: shell.scrollable ? undefined : stage.height - stage.padTop - stage.padBottom
                        sourceComponent: shell.content
                    }
                }
            }
        }
        Loader {
            Layout.fillWidth: true
            active: shell.bottomView !== null
            visible: active
            sourceComponent: shell.bottomView
        }
    }
}
