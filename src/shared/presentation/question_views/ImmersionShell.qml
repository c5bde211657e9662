import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A whole question page in the paper-like immersion look: header, a scrolling area with the
// content (optionally framed as a sheet of paper) and a bottom view.
Item {
    id: shell
    objectName: "immersionShell"
    property Component content: null
    property bool paperCard: false
    property Component header: null
    property Component bottomView: null
    /** Insets of the scrolling area: { left, top, right, bottom }. */
    property var contentInsets: ({ left: 16, top: 16, right: 16, bottom: 16 })
    /** The desktop window has no unsafe area; kept for the callers. */
    property bool safeAreaTop: true

    readonly property var outerTheme: ThemeScope.parentTheme
    /** What the content stands on: the sheet of paper, or the page where there is none. */
    readonly property color paperColor: paperCard && outerTheme.card.color.a > 0 ? outerTheme.card.color
                                                                                 : LayoutTheme.immersionPageBackground(outerTheme.dark)
    function inset(key) { return contentInsets && contentInsets[key] !== undefined ? contentInsets[key] : 0 }

    ThemeScope.look: "immersion"

    Rectangle {
        objectName: "immersionPage"
        anchors.fill: parent
        color: LayoutTheme.immersionPageBackground(shell.outerTheme.dark)
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Loader {
            Layout.fillWidth: true
            active: shell.header !== null
            visible: active
            sourceComponent: shell.header
        }
        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: frame.height + shell.inset("top") + shell.inset("bottom")
            ScrollBar.vertical: ScrollBar {}
            Rectangle {
                id: frame
                objectName: "immersionPaper"
                x: shell.inset("left")
                y: shell.inset("top")
                width: scroller.width - shell.inset("left") - shell.inset("right")
                height: body.implicitHeight + (shell.paperCard ? 40 : 0)
                radius: shell.paperCard ? 8 : 0
                color: shell.paperCard ? (shell.outerTheme.card.color.a > 0 ? shell.outerTheme.card.color
                                                                          : LayoutTheme.immersionPageBackground(shell.outerTheme.dark))
                                       : "transparent"
                border.width: shell.paperCard ? 1 : 0
                border.color: LayoutTheme.immersionPaperOutline(shell.outerTheme.dark)
                Loader {
                    id: body
                    x: shell.paperCard ? 20 : 0
                    y: shell.paperCard ? 20 : 0
                    width: frame.width - (shell.paperCard ? 40 : 0)
                    sourceComponent: shell.content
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
