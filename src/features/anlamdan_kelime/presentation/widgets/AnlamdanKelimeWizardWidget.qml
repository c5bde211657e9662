import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The set-up wizard of the word-from-meaning exercise: word types, levels, answer settings, in the
// shared wizard frame's three widths. Every choice goes straight into the state holder; the wizard
// keeps only its step.
Item {
    id: root
    objectName: "anlamdanWizard"
    required property AnlamdanKelimeProvider provider
    /** Starts the session ("Get Started" on the last step). */
    property var startAction: null

    readonly property var theme: ThemeScope.theme
    readonly property color primary: theme.scheme.primary
    /** "desktop", "tablet" or "mobile", as the frame lays itself out. */
    readonly property alias layoutKind: frame.layoutKind
    readonly property var stepNames: ["wordType", "wordLevel", "settings"]
    readonly property var stepLabels: [tx("stepType", "Type"), L10n.t.stepLevel, L10n.t.settings]

    function tx(key, fallback) { const v = L10n.t ? L10n.t[key] : undefined; return v ? v : fallback }

    AnlamdanWizardController {
        id: ctl
        provider: root.provider
        onBaslat: if (typeof root.startAction === "function") root.startAction()
    }
    // The counts are asked for after the first frame.
    Timer { interval: 0; running: true; onTriggered: ctl.acildi() }

    WizardFrame {
        id: frame
        anchors.fill: parent
        wizard: ctl
        icon: "translate"
        title: L10n.t.modKelimeBulma
        subtitle: L10n.t.wizardWelcomeSubtitle(3)
        appTitle: L10n.t.appTitle
        sidebarSteps: [
            { title: root.stepLabels[0], subtitle: KelimeTuruEtiketi.liste(L10n.t, ["NOUN", "VERB"]) + "…" },
            { title: root.stepLabels[1], subtitle: "A1 – C2" },
            { title: root.stepLabels[2], subtitle: root.tx("answerMethod", "Answer Method") }
        ]
        progressLabels: root.stepLabels
        nextLabel: L10n.t.next
        startLabel: L10n.t.startButton
        previousLabel: L10n.t.previous
        gradientNavigation: true
        badge: WizardCountBadge {
            loading: ctl.rozetYukleniyor
            full: ctl.rozetTamOpak
            text: ctl.rozetMetni
        }
        steps: [typeStep, levelStep, settingsStep]
    }

    Component {
        id: typeStep
        ColumnLayout {
            objectName: "wizardStep_wordType"
            spacing: 16
            WizardStepHeader { Layout.fillWidth: true; iconName: "category"; title: L10n.t.selectWordType; description: root.tx("selectWordTypeDesc", "What types of words do you want to learn?") }
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: 4
                rowSpacing: 4
                Repeater {
                    model: ["NOUN", "VERB", "ADJ", "ADV", "ADP"]
                    WizardWordTypeCard {
                        required property string modelData
                        objectName: "turKarti_" + modelData
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        type: modelData
                        label: L10n.t ? ctl.turEtiketi(modelData) : modelData
                        selected: root.provider.seciliTurler.indexOf(modelData) >= 0
                        tapAction: function() { root.provider.turDegistir(modelData) }
                    }
                }
                Item { Layout.fillWidth: true; Layout.preferredWidth: 1 }
            }
        }
    }

    Component {
        id: levelStep
        ColumnLayout {
            objectName: "wizardStep_wordLevel"
            spacing: 16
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
                    Label {
                        text: group.modelData.label.toUpperCase()
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        font.letterSpacing: SharedViewRules.letterSpacing(text, 1)
                        color: root.theme.scheme.onSurfaceVariant
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: group.modelData.levels
                            WizardLevelChip {
                                required property string modelData
                                objectName: "seviyeChip_" + modelData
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
    }

    Component {
        id: settingsStep
        ColumnLayout {
            objectName: "wizardStep_settings"
            spacing: 12
            WizardStepHeader { Layout.fillWidth: true; iconName: "tune"; title: L10n.t.adjustSettings; description: L10n.t.adjustSettingsDesc }
            WizardSettingsCard {
                objectName: "listeKarti"
                visible: ctl.listeModu
                RowLayout {
                    spacing: 10
                    IconGlyph { name: "list"; size: 22; color: root.theme.accent }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: root.provider.aktifListe.liste_adi || ""
                            elide: Text.ElideRight
                            font.weight: Font.DemiBold
                            color: root.theme.scheme.onSurface
                        }
                        Label {
                            text: root.provider.ddListeKelimeSayisi + " kelime"
                            font.pixelSize: 12
                            color: root.theme.scheme.onSurfaceVariant
                        }
                    }
                }
            }
            WizardSettingsCard {
                Label {
                    text: root.tx("answerMethod", "Answer Method")
                    font.weight: Font.DemiBold
                    color: root.theme.scheme.onSurface
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    WizardMethodOption {
                        objectName: "cevapCoktanSecme"
                        Layout.preferredWidth: 1
                        label: root.tx("multipleChoice", "Multiple Choice")
                        iconName: "checklist"
                        selected: root.provider.cevaplamaCoktanSecme
                        onClicked: root.provider.updateCevaplamaCoktanSecme(true)
                    }
                    WizardMethodOption {
                        objectName: "cevapYazili"
                        Layout.preferredWidth: 1
                        label: root.tx("writtenAnswer", "Written Answer")
                        iconName: "edit"
                        selected: !root.provider.cevaplamaCoktanSecme
                        onClicked: root.provider.updateCevaplamaCoktanSecme(false)
                    }
                }
            }
            WizardSettingsCard {
                SwitchListRow {
                    objectName: "goetheFiltresi"
                    title: L10n.t.onlyGoetheB1Words
                    subtitle: root.tx("onlyGoetheB1Desc", "Only words that may appear in the Goethe Certificate exam.")
                    checked: root.provider.goetheFiltresi.length === 1 && root.provider.goetheFiltresi[0] === 1
                    onSwitched: (value) => root.provider.goetheDegistir(value ? [1] : [0, 1])
                }
            }
            WizardSettingsCard {
                objectName: "sikSayisiKarti"
                visible: root.provider.cevaplamaCoktanSecme
                Label {
                    text: L10n.t.numberOfOptions
                    font.weight: Font.DemiBold
                    color: root.theme.scheme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: L10n.t.numberOfOptionsDesc
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: root.theme.scheme.onSurfaceVariant
                }
                SegmentedChoice {
                    objectName: "sikSayisi"
                    model: [{ value: 4, label: "4" }, { value: 5, label: "5" }, { value: 6, label: "6" }]
                    currentValue: root.provider.sikSayisi
                    onActivated: (value) => root.provider.updateSikSayisi(value)
                }
            }
        }
    }
}
