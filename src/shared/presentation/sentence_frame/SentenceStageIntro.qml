import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The intro of a sentence exercise's guided stage: which of the twelve stages, what it practises,
// the mastery against the pass threshold; start, or switch to free work. It loads nothing itself.
Item {
    id: root
    objectName: "rehberli_stage"
    /** The exercise's page controller (mode choice and stage intro). */
    property var controller: null
    signal basla()

    readonly property var theme: ThemeScope.theme
    readonly property bool loaded: controller !== null && controller.asamaYuklu

    BusyIndicator {
        objectName: "stageIntroSpinner"
        anchors.centerIn: parent
        visible: !root.loaded
        running: visible
        implicitWidth: 32
        implicitHeight: 32
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        visible: root.loaded
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(scroll.availableWidth - 32, 480)
            x: (scroll.availableWidth - width) / 2
            spacing: 12

            Item { implicitHeight: 24 }
            IconGlyph {
                Layout.alignment: Qt.AlignHCenter
                name: "school_rounded"
                size: 64
                color: root.theme.accent
            }
            Label {
                objectName: "stageIntroProgress"
                Layout.alignment: Qt.AlignHCenter
                text: root.controller ? root.controller.asamaIlerleme : ""
                font.bold: true
                font.letterSpacing: SharedViewRules.letterSpacing(text, 1.2)
                color: root.theme.accent
            }
            Label {
                objectName: "stageIntroTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.controller ? root.controller.asamaBaslik : ""
                font.pixelSize: root.theme.textTheme.headlineSmall.size
                font.bold: true
                color: root.theme.scheme.onSurface
            }
            Label {
                objectName: "stageIntroSubtitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.controller ? root.controller.asamaAltBaslik : ""
                color: root.theme.scheme.onSurfaceVariant
            }
            RehberliMasteryKarti {
                Layout.fillWidth: true
                Layout.topMargin: 8
                mastery: root.controller ? root.controller.mastery : 0
                threshold: root.controller ? root.controller.esik : 0.8
            }
            Button {
                id: startButton
                objectName: "stageIntroStart"
                Layout.fillWidth: true
                Layout.topMargin: 8
                focus: true
                onClicked: root.basla()
                Keys.onReturnPressed: clicked()
                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    IconGlyph { name: "play_arrow_rounded"; size: 20; color: root.theme.scheme.onPrimary }
                    Label {
                        text: L10n.t ? L10n.t.startWorking : ""
                        font.bold: true
                        color: root.theme.scheme.onPrimary
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    radius: 12
                    implicitHeight: 48
                    color: startButton.down ? Qt.darker(root.theme.scheme.primary, 1.1) : root.theme.scheme.primary
                    border.width: startButton.visualFocus ? 2 : 0
                    border.color: root.theme.scheme.onSurface
                }
            }
            Button {
                id: freeButton
                objectName: "stageIntroSwitchToFree"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                onClicked: if (root.controller) root.controller.serbesteGec()
                Keys.onReturnPressed: clicked()
                contentItem: RowLayout {
                    spacing: 6
                    IconGlyph { name: "swap_horiz_rounded"; size: 18; color: root.theme.accent }
                    Label { text: L10n.t ? L10n.t.switchToFreeMode : ""; color: root.theme.accent }
                }
                background: Rectangle {
                    radius: 18
                    implicitHeight: 40
                    color: freeButton.down ? Qt.rgba(root.theme.scheme.primary.r, root.theme.scheme.primary.g, root.theme.scheme.primary.b, 0.12) : "transparent"
                    border.width: freeButton.visualFocus ? 2 : 0
                    border.color: root.theme.scheme.primary
                }
            }
            Item { implicitHeight: 16 }
        }
    }
}
