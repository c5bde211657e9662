import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The intro of the active guided stage: which stage, how far toward the next one, and the way
// into the guided session or over to free work.
Item {
    id: root
    objectName: "anlamdanRehberliStage"
    required property AnlamdanKelimeProvider provider
    /** Starts the guided session. */
    property var startAction: null

    readonly property var theme: ThemeScope.theme

    AnlamdanModController { id: ctl; provider: root.provider }

    LoadingSpinner {
        anchors.centerIn: parent
        visible: !ctl.rehberli
        size: 32
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: ctl.rehberli
        contentHeight: Math.max(column.implicitHeight + 48, height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 32, 480)
            x: (flick.width - width) / 2
            y: Math.max(24, (flick.height - implicitHeight) / 2)
            spacing: 0

            IconGlyph {
                Layout.alignment: Qt.AlignHCenter
                name: "school"
                size: 56
                color: root.theme.accent
            }
            Label {
                objectName: "asamaSayaci"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                text: ctl.asamaSayaci
                font.pixelSize: root.theme.textTheme.labelLarge.size
                font.weight: Font.Bold
                font.letterSpacing: SharedViewRules.letterSpacing(text, 1.5)
                color: root.theme.accent
            }
            Label {
                objectName: "asamaAdi"
                Layout.fillWidth: true
                Layout.topMargin: 6
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: ctl.asamaAdi
                font.pixelSize: root.theme.textTheme.headlineSmall.size
                font.weight: Font.Bold
                color: root.theme.scheme.onSurface
            }
            Label {
                objectName: "asamaAciklama"
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: ctl.asamaAciklama
                font.pixelSize: root.theme.textTheme.bodyMedium.size
                color: root.theme.scheme.onSurfaceVariant
            }
            AnlamdanMasteryKarti {
                Layout.fillWidth: true
                Layout.topMargin: 24
                controller: ctl
            }
            Button {
                id: startButton
                objectName: "rehberliBaslat"
                Layout.fillWidth: true
                Layout.topMargin: 24
                focus: true
                text: L10n.t.startWorking
                icon.width: 0
                onClicked: if (typeof root.startAction === "function") root.startAction()
                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    IconGlyph { name: "play_arrow"; size: 20; color: root.theme.scheme.onPrimary }
                    Label {
                        text: startButton.text
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: root.theme.scheme.onPrimary
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    implicitHeight: 48
                    radius: 12
                    color: root.theme.scheme.primary
                    opacity: startButton.down ? 0.85 : 1
                    border.width: startButton.visualFocus ? 2 : 0
                    border.color: root.theme.scheme.onSurface
                }
            }
            Button {
                id: freeButton
                objectName: "serbesteGec"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                flat: true
                text: L10n.t.switchToFreeMode
                onClicked: ctl.serbesteGec()
                contentItem: RowLayout {
                    spacing: 6
                    IconGlyph { name: "swap_horiz"; size: 18; color: root.theme.accent }
                    Label {
                        text: freeButton.text
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: root.theme.accent
                    }
                }
                background: Item {
                    implicitHeight: 40
                    Rectangle {
                        anchors.fill: parent
                        radius: 20
                        color: root.theme.scheme.primary
                        opacity: freeButton.down ? 0.12 : (freeButton.hovered || freeButton.visualFocus) ? 0.08 : 0
                    }
                    FocusRing { control: freeButton; controlRadius: 20; gap: 3; ringColor: root.theme.accent }
                }
            }
        }
    }
}
