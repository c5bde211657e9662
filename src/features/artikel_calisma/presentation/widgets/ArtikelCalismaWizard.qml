import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The two-step set-up of free article practice: the levels, then two answer settings. Every choice
// goes straight into the state holder; the wizard keeps only its step.
Item {
    id: root
    objectName: "artikelWizard"
    required property ArtikelCalismaProvider provider
    /** Starts the quiz ("Get Started" on step 2). */
    property var completeAction: null

    /** 0: levels, 1: settings. */
    property int adim: 0
    readonly property var theme: ThemeScope.theme
    readonly property color primary: theme.scheme.primary
    readonly property color primaryBlend: Qt.tint(primary, Qt.rgba(theme.scheme.onPrimary.r, theme.scheme.onPrimary.g, theme.scheme.onPrimary.b, 0.28))
    readonly property bool seviyeVar: provider && provider.seciliSeviyeler.length > 0
    readonly property int sayi: provider ? provider.artikelKelimeSayisi : 0
    readonly property bool canNext: seviyeVar
    readonly property bool yan: width >= 600

    // The counts are asked for after the first frame.
    Timer { interval: 0; running: true; onTriggered: if (root.provider) root.provider.loadKelimeSayilariIste() }

    component WelcomeHeader: RowLayout {
        spacing: 12
        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 14
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.primary }
                GradientStop { position: 1; color: root.primaryBlend }
            }
            IconGlyph { anchors.centerIn: parent; name: "spellcheck"; size: 22; color: root.theme.scheme.onPrimary }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: L10n.t.modArtikelCalisma
                elide: Text.ElideRight
                font.pixelSize: root.theme.textTheme.titleMedium.size
                font.weight: Font.Bold
                color: root.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                text: L10n.t.wizardWelcomeSubtitle(2)
                elide: Text.ElideRight
                font.pixelSize: root.theme.textTheme.bodySmall.size
                color: root.theme.scheme.onSurfaceVariant
            }
        }
    }

    component Progress: ColumnLayout {
        spacing: 6
        StepProgressBar {
            Layout.fillWidth: true
            step: root.adim
            total: 2
            barHeight: 6
            cornerRadius: 3
        }
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: [L10n.t.stepLevel, L10n.t.settings]
                Label {
                    required property string modelData
                    required property int index
                    Layout.fillWidth: true
                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                    text: modelData
                    font.pixelSize: 11
                    font.weight: index === root.adim ? Font.Bold : Font.Normal
                    color: index <= root.adim ? root.primary : root.theme.scheme.onSurfaceVariant
                }
            }
        }
    }

    component CountBadge: Rectangle {
        objectName: "artikelWizardRozet"
        implicitHeight: badgeRow.implicitHeight + 16
        radius: 12
        color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.08)
        border.width: 1
        border.color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.25)
        opacity: root.seviyeVar && root.sayi !== 0 ? 1 : 0.6
        Behavior on opacity { NumberAnimation { duration: 250 } }
        RowLayout {
            id: badgeRow
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8
            IconGlyph { name: "menu_book"; size: 18; color: root.primary }
            LoadingSpinner { visible: root.provider && !root.provider.kelimeSayilariYuklendi; size: 16 }
            Label {
                objectName: "artikelWizardRozetMetni"
                Layout.fillWidth: true
                visible: root.provider && root.provider.kelimeSayilariYuklendi
                text: !root.seviyeVar ? L10n.t.selectLevelToSeeCount
                      : root.sayi < 1 ? L10n.t.noWordsMatchCriteria : L10n.t.wordsFound(root.sayi)
                wrapMode: Text.Wrap
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: root.primary
            }
        }
    }

    component StepHeader: RowLayout {
        property string icon
        property string title
        property string description
        spacing: 12
        IconGlyph { name: parent.icon; size: 28; color: root.primary }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { Layout.fillWidth: true; text: parent.parent.title; wrapMode: Text.Wrap; font.pixelSize: root.theme.textTheme.titleLarge.size; font.weight: Font.Bold; color: root.theme.scheme.onSurface }
            Label { Layout.fillWidth: true; text: parent.parent.description; wrapMode: Text.Wrap; color: root.theme.scheme.onSurfaceVariant }
        }
    }

    component SeviyeAdimi: ColumnLayout {
        spacing: 14
        StepHeader { Layout.fillWidth: true; icon: "stairs"; title: L10n.t.selectLevel; description: L10n.t.selectLevelDesc }
        Repeater {
            model: [{ label: L10n.t.satzgliedPresetBaslangic, levels: ["A1", "A2"] },
                    { label: L10n.t.satzgliedPresetOrta, levels: ["B1", "B2"] },
                    { label: L10n.t.satzgliedPresetIleri, levels: ["C1", "C2"] }]
            ColumnLayout {
                id: group
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 6
                Label { text: group.modelData.label.toUpperCase(); font.pixelSize: 11; font.weight: Font.Bold; color: root.theme.scheme.onSurfaceVariant }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Repeater {
                        model: group.modelData.levels
                        WizardLevelChip {
                            required property string modelData
                            objectName: "artikelSeviye_" + modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: modelData
                            levelGroup: group.index
                            selected: root.provider.seciliSeviyeler.indexOf(modelData) >= 0
                            tapAction: function() { root.provider.seviyeDegistir(modelData) }
                        }
                    }
                }
            }
        }
    }

    component AyarAdimi: ColumnLayout {
        spacing: 14
        StepHeader { Layout.fillWidth: true; icon: "tune"; title: L10n.t.adjustSettings; description: L10n.t.adjustSettingsDesc }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: toggles.implicitHeight + 16
            radius: 16
            color: root.theme.scheme.surfaceContainerLow
            border.width: 1
            border.color: root.theme.scheme.outlineVariant
            ColumnLayout {
                id: toggles
                anchors.fill: parent
                anchors.margins: 8
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    IconGlyph { name: "volume_up"; size: 22; color: root.primary }
                    SwitchListRow {
                        objectName: "artikelWizardOtomatikSes"
                        Layout.fillWidth: true
                        title: L10n.t.autoPronunciation
                        subtitle: L10n.t.autoPronunciationDesc
                        checked: root.provider.otomatikSeslendirme
                        onSwitched: (value) => root.provider.updateOtomatikSeslendirme(value)
                    }
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: root.theme.scheme.outlineVariant }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    IconGlyph { name: "lightbulb"; size: 22; color: root.primary }
                    SwitchListRow {
                        objectName: "artikelWizardSonEk"
                        Layout.fillWidth: true
                        title: L10n.t.showWordEndingHint
                        subtitle: L10n.t.showWordEndingHintDesc
                        checked: root.provider.sonEkIpucu
                        onSwitched: (value) => root.provider.updateSonEkIpucu(value)
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            ColumnLayout {
                id: column
                width: Math.min(flick.width - 32, 640)
                x: (flick.width - width) / 2
                y: 24
                spacing: 18
                WelcomeHeader { Layout.fillWidth: true }
                Progress { Layout.fillWidth: true }
                CountBadge { Layout.fillWidth: true }
                Loader {
                    id: step
                    Layout.fillWidth: true
                    sourceComponent: root.adim === 0 ? seviyeAdimi : ayarAdimi
                    onSourceComponentChanged: fade.restart()
                    NumberAnimation { id: fade; target: step; property: "opacity"; from: 0; to: 1; duration: 280 }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: nav.implicitHeight + 24
            color: root.theme.scheme.surface
            Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: root.theme.scheme.outlineVariant }
            ColumnLayout {
                id: nav
                width: Math.min(parent.width - 32, 640)
                x: (parent.width - width) / 2
                y: 12
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Button {
                        id: backButton
                        objectName: "artikelWizardGeri"
                        visible: root.adim === 1
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: L10n.t.previous
                        onClicked: root.adim = 0
                        contentItem: RowLayout {
                            spacing: 6
                            Item { Layout.fillWidth: true }
                            IconGlyph { name: root.LayoutMirroring.enabled ? "arrow_forward" : "arrow_back"; size: 18; color: root.primary }
                            Label { text: backButton.text; font.weight: Font.DemiBold; color: root.primary }
                            Item { Layout.fillWidth: true }
                        }
                        background: Rectangle {
                            implicitHeight: 48
                            radius: 14
                            color: "transparent"
                            border.width: backButton.visualFocus ? 2 : 1
                            border.color: root.primary
                        }
                    }
                    Button {
                        id: primaryButton
                        objectName: "artikelWizardIleri"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        focus: true
                        text: root.adim === 0 ? L10n.t.next : L10n.t.startButton
                        opacity: root.canNext ? 1 : 0.4
                        Behavior on opacity { NumberAnimation { duration: 250 } }
                        onClicked: {
                            if (!root.canNext)
                                return
                            if (root.adim === 0)
                                root.adim = 1
                            else if (typeof root.completeAction === "function")
                                root.completeAction()
                        }
                        contentItem: RowLayout {
                            spacing: 6
                            Item { Layout.fillWidth: true }
                            Label { text: primaryButton.text; font.weight: Font.Bold; color: root.theme.scheme.onPrimary }
                            IconGlyph {
                                name: root.adim === 0 ? (root.LayoutMirroring.enabled ? "arrow_back" : "arrow_forward") : "play_arrow"
                                size: 18
                                color: root.theme.scheme.onPrimary
                            }
                            Item { Layout.fillWidth: true }
                        }
                        background: Rectangle {
                            implicitHeight: 48
                            radius: 14
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: root.primary }
                                GradientStop { position: 1; color: root.primaryBlend }
                            }
                            border.width: primaryButton.visualFocus ? 2 : 0
                            border.color: root.theme.scheme.onSurface
                        }
                    }
                }
                RowLayout {
                    objectName: "artikelWizardUyari"
                    visible: root.adim === 0 && !root.seviyeVar
                    spacing: 6
                    IconGlyph { name: "warning"; size: 16; color: root.theme.scheme.error }
                    Label { text: L10n.t.selectAtLeastOneLevel; font.pixelSize: 12; color: root.theme.scheme.error }
                }
            }
        }
    }

    Component { id: seviyeAdimi; SeviyeAdimi {} }
    Component { id: ayarAdimi; AyarAdimi {} }
}
