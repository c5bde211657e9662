import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The top bar of an exercise screen: its title, a new-selection button and an overflow
// menu whose entries appear only for the actions the screen gives (functions; null: none).
ToolBar {
    id: bar
    objectName: "exerciseAppBar"

    property string title: ""
    property var newSelectionAction: null
    property var settingsAction: null
    property var historyAction: null
    property var statsAction: null
    property bool sessionStarted: false
    property var tutorialAction: null
    property var adminAction: null
    /** Shows a back button before the title that pops the route. */
    property bool showBack: true
    /** What the back button does instead of popping the route (a screen that guards its way out); null: pop. */
    property var backAction: null
    /** A short status text at the bar's end (for example a section and its counts); empty: none. */
    property string trailingText: ""

    readonly property var theme: ThemeScope.theme
    readonly property var entries: ExerciseAppBarModel.menu(L10n.t, settingsAction !== null, tutorialAction !== null,
                                                            historyAction !== null, statsAction !== null,
                                                            adminAction !== null, sessionStarted)

    /** Runs the action of a menu value, if it is still given; other values do nothing. */
    function select(value) {
        const action = value === "settings" ? settingsAction
                     : value === "tutorial" ? tutorialAction
                     : value === "history" ? historyAction
                     : value === "stats" ? statsAction
                     : value === "admin" ? adminAction : null
        if (action)
            action()
    }

    implicitHeight: 56
    background: Rectangle { color: bar.theme.appBar.background }

    component BarButton: ToolButton {
        id: button
        property string iconName: ""
        /** The icon points the way (a back arrow): drawn mirrored where the layout is. */
        property bool iconFlipInRtl: false
        implicitWidth: 48
        implicitHeight: 48
        ToolTip.visible: hovered && ToolTip.text !== ""
        ToolTip.delay: 500
        Accessible.name: ToolTip.text
        contentItem: IconGlyph {
            name: button.iconName
            flipInRtl: button.iconFlipInRtl
            size: 24
            color: bar.theme.appBar.foreground
        }
        background: Item {
            Rectangle {
                anchors.fill: parent
                radius: 24
                color: bar.theme.appBar.foreground
                opacity: button.down ? 0.12 : (button.hovered || button.visualFocus) ? 0.08 : 0
            }
            // In the bar's own text colour, inside the button (the bar's edges are close).
            FocusRing { control: button; controlRadius: 24; gap: -4; ringColor: bar.theme.appBar.foreground }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0
        BarButton {
            objectName: "exerciseBack"
            visible: bar.showBack && App.navigator.canPop
            iconName: "arrow_back"
            iconFlipInRtl: true
            ToolTip.text: L10n.t ? L10n.t.backButton : "Geri"
            onClicked: bar.backAction ? bar.backAction() : App.navigator.back()
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "exerciseTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            text: bar.title
            elide: Text.ElideRight
            font.pixelSize: bar.theme.appBar.titleStyle.size
            font.weight: bar.theme.appBar.titleStyle.weight
            color: bar.theme.appBar.foreground
        }
        Label {
            objectName: "exerciseTrailing"
            visible: bar.trailingText !== ""
            Layout.rightMargin: 12
            text: bar.trailingText
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: bar.theme.appBar.foreground
        }
        BarButton {
            objectName: "exerciseNewSelection"
            visible: bar.newSelectionAction !== null
            iconName: "tune_rounded"
            ToolTip.text: ExerciseAppBarModel.text(L10n.t, "newSelection")
            onClicked: if (bar.newSelectionAction) bar.newSelectionAction()
        }
        BarButton {
            id: moreButton
            objectName: "exerciseMore"
            visible: bar.entries.length > 0
            iconName: "more_vert"
            ToolTip.text: ExerciseAppBarModel.text(L10n.t, "moreActions")
            onClicked: menu.open()
            Menu {
                id: menu
                objectName: "exerciseMenu"
                y: moreButton.height
                x: moreButton.mirrored ? 0 : moreButton.width - width
                Repeater {
                    model: bar.entries
                    MenuItem {
                        id: entry
                        required property var modelData
                        objectName: "exerciseMenu_" + modelData.value
                        implicitHeight: 48
                        text: modelData.label
                        onTriggered: bar.select(modelData.value)
                        contentItem: RowLayout {
                            spacing: 12
                            IconGlyph {
                                name: entry.modelData.icon
                                size: 20
                                color: bar.theme.scheme.onSurface
                            }
                            Label {
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                                text: entry.text
                                color: bar.theme.scheme.onSurface
                            }
                        }
                    }
                }
            }
        }
    }
}
