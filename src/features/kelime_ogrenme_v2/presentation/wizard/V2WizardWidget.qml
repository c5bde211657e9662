import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The set-up wizard of a free vocabulary run: word level, word type, sentence level and
// settings (or, in list mode, one page), in a desktop, landscape or portrait layout.
Item {
    id: root
    objectName: "v2WizardWidget"
    signal tamamlandi()

    V2WizardState {
        id: wz
        onTamamlandi: root.tamamlandi()
    }
    Component.onCompleted: Qt.callLater(wz.basla)

    readonly property var theme: ThemeScope.theme
    readonly property string layoutKind: wz.yerlesim(width)
    readonly property var stepTitles: [
        L10n.t ? L10n.t.stepLevel : "Level",
        L10n.t ? L10n.t.stepType : "Type",
        L10n.t ? L10n.t.selectSentenceComplexity : "Cümle Düzeyi",
        L10n.t ? L10n.t.settings : "Settings"
    ]

    component Welcome: RowLayout {
        property string size: "normal"
        spacing: 14
        Rectangle {
            implicitWidth: parent.size === "desktop" ? 64 : 56
            implicitHeight: implicitWidth
            radius: 16
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.theme.scheme.primary }
                GradientStop { position: 1; color: Qt.darker(root.theme.scheme.primary, 1.25) }
            }
            IconGlyph { anchors.centerIn: parent; name: "menu_book"; size: 28; color: root.theme.scheme.onPrimary }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: L10n.t ? L10n.t.modKelimeOgrenme : "Word Learning"
                font.pixelSize: parent.parent.size === "desktop" ? 30 : parent.parent.size === "compact" ? 22 : 24
                font.weight: Font.ExtraBold
                color: root.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: L10n.t ? L10n.t.wizardWelcomeSubtitle(4) : "Let's get started in 4 steps"
                color: root.theme.scheme.onSurfaceVariant
            }
        }
    }

    component Progress: ColumnLayout {
        visible: !wz.listeModu
        Layout.fillWidth: true
        spacing: 6
        StepProgressBar {
            Layout.fillWidth: true
            step: wz.adim
            total: 4
            barHeight: 4
            cornerRadius: 4
        }
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: root.stepTitles
                Label {
                    required property string modelData
                    required property int index
                    Layout.fillWidth: true
                    horizontalAlignment: index === 0 ? Text.AlignLeft : index === 3 ? Text.AlignRight : Text.AlignHCenter
                    text: modelData
                    font.pixelSize: 11
                    color: index <= wz.adim ? root.theme.scheme.primary : root.theme.scheme.onSurfaceVariant
                }
            }
        }
    }

    component Badge: Rectangle {
        visible: !wz.listeModu
        objectName: "v2WordCountBadge"
        Layout.fillWidth: true
        radius: 12
        color: Qt.rgba(root.theme.scheme.primary.r, root.theme.scheme.primary.g, root.theme.scheme.primary.b, 0.10)
        implicitHeight: badgeRow.implicitHeight + 16
        opacity: wz.rozetAcik ? 1 : 0.6
        Behavior on opacity { NumberAnimation { duration: 250 } }
        RowLayout {
            id: badgeRow
            anchors.centerIn: parent
            spacing: 8
            IconGlyph { name: "menu_book"; size: 18; color: root.theme.scheme.primary }
            BusyIndicator { visible: wz.rozetYukleniyor; running: visible; implicitWidth: 16; implicitHeight: 16 }
            Label {
                objectName: "v2WordCountText"
                visible: !wz.rozetYukleniyor
                text: wz.rozetMetni
                color: root.theme.scheme.primary
                font.weight: Font.DemiBold
            }
        }
    }

    component Content: Item {
        Layout.fillWidth: true
        implicitHeight: loader.item ? loader.item.implicitHeight : 0
        Loader {
            id: loader
            width: parent.width
            opacity: 0
            sourceComponent: wz.listeModu ? listePage
                           : wz.adim === 0 ? levelPage
                           : wz.adim === 1 ? typePage
                           : wz.adim === 2 ? sentencePage : settingsPage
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
            Button {
                id: prevButton
                objectName: "v2WizardPrevious"
                visible: !wz.listeModu && wz.adim > 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: wz.geri()
                contentItem: RowLayout {
                    Item { Layout.fillWidth: true }
                    IconGlyph { name: LayoutMirroring.enabled ? "arrow_forward" : "arrow_back"; size: 18; color: root.theme.scheme.onSurface }
                    Label { text: L10n.t ? L10n.t.previous : "Previous"; color: root.theme.scheme.onSurface }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    radius: 14
                    implicitHeight: 48
                    color: root.theme.scheme.surface
                    border.width: prevButton.visualFocus ? 2 : 1
                    border.color: prevButton.visualFocus ? root.theme.scheme.primary : root.theme.scheme.outline
                }
            }
            Button {
                id: primary
                objectName: "v2WizardPrimary"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                readonly property bool baslat: wz.listeModu || wz.adim === 3
                opacity: wz.ileriAcik ? 1 : 0.4
                focus: true
                onClicked: wz.birincil()
                Keys.onReturnPressed: wz.birincil()
                Behavior on opacity { NumberAnimation { duration: 250 } }
                contentItem: RowLayout {
                    Item { Layout.fillWidth: true }
                    Label {
                        text: primary.baslat ? (L10n.t ? L10n.t.startButton : "Get Started") : (L10n.t ? L10n.t.next : "Next")
                        font.bold: true
                        color: root.theme.scheme.onPrimary
                    }
                    IconGlyph {
                        name: primary.baslat ? "play_arrow" : (LayoutMirroring.enabled ? "arrow_back" : "arrow_forward")
                        size: 18
                        color: root.theme.scheme.onPrimary
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    radius: 14
                    implicitHeight: 48
                    border.width: primary.visualFocus ? 2 : 0
                    border.color: root.theme.scheme.onSurface
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: root.theme.scheme.primary }
                        GradientStop { position: 1; color: Qt.darker(root.theme.scheme.primary, 1.25) }
                    }
                }
            }
        }
        RowLayout {
            objectName: "v2WizardBlocked"
            visible: wz.engelMetni !== ""
            spacing: 6
            IconGlyph { name: "warning"; size: 14; color: root.theme.scheme.error }
            Label { Layout.fillWidth: true; wrapMode: Text.Wrap; text: wz.engelMetni; font.pixelSize: 12; color: root.theme.scheme.error }
        }
    }

    component BottomBar: Rectangle {
        property real sideMargin: 20
        Layout.fillWidth: true
        color: root.theme.scheme.surface
        implicitHeight: nav.implicitHeight + 32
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

    // Desktop: a sidebar of steps beside the content.
    RowLayout {
        visible: root.layoutKind === "desktop"
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.preferredWidth: 340
            Layout.fillHeight: true
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.darker(root.theme.scheme.primary, 1.28) }
                GradientStop { position: 1; color: root.theme.scheme.primary }
            }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 28
                spacing: 18
                Label { text: V2Metin.t(L10n.t, "appTitle", "Quillavar"); font.pixelSize: 24; font.weight: Font.ExtraBold; color: "white" }
                Label { text: L10n.t ? L10n.t.wizardWelcomeSubtitle(4) : "Let's get started in 4 steps"; color: "white"; opacity: 0.85 }
                Repeater {
                    model: [
                        { title: root.stepTitles[0], subtitle: "A1 – C2" },
                        { title: root.stepTitles[1], subtitle: (L10n.t ? L10n.t.noun : "Noun") + ", " + (L10n.t ? L10n.t.verb : "Verb") + "…" },
                        { title: root.stepTitles[2], subtitle: L10n.t ? L10n.t.sentenceTypeTempusShort : "Tempus / Yapı" },
                        { title: root.stepTitles[3], subtitle: L10n.t ? L10n.t.answerMethod : "Answer Method" }
                    ]
                    RowLayout {
                        required property var modelData
                        required property int index
                        readonly property bool done: index < wz.adim
                        readonly property bool current: index === wz.adim
                        spacing: 12
                        opacity: done ? 0.85 : current ? 1 : 0.45
                        Rectangle {
                            implicitWidth: 34
                            implicitHeight: 34
                            radius: 10
                            color: parent.current ? "white" : "transparent"
                            border.width: parent.current ? 0 : 1.5
                            border.color: "white"
                            IconGlyph { visible: parent.parent.done; anchors.centerIn: parent; name: "check"; size: 18; color: "white" }
                            Label {
                                visible: !parent.parent.done
                                anchors.centerIn: parent
                                text: index + 1
                                font.bold: true
                                color: parent.parent.current ? root.theme.scheme.primary : "white"
                            }
                        }
                        ColumnLayout {
                            spacing: 0
                            Label { text: modelData.title; font.bold: true; color: "white" }
                            Label { text: modelData.subtitle; font.pixelSize: 12; color: "white"; opacity: 0.8 }
                        }
                    }
                }
                Item { Layout.fillHeight: true }
                Label { text: "© " + new Date().getFullYear() + " " + V2Metin.t(L10n.t, "appTitle", "Quillavar"); color: "white"; opacity: 0.7; font.pixelSize: 12 }
            }
        }
        ScrollView {
            id: desktopScroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ColumnLayout {
                width: Math.min(desktopScroll.availableWidth - 64, 760)
                x: (desktopScroll.availableWidth - width) / 2
                spacing: 18
                Item { implicitHeight: 16 }
                Welcome { size: "desktop" }
                Progress {}
                Badge {}
                Content {}
                NavRow {}
                Item { implicitHeight: 24 }
            }
        }
    }

    // Landscape: a side panel with the header, the content, and the buttons below both.
    ColumnLayout {
        visible: root.layoutKind === "landscape"
        anchors.fill: parent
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

    // Portrait: one column and the buttons below.
    ColumnLayout {
        visible: root.layoutKind === "portrait"
        anchors.fill: parent
        spacing: 0
        ScrollView {
            id: portraitScroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ColumnLayout {
                width: portraitScroll.availableWidth - 32
                x: 16
                spacing: 14
                Item { implicitHeight: 8 }
                Welcome { size: "normal" }
                Progress {}
                Badge {}
                Content {}
                Item { implicitHeight: 8 }
            }
        }
        BottomBar { sideMargin: 20 }
    }

    Component { id: levelPage; V2WizardKelimeSeviyesi { provider: wz.provider } }
    Component { id: typePage; V2WizardKelimeTuru { provider: wz.provider; wizard: wz } }
    Component { id: sentencePage; V2CumleTuruStep { provider: wz.provider; wizard: wz } }
    Component { id: settingsPage; V2WizardAyarlar { provider: wz.provider; wizard: wz } }
    Component {
        id: listePage
        ColumnLayout {
            objectName: "listeModu"
            spacing: 14
            V2ListeOzetiKarti { wizard: wz }
            V2CumleTuruStep { Layout.fillWidth: true; provider: wz.provider; wizard: wz }
            V2WizardAyarlar { Layout.fillWidth: true; provider: wz.provider; wizard: wz }
        }
    }
}
