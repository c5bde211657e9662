import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The set-up wizard of the word-from-meaning exercise: word types, levels, answer settings.
// Every choice goes straight into the state holder; the wizard keeps only its step.
Item {
    id: root
    objectName: "anlamdanWizard"
    required property AnlamdanKelimeProvider provider
    /** Starts the session ("Get Started" on the last step). */
    property var startAction: null

    readonly property var theme: ThemeScope.theme
    readonly property string layoutKind: SharedViewRules.layoutKind(width)
    readonly property color primary: theme.scheme.primary
    readonly property color primaryBlend: Qt.tint(primary, Qt.rgba(theme.scheme.onPrimary.r, theme.scheme.onPrimary.g, theme.scheme.onPrimary.b, 0.28))
    readonly property color deepBlend: Qt.tint(primary, Qt.rgba(0, 0, 0, 0.22))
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

    // Welcome header: a gradient icon box, the exercise's name and the step count.
    component WelcomeHeader: RowLayout {
        property bool compact: false
        spacing: 12
        Rectangle {
            implicitWidth: parent.compact ? 40 : 52
            implicitHeight: implicitWidth
            radius: 14
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.primary }
                GradientStop { position: 1; color: root.primaryBlend }
            }
            IconGlyph { anchors.centerIn: parent; name: "translate"; size: parent.width * 0.5; color: root.theme.scheme.onPrimary }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: L10n.t.modKelimeBulma
                elide: Text.ElideRight
                font.pixelSize: root.theme.textTheme.titleMedium.size
                font.weight: Font.Bold
                color: root.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                text: L10n.t.wizardWelcomeSubtitle(3)
                elide: Text.ElideRight
                font.pixelSize: root.theme.textTheme.bodySmall.size
                color: root.theme.scheme.onSurfaceVariant
            }
        }
    }

    component Progress: ColumnLayout {
        spacing: 6
        StepProgressBar {
            objectName: "wizardProgress"
            Layout.fillWidth: true
            step: ctl.adim
            total: 3
            barHeight: 6
            cornerRadius: 3
        }
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: 3
                Label {
                    required property int index
                    Layout.fillWidth: true
                    horizontalAlignment: index === 0 ? Text.AlignLeft : index === 2 ? Text.AlignRight : Text.AlignHCenter
                    text: root.stepLabels[index]
                    font.pixelSize: 11
                    font.weight: index === ctl.adim ? Font.Bold : Font.Normal
                    color: index <= ctl.adim ? root.primary : root.theme.scheme.onSurfaceVariant
                }
            }
        }
    }

    component CountBadge: Rectangle {
        objectName: "wizardRozet"
        implicitHeight: badgeRow.implicitHeight + 16
        radius: 12
        color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.08)
        border.width: 1
        border.color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.25)
        opacity: ctl.rozetTamOpak ? 1 : 0.6
        Behavior on opacity { NumberAnimation { duration: 250 } }
        RowLayout {
            id: badgeRow
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8
            IconGlyph { name: "menu_book"; size: 18; color: root.primary }
            LoadingSpinner { visible: ctl.rozetYukleniyor; size: 16 }
            Label {
                objectName: "wizardRozetMetni"
                Layout.fillWidth: true
                visible: !ctl.rozetYukleniyor
                text: ctl.rozetMetni
                wrapMode: Text.Wrap
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: root.primary
            }
        }
    }

    component StepHeader: ColumnLayout {
        property string title
        property string description
        spacing: 4
        Label {
            Layout.fillWidth: true
            text: parent.title
            wrapMode: Text.Wrap
            font.pixelSize: root.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: root.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            text: parent.description
            wrapMode: Text.Wrap
            font.pixelSize: root.theme.textTheme.bodyMedium.size
            color: root.theme.scheme.onSurfaceVariant
        }
    }

    component SettingCard: Rectangle {
        default property alias content: cardColumn.data
        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 28
        radius: 14
        color: root.theme.scheme.surfaceContainerLow
        border.width: 1
        border.color: root.theme.scheme.outlineVariant
        ColumnLayout {
            id: cardColumn
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10
        }
    }

    component MethodOption: AbstractButton {
        id: option
        property bool selected: false
        property string iconName
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        padding: 12
        Accessible.role: Accessible.RadioButton
        Accessible.checked: selected
        Accessible.name: text
        background: Rectangle {
            radius: 12
            border.width: option.selected ? 0 : 1
            border.color: option.visualFocus ? root.primary : root.theme.scheme.outlineVariant
            color: option.selected ? "transparent" : "transparent"
            gradient: option.selected ? selectedGradient : null
            Gradient {
                id: selectedGradient
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.primary }
                GradientStop { position: 1; color: root.primaryBlend }
            }
        }
        contentItem: RowLayout {
            spacing: 6
            Item { Layout.fillWidth: true }
            IconGlyph { name: option.iconName; size: 18; color: option.selected ? root.theme.scheme.onPrimary : root.theme.scheme.onSurface }
            Label {
                text: option.text
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: option.selected ? root.theme.scheme.onPrimary : root.theme.scheme.onSurface
            }
            Item { Layout.fillWidth: true }
        }
    }

    // The content of the current step, cross-faded when the step changes.
    component StepContent: Item {
        id: stepContent
        implicitHeight: stepLoader.item ? stepLoader.item.implicitHeight : 0
        Loader {
            id: stepLoader
            width: parent.width
            sourceComponent: ctl.adim === 0 ? typeStep : ctl.adim === 1 ? levelStep : settingsStep
            onSourceComponentChanged: fade.restart()
            NumberAnimation { id: fade; target: stepLoader; property: "opacity"; from: 0; to: 1; duration: 280 }
        }
    }

    Component {
        id: typeStep
        ColumnLayout {
            objectName: "wizardStep_wordType"
            spacing: 16
            StepHeader { Layout.fillWidth: true; title: L10n.t.selectWordType; description: root.tx("selectWordTypeDesc", "What types of words do you want to learn?") }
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
            StepHeader { Layout.fillWidth: true; title: L10n.t.selectLevel; description: L10n.t.selectLevelDesc }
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
                        font.letterSpacing: 1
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
            StepHeader { Layout.fillWidth: true; title: L10n.t.adjustSettings; description: L10n.t.adjustSettingsDesc }
            SettingCard {
                objectName: "listeKarti"
                visible: ctl.listeModu
                RowLayout {
                    spacing: 10
                    IconGlyph { name: "list"; size: 22; color: root.primary }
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
            SettingCard {
                Label {
                    text: root.tx("answerMethod", "Answer Method")
                    font.weight: Font.DemiBold
                    color: root.theme.scheme.onSurface
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    MethodOption {
                        objectName: "cevapCoktanSecme"
                        text: root.tx("multipleChoice", "Multiple Choice")
                        iconName: "checklist"
                        selected: root.provider.cevaplamaCoktanSecme
                        onClicked: root.provider.updateCevaplamaCoktanSecme(true)
                    }
                    MethodOption {
                        objectName: "cevapYazili"
                        text: root.tx("writtenAnswer", "Written Answer")
                        iconName: "edit"
                        selected: !root.provider.cevaplamaCoktanSecme
                        onClicked: root.provider.updateCevaplamaCoktanSecme(false)
                    }
                }
            }
            SettingCard {
                SwitchListRow {
                    objectName: "goetheFiltresi"
                    title: L10n.t.onlyGoetheB1Words
                    subtitle: root.tx("onlyGoetheB1Desc", "Only words that may appear in the Goethe Certificate exam.")
                    checked: root.provider.goetheFiltresi.length === 1 && root.provider.goetheFiltresi[0] === 1
                    onSwitched: (value) => root.provider.goetheDegistir(value ? [1] : [0, 1])
                }
            }
            SettingCard {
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

    // Back (a third of the row) and the primary button; the hint under them while the step is blocked.
    component NavRow: ColumnLayout {
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Button {
                id: backButton
                objectName: "wizardGeri"
                visible: ctl.geriVar
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: L10n.t.previous
                onClicked: ctl.geri()
                contentItem: RowLayout {
                    spacing: 6
                    Item { Layout.fillWidth: true }
                    IconGlyph { name: backButton.mirrored ? "arrow_forward" : "arrow_back"; size: 18; color: root.theme.scheme.onSurface }
                    Label { text: backButton.text; font.weight: Font.DemiBold; color: root.theme.scheme.onSurface }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    implicitHeight: 48
                    radius: 12
                    color: "transparent"
                    border.width: backButton.visualFocus ? 2 : 1
                    border.color: backButton.visualFocus ? root.primary : root.theme.scheme.outline
                }
            }
            Button {
                id: nextButton
                objectName: "wizardIleri"
                Layout.fillWidth: true
                Layout.preferredWidth: ctl.geriVar ? 2 : 1
                text: ctl.adim === 2 ? L10n.t.startButton : L10n.t.next
                opacity: ctl.canNext ? 1 : 0.4
                Accessible.description: ctl.ipucu
                onClicked: ctl.ileri()
                contentItem: RowLayout {
                    spacing: 6
                    Item { Layout.fillWidth: true }
                    Label { text: nextButton.text; font.weight: Font.Bold; color: root.theme.scheme.onPrimary }
                    IconGlyph {
                        name: ctl.adim === 2 ? "play_arrow" : nextButton.mirrored ? "arrow_back" : "arrow_forward"
                        size: 18
                        color: root.theme.scheme.onPrimary
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Item {
                    implicitHeight: 48
                    Rectangle {
                        visible: ctl.canNext
                        anchors.fill: parent
                        anchors.topMargin: 4
                        anchors.bottomMargin: -4
                        radius: 12
                        color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.25)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 12
                        border.width: nextButton.visualFocus ? 2 : 0
                        border.color: root.theme.scheme.onSurface
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: root.primary }
                            GradientStop { position: 1; color: root.primaryBlend }
                        }
                    }
                }
            }
        }
        RowLayout {
            objectName: "wizardIpucu"
            visible: ctl.ipucu !== ""
            Layout.fillWidth: true
            spacing: 6
            IconGlyph { name: "warning_amber"; size: 16; color: root.theme.scheme.error }
            Label {
                Layout.fillWidth: true
                text: ctl.ipucu
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: root.theme.scheme.error
            }
        }
    }

    component BottomBar: Rectangle {
        color: root.theme.scheme.surface
        implicitHeight: nav.implicitHeight + 24
        Rectangle { width: parent.width; height: 1; color: root.theme.scheme.outlineVariant }
        NavRow {
            id: nav
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            anchors.leftMargin: 16
            anchors.rightMargin: 16
        }
    }

    // One row of the desktop sidebar: a numbered badge, the step's name and a subtitle.
    component SidebarStep: RowLayout {
        id: sideStep
        property int index
        property string subtitle
        readonly property bool current: index === ctl.adim
        readonly property bool done: index < ctl.adim
        spacing: 12
        opacity: current ? 1 : done ? 0.85 : 0.45
        Rectangle {
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: sideStep.current ? "white" : sideStep.done ? Qt.rgba(1, 1, 1, 0.25) : "transparent"
            border.width: sideStep.current || sideStep.done ? 0 : 1.5
            border.color: "white"
            Label {
                anchors.centerIn: parent
                visible: !sideStep.done
                text: sideStep.index + 1
                font.weight: Font.Bold
                color: sideStep.current ? root.primary : "white"
            }
            IconGlyph { anchors.centerIn: parent; visible: sideStep.done; name: "check"; size: 18; color: "white" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label { text: root.stepLabels[sideStep.index]; font.weight: Font.Bold; color: "white" }
            Label { text: sideStep.subtitle; font.pixelSize: 12; color: Qt.rgba(1, 1, 1, 0.8) }
        }
    }

    ResponsiveLayoutBuilder {
        anchors.fill: parent
        desktop: Component {
            RowLayout {
                spacing: 0
                Rectangle {
                    objectName: "wizardSidebar"
                    Layout.fillHeight: true
                    Layout.preferredWidth: 300
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: root.deepBlend }
                        GradientStop { position: 1; color: root.primary }
                    }
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 24
                        spacing: 20
                        Label {
                            Layout.fillWidth: true
                            text: L10n.t.modKelimeBulma
                            wrapMode: Text.Wrap
                            font.pixelSize: root.theme.textTheme.titleLarge.size
                            font.weight: Font.Bold
                            color: "white"
                        }
                        SidebarStep { Layout.fillWidth: true; index: 0; subtitle: L10n.t.noun + ", " + L10n.t.verb + "…" }
                        SidebarStep { Layout.fillWidth: true; index: 1; subtitle: "A1 – C2" }
                        SidebarStep { Layout.fillWidth: true; index: 2; subtitle: root.tx("answerMethod", "Answer Method") }
                        Item { Layout.fillHeight: true }
                    }
                }
                Flickable {
                    id: desktopFlick
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: desktopColumn.implicitHeight + 64
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    ColumnLayout {
                        id: desktopColumn
                        width: Math.min(desktopFlick.width - 64, 640)
                        x: (desktopFlick.width - width) / 2
                        y: 32
                        spacing: 20
                        Progress { Layout.fillWidth: true }
                        CountBadge { Layout.fillWidth: true }
                        StepContent { Layout.fillWidth: true }
                        NavRow { Layout.fillWidth: true; Layout.topMargin: 8 }
                    }
                }
            }
        }
        tablet: Component {
            ColumnLayout {
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0
                    ColumnLayout {
                        Layout.preferredWidth: 280
                        Layout.maximumWidth: 280
                        Layout.fillHeight: true
                        Layout.margins: 16
                        spacing: 16
                        WelcomeHeader { Layout.fillWidth: true; compact: true }
                        Progress { Layout.fillWidth: true }
                        CountBadge { Layout.fillWidth: true }
                        Item { Layout.fillHeight: true }
                    }
                    Flickable {
                        id: tabletFlick
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        contentHeight: tabletColumn.implicitHeight + 32
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        StepContent { id: tabletColumn; width: tabletFlick.width - 32; x: 16; y: 16 }
                    }
                }
                BottomBar { Layout.fillWidth: true }
            }
        }
        mobile: Component {
            ColumnLayout {
                spacing: 0
                Flickable {
                    id: mobileFlick
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: mobileColumn.implicitHeight + 32
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    ColumnLayout {
                        id: mobileColumn
                        width: mobileFlick.width - 32
                        x: 16
                        y: 16
                        spacing: 16
                        WelcomeHeader { Layout.fillWidth: true }
                        Progress { Layout.fillWidth: true }
                        CountBadge { Layout.fillWidth: true }
                        StepContent { Layout.fillWidth: true }
                    }
                }
                BottomBar { Layout.fillWidth: true }
            }
        }
    }
}
