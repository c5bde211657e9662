import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The word-matching game's set-up: the preset, the level and word type, the four numbers, then
// the start, which opens the game over this wizard. Closing the game comes back to the last step.
RoutePage {
    id: page
    objectName: "kelimeEslestirmeAyarScreen"
    readonly property var theme: ThemeScope.theme
    readonly property color primary: theme.scheme.primary

    KelimeEslestirmeAyarController { id: ctl }

    header: ExerciseAppBar { title: L10n.t ? L10n.t.modKelimeEslestirme : "Kelime Eşleştirme" }

    // A preset card: icon, name and description; the current one in the primary gradient with a check.
    component PresetKarti: AbstractButton {
        id: card
        property string mod
        property string iconName
        property string title
        property string desc
        property color accent
        readonly property bool selected: ctl.mod === mod
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        padding: 14
        scale: selected ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: 200 } }
        Accessible.role: Accessible.RadioButton
        Accessible.checked: selected
        Accessible.name: title
        onClicked: ctl.presetSec(mod)
        Keys.onReturnPressed: clicked()
        background: WizardCardBackground { selected: card.selected; focused: card.visualFocus; radius: 16; shadowOpacity: 0.2 }
        contentItem: ColumnLayout {
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                IconGlyph { name: card.iconName; size: 24; color: card.selected ? page.theme.scheme.onPrimary : page.theme.textTone(card.accent) }
            }
            Label {
                Layout.fillWidth: true
                text: card.title
                font.bold: true
                font.pixelSize: 15
                elide: Text.ElideRight
                color: card.selected ? page.theme.scheme.onPrimary : page.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                text: card.desc
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 12
                color: card.selected ? page.theme.scheme.onPrimary : page.theme.scheme.onSurfaceVariant
            }
        }
    }

    component ModAdimi: ColumnLayout {
        spacing: 14
        WizardStepHeader { Layout.fillWidth: true; iconName: "tune"; title: L10n.t.presetsTitle; description: L10n.t.difficulty }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 10
            rowSpacing: 10
            PresetKarti { objectName: "preset_easy"; mod: "easy"; iconName: "local_fire_department"; accent: "#43A047"; title: L10n.t.easyPreset; desc: L10n.t.easyPresetDesc }
            PresetKarti { objectName: "preset_medium"; mod: "medium"; iconName: "bolt"; accent: "#1E88E5"; title: L10n.t.mediumPreset; desc: L10n.t.mediumPresetDesc }
            PresetKarti { objectName: "preset_hard"; mod: "hard"; iconName: "whatshot"; accent: "#E53935"; title: L10n.t.hardPreset; desc: L10n.t.hardPresetDesc }
            PresetKarti { objectName: "preset_endless"; mod: "endless"; iconName: "all_inclusive"; accent: "#8E24AA"; title: L10n.t.endlessPreset; desc: L10n.t.endlessPresetDesc }
        }
    }

    component SeviyeTurAdimi: ColumnLayout {
        spacing: 14
        WizardStepHeader { Layout.fillWidth: true; iconName: "stairs"; title: L10n.t.selectLevel; description: L10n.t.selectLevelDesc }
        Flow {
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: ctl.seviyeler
                WizardLevelChip {
                    required property string modelData
                    required property int index
                    objectName: "keSeviye_" + modelData
                    width: 96
                    label: modelData
                    levelGroup: Math.floor(index / 2)
                    selected: ctl.seviye === modelData
                    tapAction: function() { ctl.seviyeSec(modelData) }
                }
            }
        }
        WizardStepHeader { Layout.fillWidth: true; iconName: "category"; title: L10n.t.selectWordType }
        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 8
            rowSpacing: 8
            Repeater {
                model: ctl.kelimeTurleri
                WizardWordTypeCard {
                    required property string modelData
                    objectName: "keTur_" + modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    type: modelData
                    label: L10n.t ? ctl.turAdi(modelData) : modelData
                    selected: ctl.kelimeTuru === modelData
                    tapAction: function() { ctl.turSec(modelData) }
                }
            }
        }
    }

    // One number row: icon, label, the value badge and the slider; a disabled row is faded and still.
    component SayiSatiri: ColumnLayout {
        id: row
        property string iconName
        property string label
        property string badge
        property real from
        property real to
        property real stepSize: 1
        property real value
        property bool active: true
        signal moved(real value)
        Layout.fillWidth: true
        opacity: active ? 1 : 0.4
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            IconGlyph { name: row.iconName; size: 22; color: page.theme.accent }
            Label { Layout.fillWidth: true; text: row.label; font.bold: true; color: page.theme.scheme.onSurface }
            Rectangle {
                radius: 10
                color: Qt.rgba(page.primary.r, page.primary.g, page.primary.b, 0.12)
                implicitWidth: Math.max(40, badgeText.implicitWidth + 16)
                implicitHeight: badgeText.implicitHeight + 6
                Label { id: badgeText; objectName: "sayiRozeti"; anchors.centerIn: parent; text: row.badge; font.bold: true; color: page.theme.accent }
            }
        }
        DbSlider {
            objectName: "sayiSlider"
            Layout.fillWidth: true
            enabled: row.active
            from: row.from
            to: row.to
            divisions: Math.round((row.to - row.from) / row.stepSize)
            value: row.active ? Math.min(row.to, Math.max(row.from, row.value)) : row.from
            displayValue: row.badge
            onMoved: row.moved(value)
        }
    }

    component AyarAdimi: ColumnLayout {
        spacing: 14
        WizardStepHeader { Layout.fillWidth: true; iconName: "tune"; title: L10n.t.adjustSettings; description: L10n.t.adjustSettingsDesc }
        WizardSettingsCard {
            spacing: 8
            SayiSatiri {
                objectName: "keCiftSatiri"
                iconName: "view_agenda"; label: L10n.t.pairCount; badge: String(ctl.ciftSayisi)
                from: 2; to: 10; value: ctl.ciftSayisi
                onMoved: (v) => ctl.ciftSayisiKaydir(v)
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: page.theme.scheme.outlineVariant }
            SayiSatiri {
                objectName: "keTurSatiri"
                iconName: "layers"; label: L10n.t.stageCount; badge: ctl.endless ? "∞" : String(ctl.turSayisi)
                from: 2; to: 10; value: ctl.turSayisi; active: !ctl.endless
                onMoved: (v) => ctl.turSayisiKaydir(v)
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: page.theme.scheme.outlineVariant }
            SayiSatiri {
                objectName: "keSaniyeSatiri"
                iconName: "timer"; label: L10n.t.durationSeconds; badge: ctl.endless ? "∞" : String(ctl.saniye)
                from: 30; to: 300; stepSize: 15; value: ctl.saniye; active: !ctl.endless
                onMoved: (v) => ctl.saniyeKaydir(v)
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: page.theme.scheme.outlineVariant }
            SayiSatiri {
                objectName: "keCanSatiri"
                iconName: "favorite"; label: L10n.t.lives; badge: String(ctl.can)
                from: 2; to: 10; value: ctl.can
                onMoved: (v) => ctl.canKaydir(v)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            radius: 12
            color: Qt.rgba(page.primary.r, page.primary.g, page.primary.b, 0.08)
            implicitHeight: info.implicitHeight + 20
            RowLayout {
                id: info
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                IconGlyph { name: "info"; size: 18; color: page.theme.accent }
                Label {
                    objectName: "keBilgi"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: ctl.endless ? L10n.t.endlessMode
                                      : L10n.t.totalWordsFetch(ctl.ciftSayisi * ctl.turSayisi, ctl.ciftSayisi, ctl.turSayisi)
                    color: page.theme.scheme.onSurface
                }
            }
        }
    }

    WizardFrame {
        anchors.fill: parent
        wizard: ctl
        icon: "extension"
        title: L10n.t ? L10n.t.modKelimeEslestirme : "Kelime Eşleştirme"
        subtitle: L10n.t ? L10n.t.wizardWelcomeSubtitle(3) : ""
        appTitle: L10n.t ? L10n.t.appTitle : "Quillavar"
        sidebarSteps: L10n.t ? [
            { title: L10n.t.presetsTitle, subtitle: L10n.t.difficulty },
            { title: L10n.t.stepLevel, subtitle: "A1 – C2" },
            { title: L10n.t.settings, subtitle: L10n.t.pairCount }
        ] : []
        progressLabels: L10n.t ? [L10n.t.presetsTitle, L10n.t.stepLevel, L10n.t.settings] : []
        nextLabel: L10n.t ? L10n.t.next : "İleri"
        startLabel: L10n.t ? L10n.t.startGame : "Oyunu Başlat"
        previousLabel: L10n.t ? L10n.t.previous : "Geri"
        gradientNavigation: true
        steps: [
            Component { ModAdimi {} },
            Component { SeviyeTurAdimi {} },
            Component { AyarAdimi {} }
        ]
    }
}
