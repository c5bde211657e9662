import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The two-step set-up of free article practice: the levels, then two answer settings, in the
// shared wizard frame's three widths. Every choice goes straight into the state holder; the
// wizard keeps only its step.
Item {
    id: root
    objectName: "artikelWizard"
    required property ArtikelCalismaProvider provider
    /** Starts the quiz ("Get Started" on step 2). */
    property var completeAction: null

    /** 0: levels, 1: settings. */
    property alias adim: wz.adim
    readonly property var theme: ThemeScope.theme
    readonly property color primary: theme.scheme.primary
    readonly property bool seviyeVar: provider && provider.seciliSeviyeler.length > 0
    readonly property int sayi: provider ? provider.artikelKelimeSayisi : 0
    readonly property bool canNext: seviyeVar
    /** "desktop", "tablet" or "mobile", as the frame lays itself out. */
    readonly property alias layoutKind: frame.layoutKind

    // The steps: "next" only with a level; on the last step it starts the quiz.
    WizardAdimlari {
        id: wz
        adimSayisi: 2
        ileriSarti: root.canNext
        onBaslat: if (typeof root.completeAction === "function") root.completeAction()
    }

    // The counts are asked for after the first frame.
    Timer { interval: 0; running: true; onTriggered: if (root.provider) root.provider.loadKelimeSayilariIste() }

    component SeviyeAdimi: ColumnLayout {
        spacing: 14
        WizardStepHeader { Layout.fillWidth: true; iconName: "stairs"; title: L10n.t.selectLevel; description: L10n.t.selectLevelDesc }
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
        WizardStepHeader { Layout.fillWidth: true; iconName: "tune"; title: L10n.t.adjustSettings; description: L10n.t.adjustSettingsDesc }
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
                    IconGlyph { name: "volume_up"; size: 22; color: root.theme.accent }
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
                    IconGlyph { name: "lightbulb"; size: 22; color: root.theme.accent }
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

    WizardFrame {
        id: frame
        anchors.fill: parent
        wizard: wz
        icon: "spellcheck"
        title: L10n.t.modArtikelCalisma
        subtitle: L10n.t.wizardWelcomeSubtitle(2)
        appTitle: L10n.t.appTitle
        sidebarSteps: [
            { title: L10n.t.stepLevel, subtitle: "A1 – C2" },
            { title: L10n.t.settings, subtitle: L10n.t.answerMethod }
        ]
        progressLabels: [L10n.t.stepLevel, L10n.t.settings]
        nextLabel: L10n.t.next
        startLabel: L10n.t.startButton
        previousLabel: L10n.t.previous
        gradientNavigation: true
        blockedHint: L10n.t.selectAtLeastOneLevel
        badge: WizardCountBadge {
            objectName: "artikelWizardRozet"
            loading: !!root.provider && !root.provider.kelimeSayilariYuklendi
            full: root.seviyeVar && root.sayi !== 0
            text: !root.seviyeVar ? L10n.t.selectLevelToSeeCount
                  : root.sayi < 1 ? L10n.t.noWordsMatchCriteria : L10n.t.wordsFound(root.sayi)
        }
        steps: [
            Component { SeviyeAdimi {} },
            Component { AyarAdimi {} }
        ]
    }
}
