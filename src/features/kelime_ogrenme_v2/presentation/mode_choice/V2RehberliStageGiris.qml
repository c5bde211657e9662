import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The guided stage introduction, and in its stage-passed form the stop after a climb: the
// stage, its mastery, the answer method and the start (or continue) button.
Item {
    id: root
    property KelimeOgrenmeV2Provider provider: null
    property bool gecisDuragi: false
    property bool gunlukTur: false
    signal basla()

    readonly property var theme: ThemeScope.theme
    readonly property var g: st.giris

    V2ModSecimState { id: st; provider: root.provider }

    BusyIndicator {
        objectName: "v2StageLoading"
        anchors.centerIn: parent
        visible: !root.provider || !root.provider.asamaYuklu
        running: visible
        implicitWidth: 32
        implicitHeight: 32
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        visible: root.provider && root.provider.asamaYuklu
        contentWidth: availableWidth

        ColumnLayout {
            width: Math.min(scroll.availableWidth - 32, 480)
            x: (scroll.availableWidth - width) / 2
            spacing: 12

            Item { implicitHeight: 16 }
            IconGlyph {
                Layout.alignment: Qt.AlignHCenter
                name: root.gecisDuragi ? "celebration" : "school"
                size: 56
                color: root.gecisDuragi ? "#FFB300" : root.theme.accent
            }
            Rectangle {
                objectName: "v2PassBox"
                visible: root.gecisDuragi && root.g.tur !== undefined
                Layout.fillWidth: true
                radius: 16
                color: Qt.rgba(root.theme.scheme.primary.r, root.theme.scheme.primary.g, root.theme.scheme.primary.b, 0.08)
                implicitHeight: passColumn.implicitHeight + 24
                ColumnLayout {
                    id: passColumn
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 6
                    Label {
                        objectName: "v2PassTitle"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.g.bildirimBaslik || ""
                        font.pixelSize: root.theme.textTheme.headlineSmall.size
                        font.bold: true
                        color: root.theme.scheme.onSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.g.bildirimMetin || ""
                        font.pixelSize: 15
                        color: root.theme.scheme.onSurfaceVariant
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: (root.g.aralik || "") !== ""
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.g.aralik || ""
                        color: root.theme.accent
                    }
                }
            }
            Label {
                objectName: "v2StageLine"
                Layout.alignment: Qt.AlignHCenter
                text: root.g.asamaSatiri || ""
                font.bold: true
                font.letterSpacing: SharedViewRules.letterSpacing(text, 1.2)
                color: root.theme.accent
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.g.baslik || ""
                font.pixelSize: root.theme.textTheme.headlineSmall.size
                font.bold: true
                color: root.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.g.altBaslik || ""
                color: root.theme.scheme.onSurfaceVariant
            }
            Label {
                Layout.fillWidth: true
                visible: (root.g.havuz || "") !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.g.havuz || ""
                font.pixelSize: root.theme.textTheme.bodySmall.size
                color: root.theme.scheme.onSurfaceVariant
            }
            RehberliMasteryKarti {
                Layout.fillWidth: true
                mastery: root.g.mastery || 0
                threshold: 1
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.t ? L10n.t.modcRegionTargetHint : "Complete this region to 100% — the next stage unlocks automatically."
                font.pixelSize: root.theme.textTheme.bodySmall.size
                color: root.theme.scheme.onSurfaceVariant
            }
            Rectangle {
                Layout.fillWidth: true
                radius: 12
                color: root.theme.scheme.surfaceContainerLow
                border.color: root.theme.scheme.outlineVariant
                implicitHeight: methodColumn.implicitHeight + 16
                ColumnLayout {
                    id: methodColumn
                    anchors.fill: parent
                    anchors.margins: 8
                    ItemDelegate {
                        id: methodHeader
                        objectName: "v2MethodExpander"
                        Layout.fillWidth: true
                        property bool expanded: false
                        onClicked: expanded = !expanded
                        contentItem: RowLayout {
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label { text: L10n.t ? L10n.t.answerMethod : "Answer Method"; font.bold: true; color: root.theme.scheme.onSurface }
                                Label { text: root.g.cevaplamaEtiketi || ""; color: root.theme.scheme.onSurfaceVariant }
                            }
                            IconGlyph { name: methodHeader.expanded ? "expand_less" : "expand_more"; size: 22; color: root.theme.scheme.onSurfaceVariant }
                        }
                    }
                    V2CevaplamaTuruSecici {
                        visible: methodHeader.expanded
                        Layout.fillWidth: true
                        provider: root.provider
                        baslikGoster: false
                    }
                }
            }
            Button {
                id: startButton
                objectName: "v2StageStart"
                Layout.fillWidth: true
                focus: true
                onClicked: root.basla()
                Keys.onReturnPressed: clicked()
                contentItem: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    IconGlyph { name: root.gecisDuragi ? "arrow_forward" : "play_arrow"; size: 20; color: root.theme.scheme.onPrimary }
                    Label {
                        text: root.gecisDuragi ? V2Metin.t(L10n.t, "lpContinue", "CONTINUE")
                                               : (L10n.t ? L10n.t.startWorking : "Start Studying")
                        font.bold: true
                        color: root.theme.scheme.onPrimary
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    radius: 12
                    implicitHeight: 48
                    color: root.theme.scheme.primary
                    border.width: startButton.visualFocus ? 2 : 0
                    border.color: root.theme.scheme.onPrimary
                }
            }
            Button {
                objectName: "v2SwitchToFree"
                visible: !root.gunlukTur
                Layout.alignment: Qt.AlignHCenter
                flat: true
                onClicked: if (root.provider) root.provider.setCalismaModuAdi("serbest")
                contentItem: RowLayout {
                    spacing: 6
                    IconGlyph { name: "swap_horiz"; size: 18; color: root.theme.accent }
                    Label { text: L10n.t ? L10n.t.switchToFreeMode : "Switch to Free Mode"; color: root.theme.accent }
                }
                background: Item {}
            }
            Item { implicitHeight: 16 }
        }
    }
}
