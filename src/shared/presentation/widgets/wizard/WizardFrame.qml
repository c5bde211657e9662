import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The frame of every exercise's set-up wizard: a desktop layout (from 1024 wide) with the
// sidebar of steps (or, without it, one centred column), a landscape layout (from 600) with a side panel, and a portrait column; the
// progress with its labels, the welcome header, the count badge, the step content and the
// navigation. An exercise gives its steps, texts and badge; the moves are its WizardAdimlari.
Item {
    id: root
    objectName: "wizardFrame"

    /** The steps and their moves: a WizardAdimlari (adim, adimSayisi, sonAdim, ileriAcik, ipucu, ileri(), geri()). */
    property var wizard: null
    property string icon: "list"
    property string title
    property string subtitle
    property string appTitle: "Quillavar"
    /** Per step: {title, subtitle} for the sidebar. */
    property var sidebarSteps: []
    property var progressLabels: []
    property string nextLabel
    property string startLabel
    property string previousLabel
    /** Outlined back button, gradient primary button and the hint under it; else text-like buttons. */
    property bool gradientNavigation: false
    /**
     * Shown under the buttons on the first step once the learner tried to go on while "next" is
     * blocked, where the wizard gives no hint of its own (gradient navigation only).
     */
    property string blockedHint
    /** The step bar with its labels (a one-page wizard has none). */
    property bool progressVisible: true
    /** Under the progress, when given. */
    property Component badge: null
    /** The content of each step, in order. */
    property list<Component> steps
    /** The desktop's sidebar of steps; without it the desktop is one centred scrolling column at most 760 wide. */
    property bool sidebar: true
    /** The welcome tile's side and title size: desktop, portrait, the landscape panel's compact form. */
    property var tileSizes: ({large: 64, medium: 56, compact: 44})
    property var titleSizes: ({large: 28, medium: 22, compact: 18})
    property real progressRadius: 2

    readonly property var theme: ThemeScope.theme
    readonly property string layoutKind: SharedViewRules.layoutKind(width)
    readonly property int step: wizard ? wizard.adim : 0
    readonly property int stepCount: wizard ? wizard.adimSayisi : 1
    readonly property bool lastStep: wizard ? wizard.sonAdim : false
    readonly property bool canNext: wizard ? wizard.ileriAcik : false
    /** The line under the buttons, only after a try to go on: the wizard's own hint, else the first step's. */
    readonly property string hint: wizard && wizard.ipucu ? wizard.ipucu
                                 : wizard && wizard.engelGoster && step === 0 ? blockedHint : ""
    readonly property color gradientEnd: WizardCardStyles.primaryGradientEnd(theme)

    component Welcome: RowLayout {
        id: welcome
        /** "large", "medium" or "compact". */
        property string size: "medium"
        readonly property real tile: root.tileSizes[size]
        spacing: size === "compact" ? 12 : 16
        Layout.fillWidth: true
        Rectangle {
            implicitWidth: welcome.tile
            implicitHeight: welcome.tile
            radius: welcome.tile / 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.theme.scheme.primary }
                GradientStop { position: 1; color: root.gradientEnd }
            }
            IconGlyph { anchors.centerIn: parent; name: root.icon; size: welcome.tile * 0.5; color: root.theme.scheme.onPrimary }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "wizardTitle"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: root.title
                font.pixelSize: root.titleSizes[welcome.size]
                font.weight: Font.ExtraBold
                color: root.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: root.subtitle
                font.pixelSize: welcome.size === "compact" ? 12 : 14
                color: root.theme.scheme.onSurfaceVariant
            }
        }
    }

    component Progress: ColumnLayout {
        visible: root.progressVisible
        Layout.fillWidth: true
        spacing: 6
        StepProgressBar {
            Layout.fillWidth: true
            step: root.step
            total: root.stepCount
            barHeight: 4
            cornerRadius: root.progressRadius
        }
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: root.progressLabels
                Label {
                    required property string modelData
                    required property int index
                    objectName: "wizardProgressLabel" + index
                    Layout.fillWidth: true
                    horizontalAlignment: index === 0 ? Text.AlignLeft
                                       : index === root.progressLabels.length - 1 ? Text.AlignRight : Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData
                    font.pixelSize: 11
                    font.weight: index === root.step ? Font.Bold : Font.Normal
                    color: index <= root.step ? root.theme.accent : root.theme.scheme.onSurfaceVariant
                }
            }
        }
    }

    component Badge: Loader {
        Layout.fillWidth: true
        active: root.badge !== null
        visible: active
        sourceComponent: root.badge
    }

    component Content: Item {
        Layout.fillWidth: true
        implicitHeight: loader.item ? loader.item.implicitHeight : 0
        Loader {
            id: loader
            width: parent.width
            opacity: 0
            sourceComponent: root.steps.length > root.step ? root.steps[root.step] : null
            onLoaded: fade.restart()
            NumberAnimation { id: fade; target: loader; property: "opacity"; from: 0; to: 1; duration: 280 }
        }
    }

    component NavRow: ColumnLayout {
        Layout.fillWidth: true
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            // Sentence elements and tense: a text button; sentence building: an outlined one third wide.
            Button {
                id: back
                objectName: "wizardPrevious"
                visible: root.wizard ? root.wizard.geriVar : false
                Layout.fillWidth: root.gradientNavigation
                Layout.preferredWidth: root.gradientNavigation ? 1 : implicitWidth
                flat: !root.gradientNavigation
                onClicked: if (root.wizard) root.wizard.geri()
                Keys.onReturnPressed: clicked()
                contentItem: RowLayout {
                    spacing: 6
                    Item { Layout.fillWidth: root.gradientNavigation }
                    IconGlyph { name: "arrow_back"; flipInRtl: true; size: 18; color: root.gradientNavigation ? root.theme.scheme.onSurface : root.theme.accent }
                    Label { text: root.previousLabel; color: root.gradientNavigation ? root.theme.scheme.onSurface : root.theme.accent; font.weight: Font.DemiBold }
                    Item { Layout.fillWidth: root.gradientNavigation }
                }
                background: Rectangle {
                    radius: root.gradientNavigation ? 14 : 20
                    implicitHeight: 48
                    color: root.gradientNavigation ? root.theme.scheme.surface
                         : back.down ? Qt.rgba(root.theme.scheme.primary.r, root.theme.scheme.primary.g, root.theme.scheme.primary.b, 0.12) : "transparent"
                    border.width: root.gradientNavigation || back.visualFocus ? (back.visualFocus ? 2 : 1) : 0
                    border.color: back.visualFocus ? root.theme.accent : root.theme.scheme.outline
                }
            }
            Item { visible: !root.gradientNavigation; Layout.fillWidth: true }
            Button {
                id: primary
                objectName: "wizardNext"
                // It looks disabled while the step may not be left but still takes a press, so that
                // a try to go on can say why it is blocked (the hint appears only after one).
                readonly property bool acik: root.canNext
                Layout.fillWidth: root.gradientNavigation
                Layout.preferredWidth: root.gradientNavigation ? 2 : implicitWidth
                opacity: root.gradientNavigation && !acik ? 0.4 : 1
                focus: true
                Accessible.description: root.hint
                onClicked: if (root.wizard) root.wizard.ileri()
                Keys.onReturnPressed: clicked()
                Behavior on opacity { NumberAnimation { duration: 200 } }
                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: root.gradientNavigation }
                    Label {
                        objectName: "wizardNextLabel"
                        text: root.lastStep ? root.startLabel : root.nextLabel
                        font.bold: true
                        color: primary.acik || root.gradientNavigation ? root.theme.scheme.onPrimary : root.theme.scheme.onSurfaceVariant
                    }
                    IconGlyph {
                        name: root.lastStep ? "play_arrow" : "arrow_forward"
                        flipInRtl: !root.lastStep
                        size: 18
                        color: primary.acik || root.gradientNavigation ? root.theme.scheme.onPrimary : root.theme.scheme.onSurfaceVariant
                    }
                    Item { Layout.fillWidth: root.gradientNavigation }
                }
                leftPadding: 24
                rightPadding: 20
                background: Item {
                    implicitHeight: 48
                    Rectangle {
                        // The gradient button's soft shadow while enabled.
                        visible: root.gradientNavigation && primary.acik
                        anchors.fill: parent
                        anchors.topMargin: 4
                        anchors.bottomMargin: -4
                        radius: 14
                        color: Qt.rgba(root.theme.scheme.primary.r, root.theme.scheme.primary.g, root.theme.scheme.primary.b, 0.25)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: root.gradientNavigation ? 14 : 24
                        color: primary.acik ? root.theme.scheme.primary : Qt.rgba(root.theme.scheme.onSurface.r, root.theme.scheme.onSurface.g, root.theme.scheme.onSurface.b, 0.12)
                        gradient: root.gradientNavigation ? grad : null
                        border.width: primary.visualFocus ? 2 : 0
                        border.color: root.theme.scheme.onSurface
                        Gradient {
                            id: grad
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: root.theme.scheme.primary }
                            GradientStop { position: 1; color: root.gradientEnd }
                        }
                    }
                }
            }
        }
        RowLayout {
            objectName: "wizardBlockedHint"
            visible: root.gradientNavigation && root.hint !== ""
            spacing: 6
            IconGlyph { name: "warning_amber_rounded"; size: 16; color: root.theme.errorText }
            Label { Layout.fillWidth: true; wrapMode: Text.Wrap; text: root.hint; font.pixelSize: 12; color: root.theme.errorText }
        }
    }

    component BottomBar: Rectangle {
        property real sideMargin: 20
        Layout.fillWidth: true
        color: root.theme.scheme.surface
        implicitHeight: nav.implicitHeight + 24
        Rectangle { width: parent.width; height: 1; color: root.theme.scheme.outlineVariant }
        NavRow {
            id: nav
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: parent.sideMargin
            anchors.rightMargin: parent.sideMargin
            anchors.topMargin: 12
        }
    }

    // The desktop's scrolling column, at most 760 wide and centred, with the buttons under it: in a
    // low window the step scrolls and Back and Start stay in sight, the scroll bar showing that
    // more lies below.
    component DesktopColumn: ColumnLayout {
        spacing: 0
        ScrollView {
            id: desktopScroll
            objectName: "wizardScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            ColumnLayout {
                width: Math.min(desktopScroll.availableWidth - 64, 760)
                x: (desktopScroll.availableWidth - width) / 2
                spacing: 20
                Item { implicitHeight: 20 }
                Welcome { size: "large" }
                Progress {}
                Badge {}
                Content {}
                Item { implicitHeight: 4 }
            }
        }
        Item {
            objectName: "wizardNavBar"
            Layout.fillWidth: true
            implicitHeight: desktopNav.implicitHeight + 28
            // A rule above the buttons while the step goes on below them.
            Rectangle {
                visible: desktopScroll.contentHeight > desktopScroll.availableHeight
                width: parent.width
                height: 1
                color: root.theme.scheme.outlineVariant
            }
            NavRow {
                id: desktopNav
                width: Math.min(parent.width - 64, 760)
                x: (parent.width - width) / 2
                y: 8
            }
        }
    }

    ResponsiveLayoutBuilder {
        anchors.fill: parent
        desktop: root.sidebar ? desktopLayout : columnLayout
        tablet: landscapeLayout
        mobile: portraitLayout
    }

    Component {
        id: desktopLayout
        RowLayout {
            objectName: "wizardDesktop"
            spacing: 0
            Rectangle {
                objectName: "wizardSidebar"
                Layout.preferredWidth: 340
                Layout.fillHeight: true
                gradient: Gradient {
                    orientation: Gradient.Vertical
                    GradientStop { position: 0; color: root.theme.header }
                    GradientStop { position: 1; color: root.theme.headerEnd }
                }
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 28
                    spacing: 10
                    Label { text: root.appTitle; font.pixelSize: 24; font.weight: Font.ExtraBold; color: root.theme.onHeader }
                    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; text: root.subtitle; color: root.theme.onHeader }
                    Item { implicitHeight: 18 }
                    Repeater {
                        model: root.sidebarSteps
                        RowLayout {
                            id: stepRow
                            required property var modelData
                            required property int index
                            objectName: "wizardSidebarStep" + index
                            readonly property bool done: index < root.step
                            readonly property bool current: index === root.step
                            Layout.fillWidth: true
                            Layout.bottomMargin: 12
                            spacing: 14
                            // Steps still ahead are dimmed; the current and the done ones read in full.
                            opacity: current || done ? 1 : 0.45
                            Rectangle {
                                implicitWidth: 32
                                implicitHeight: 32
                                radius: 9
                                color: stepRow.current ? root.theme.onHeader : stepRow.done ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
                                border.width: stepRow.done ? 0 : 1
                                border.color: Qt.rgba(1, 1, 1, 0.5)
                                IconGlyph {
                                    objectName: "wizardSidebarCheck"
                                    visible: stepRow.done
                                    anchors.centerIn: parent
                                    name: "check"
                                    size: 18
                                    color: root.theme.onHeader
                                }
                                Label {
                                    objectName: "wizardSidebarNumber"
                                    visible: !stepRow.done
                                    anchors.centerIn: parent
                                    text: stepRow.index + 1
                                    font.bold: true
                                    color: stepRow.current ? root.theme.header : root.theme.onHeader
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1
                                // Set explicitly so that right-to-left layouts mirror it: a step's subtitle of digits
                                // alone ("1 – 8") would otherwise keep to the left in Arabic.
                                Label { objectName: "wizardSidebarTitle"; Layout.fillWidth: true; horizontalAlignment: Text.AlignLeft; elide: Text.ElideRight; text: stepRow.modelData.title; font.bold: true; color: root.theme.onHeader }
                                Label {
                                    objectName: "wizardSidebarSubtitle"
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    visible: text !== ""
                                    elide: Text.ElideRight
                                    text: stepRow.modelData.subtitle
                                    font.pixelSize: 12
                                    color: root.theme.onHeader
                                }
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                    Label {
                        text: "© " + new Date().getFullYear() + " " + root.appTitle
                        color: root.theme.onHeader
                        font.pixelSize: 11
                    }
                }
            }
            DesktopColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    Component {
        id: columnLayout
        DesktopColumn { objectName: "wizardDesktop" }
    }

    Component {
        id: landscapeLayout
        ColumnLayout {
            objectName: "wizardLandscape"
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                Rectangle {
                    Layout.preferredWidth: 280
                    Layout.fillHeight: true
                    color: root.theme.scheme.surfaceContainerHighest
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 20
                        spacing: 16
                        Welcome { size: "compact" }
                        Progress {}
                        Badge {}
                        Item { Layout.fillHeight: true }
                    }
                }
                ScrollView {
                    id: landscapeScroll
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth
                    ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    ColumnLayout {
                        width: landscapeScroll.availableWidth - 40
                        x: 20
                        Item { implicitHeight: 12 }
                        Content {}
                        Item { implicitHeight: 12 }
                    }
                }
            }
            BottomBar { sideMargin: 24 }
        }
    }

    Component {
        id: portraitLayout
        ColumnLayout {
            objectName: "wizardPortrait"
            spacing: 0
            ScrollView {
                id: portraitScroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth
                ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                ColumnLayout {
                    width: portraitScroll.availableWidth - 32
                    x: 16
                    spacing: 16
                    Item { implicitHeight: 8 }
                    Welcome { size: "medium" }
                    Progress {}
                    Badge {}
                    Content {}
                    Item { implicitHeight: 8 }
                }
            }
            BottomBar { sideMargin: 20 }
        }
    }
}
