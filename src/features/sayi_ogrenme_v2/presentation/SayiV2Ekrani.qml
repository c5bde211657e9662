import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The number drill: the two-step set-up (levels, settings), then the questions: listen, write the
// digits (keyboard or pad), the result sheet, the next question. The flow is the controller's.
RoutePage {
    id: page
    objectName: "sayiV2Ekrani"
    readonly property var theme: ThemeScope.theme
    readonly property color primary: theme.scheme.primary
    readonly property var seviyeler: [
        { seviye: 1, icon: "looks_one", text: L10n.t ? L10n.t.basicNumbers : "" },
        { seviye: 2, icon: "looks_two", text: L10n.t ? L10n.t.tensNumbers : "" },
        { seviye: 3, icon: "looks_3", text: L10n.t ? L10n.t.hundreds : "" },
        { seviye: 4, icon: "looks_4", text: L10n.t ? L10n.t.thousands : "" },
        { seviye: 5, icon: "format_list_numbered", text: L10n.t ? L10n.t.ordinalNumbers : "" },
        { seviye: 6, icon: "schedule", text: L10n.t ? L10n.t.clockTimes : "" },
        { seviye: 7, icon: "event", text: L10n.t ? L10n.t.dates : "" },
        { seviye: 8, icon: "euro", text: L10n.t ? L10n.t.prices : "" }
    ]

    interceptsBack: ctl.geriTutuluyor
    onBackRequested: page.geri()

    SayiV2EkraniController {
        id: ctl
        onSonucGoster: {
            const request = App.popups.open("SayiV2SonucSheet.qml", {
                puan: ctl.puan, bonus: ctl.bonus, seninCevabin: ctl.yazilan, dogruCevap: ctl.beklenen,
                oncekiSoruSayisi: ctl.performansToplam, oncekiOrtalama: Number(ctl.performansOrt),
                otomatikIlerleme: ctl.otomatik, beklemeSaniye: ctl.gecikme
            })
            request.finished.connect(function() { if (ctl) ctl.sheetKapandi() })
        }
        onKapatIstegi: App.navigator.pop()
        onOdakIstegi: if (page.cevapAlani) FocusHelper.give(page.cevapAlani)
        onAlaniTemizle: if (page.cevapAlani) page.cevapAlani.text = ""
    }
    property var cevapAlani: null
    readonly property var denetci: ctl

    // The route argument and the guest mode, after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }
    Component.onDestruction: ctl.ayrilirken()

    function geri() {
        if (ctl.geriTutuluyor && ctl.misafirGeriIstegi()) {
            const request = App.popups.open("GuestLockSheet.qml",
                                            { title: L10n.t.guestV2ExitTitle, message: L10n.t.guestV2ExitBody })
            page.closeWhenFinished(request)
            return
        }
        App.navigator.pop()
    }
    function kilitGoster() {
        App.popups.open("GuestLockSheet.qml", { title: L10n.t.guestV2ExitTitle, message: L10n.t.guestV2ExitBody })
    }
    function gonder() {
        if (cevapAlani)
            ctl.cevapGonder(cevapAlani.text)
    }

    header: ExerciseAppBar {
        title: L10n.t ? L10n.t.sayiOgrenmeTitle : ""
        backAction: function() { page.geri() }
        historyAction: ctl.oturumAktif ? function() { ctl.gecmisiGoster() } : null
        statsAction: ctl.oturumAktif && !ctl.misafir ? function() { App.popups.open("SayiV2IstatistikSheet.qml", { ctl: ctl }) } : null
        settingsAction: ctl.oturumAktif ? function() { App.popups.open("SayiV2AyarSheet.qml", { ctl: ctl }) } : null
        newSelectionAction: ctl.oturumAktif && !ctl.gunlukCalisma ? function() { ctl._oturumuBitir() } : null
        sessionStarted: ctl.oturumAktif
    }

    component SeviyeAdimi: ColumnLayout {
        spacing: 14
        WizardStepHeader { Layout.fillWidth: true; iconName: "stairs"; title: L10n.t.selectLevels; description: L10n.t.selectLevelsDesc }
        Flow {
            id: seviyeAkisi
            Layout.fillWidth: true
            spacing: 10
            // As many columns of at least 220 as the step has room for, the tiles sharing its width:
            // a level's name and range ("Basic Numbers (0-20)") then fit in their two lines.
            readonly property int sutun: Math.max(1, Math.floor((width + spacing) / (220 + spacing)))
            readonly property real kutuGenisligi: Math.floor((width - (sutun - 1) * spacing) / sutun)
            Repeater {
                model: page.seviyeler
                WizardLevelChip {
                    required property var modelData
                    readonly property string rozet: ctl.rozetler[String(modelData.seviye)] || ""
                    objectName: "sayiSeviye_" + modelData.seviye
                    width: seviyeAkisi.kutuGenisligi
                    label: modelData.text
                    iconName: ctl.kilitliSeviyeler.indexOf(modelData.seviye) >= 0 ? "lock" : modelData.icon
                    selected: ctl.seciliSeviyeler.indexOf(modelData.seviye) >= 0
                    tapAction: function() { if (ctl.seviyeDokun(modelData.seviye)) page.kilitGoster() }
                    trailing: rozet === "" ? null : rozetBileseni
                    Component {
                        id: rozetBileseni
                        Label { text: rozet; font.pixelSize: 11; font.bold: true; color: page.theme.accent }
                    }
                }
            }
        }
    }

    component AyarlarAdimi: ColumnLayout {
        spacing: 14
        WizardStepHeader { Layout.fillWidth: true; iconName: "tune"; title: L10n.t.settings }
        WizardSettingsCard {
            SayiV2Ayarlari { Layout.fillWidth: true; ctl: page.denetci }
        }
    }

    WizardFrame {
        objectName: "sayiWizard"
        anchors.fill: parent
        visible: !ctl.oturumAktif
        wizard: ctl
        icon: "calculate"
        title: L10n.t ? L10n.t.sayiOgrenmeTitle : ""
        subtitle: L10n.t ? L10n.t.wizardWelcomeSubtitle(2) : ""
        appTitle: L10n.t ? L10n.t.appTitle : "Quillavar"
        sidebarSteps: L10n.t ? [
            { title: L10n.t.stepLevel, subtitle: "1 – 8" },
            { title: L10n.t.settings, subtitle: L10n.t.numberPad }
        ] : []
        progressLabels: L10n.t ? [L10n.t.stepLevel, L10n.t.settings] : []
        nextLabel: L10n.t ? L10n.t.next : ""
        startLabel: L10n.t ? L10n.t.start : ""
        previousLabel: L10n.t ? L10n.t.previous : ""
        gradientNavigation: true
        steps: [
            Component { SeviyeAdimi {} },
            Component { AyarlarAdimi {} }
        ]
    }

    ColumnLayout {
        anchors.fill: parent
        visible: ctl.oturumAktif
        spacing: 0
        GcTurGostergesi {
            Layout.fillWidth: true
            visible: ctl.gunlukCalisma
            cozulen: ctl.gcCozulen
            hedef: ctl.gcHedefSoru
        }
        // The numbers are only heard: without a sound output the drill cannot be answered.
        SesCikisiYokBandi {
            Layout.fillWidth: true
            Layout.margins: 12
            metin: L10n.t ? L10n.t.sayiSesCikisiYok : ""
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: soruSutunu.implicitHeight + 32
            clip: true
            ColumnLayout {
                id: soruSutunu
                x: Math.max(16, (parent.width - width) / 2)
                y: 16
                width: Math.min(page.width - 32, 520)
                spacing: 14
                visible: ctl.soruVar

                RowLayout {
                    objectName: "sayiBilgiSatiri"
                    Layout.fillWidth: true
                    spacing: 8
                    IconGlyph { name: SayiV2Gorunum.kategoriIkonu(ctl.kategori); size: 20; color: page.theme.accent }
                    Label { text: L10n.t ? L10n.t.levelN(ctl.soruSeviyesi) : ""; color: page.theme.scheme.onSurface; font.bold: true }
                    Item { Layout.fillWidth: true }
                    Label { text: L10n.t ? L10n.t.questionN(ctl.cevaplanan + 1) : ""; color: page.theme.scheme.onSurfaceVariant }
                    IconGlyph { name: "check_circle"; size: 18; color: page.theme.successText }
                    Label { objectName: "sayiDogruSayisi"; text: ctl.dogru; color: page.theme.successText }
                    IconGlyph { name: "cancel"; size: 18; color: page.theme.errorText }
                    Label { objectName: "sayiYanlisSayisi"; text: ctl.yanlis; color: page.theme.errorText }
                }

                AbstractButton {
                    objectName: "sayiDinle"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 80
                    implicitHeight: 80
                    Accessible.name: L10n.t ? L10n.t.listenAgain : ""
                    onClicked: ctl.oku()
                    background: Rectangle { radius: 40; color: page.primary }
                    contentItem: Item {
                        IconGlyph { anchors.centerIn: parent; name: ctl.konusuyor ? "volume_up" : "play_arrow"; size: 40; color: page.theme.scheme.onPrimary }
                    }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: L10n.t ? (ctl.konusuyor ? L10n.t.listening : L10n.t.listenAgain) : ""
                    color: page.theme.scheme.onSurfaceVariant
                }

                Label { text: L10n.t ? L10n.t.writeYourAnswer : ""; color: page.theme.scheme.onSurface; font.bold: true }
                TextField {
                    id: alan
                    objectName: "sayiCevapAlani"
                    Layout.fillWidth: true
                    Component.onCompleted: page.cevapAlani = alan
                    placeholderText: L10n.t ? SayiV2Gorunum.ornek(L10n.t, ctl.kategori) : ""
                    inputMethodHints: ctl.kategori === "fiyat" ? Qt.ImhFormattedNumbersOnly
                                    : (ctl.kategori === "saat" || ctl.kategori === "tarih") ? Qt.ImhDialableCharactersOnly
                                    : Qt.ImhDigitsOnly
                    cursorVisible: ctl.padGoster && activeFocus
                    enabled: !ctl.cevaplandi
                    color: page.theme.scheme.onSurface
                    placeholderTextColor: page.theme.scheme.onSurfaceVariant
                    onAccepted: page.gonder()
                    background: Rectangle {
                        radius: 12
                        color: page.theme.scheme.surfaceContainerHighest
                        border.width: alan.activeFocus ? 2 : 1
                        border.color: alan.activeFocus ? page.theme.accent : page.theme.scheme.outline
                    }
                }
                // One way to send at a time: this button, or the pad's own below its keys.
                FilledIconButton {
                    objectName: "sayiGonder"
                    visible: !ctl.padGoster
                    Layout.fillWidth: true
                    iconName: "check"
                    text: L10n.t ? L10n.t.send : ""
                    enabled: !ctl.cevaplandi
                    onClicked: page.gonder()
                }
                SayiV2Pad {
                    objectName: "sayiPad"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.maximumWidth: 360
                    visible: ctl.padGoster
                    alan: page.cevapAlani
                    kategori: ctl.kategori
                    gonder: function() { page.gonder() }
                }
            }
        }
        // The session's accuracy, after the first answer and not for a guest.
        ColumnLayout {
            id: isabetKutusu
            objectName: "sayiIsabet"
            Layout.fillWidth: true
            Layout.margins: 12
            visible: ctl.cevaplanan > 0 && !ctl.misafir
            readonly property color renk: ctl.isabet >= 80 ? page.theme.semantic.success
                                        : ctl.isabet >= 50 ? "#FB8C00" : page.theme.scheme.error
            RowLayout {
                Layout.fillWidth: true
                ProgressBar {
                    Layout.fillWidth: true
                    from: 0; to: 100; value: ctl.isabet
                    background: Rectangle { readonly property bool progressTrack: true; implicitHeight: 8; radius: 4; color: page.theme.scheme.outline }
                    contentItem: Item {
                        Rectangle { width: parent.width * (ctl.isabet / 100); height: 8; radius: 4; color: isabetKutusu.renk }
                    }
                }
                Label {
                    objectName: "sayiIsabetYuzde"
                    text: L10n.t ? L10n.t.percentValue(ctl.isabet) : "%" + ctl.isabet
                    font.bold: true
                    color: page.theme.scheme.onSurface
                }
            }
        }
    }
}
