import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The intro of the active guided stage of the article practice: which stage, its mastery against
// the 70 % threshold, and the way into the guided session or over to free work.
Item {
    id: root
    objectName: "artikelRehberliStage"
    required property ArtikelCalismaProvider provider
    /** Starts the guided session. */
    property var startAction: null

    readonly property var theme: ThemeScope.theme

    readonly property bool rehberli: root.provider !== null && root.provider.calismaModu === "rehberli"
    readonly property int indeks: root.provider ? root.provider.aktifAsama : 0
    readonly property var asama: ArtikelCalismaAsamalari.asama(L10n.t, indeks)

    LoadingSpinner {
        anchors.centerIn: parent
        visible: !root.rehberli
        size: 32
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: root.rehberli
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
                text: L10n.t ? L10n.t.modcStageProgress(root.indeks + 1, 6) : "Aşama " + (root.indeks + 1) + " / " + 6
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
                text: root.asama.ad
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
                text: root.asama.aciklama
                font.pixelSize: root.theme.textTheme.bodyMedium.size
                color: root.theme.scheme.onSurfaceVariant
            }
            RehberliMasteryKarti {
                Layout.fillWidth: true
                Layout.topMargin: 24
                mastery: root.provider ? root.provider.asamaMastery : 0
                threshold: 0.7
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
                onClicked: if (root.provider) root.provider.updateCalismaModuAdi("serbest")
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
