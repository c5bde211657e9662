import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-building page: under one app bar the mode choice, the guided stage intro or the
// set-up wizard, then the session (word bank, sentence area, result). Opened from the home screen,
// by a learning-path step (LernpfadYanMotorArgs) and by the daily tour (GunlukCalismaArgs).
RoutePage {
    id: page
    objectName: "cumleOlusturmaScreen"

    // A guest's running session holds Back wherever it comes from (app bar, Escape, the Back key).
    interceptsBack: ctl.geriTutuluyor
    onBackRequested: page.geri()

    readonly property var theme: ThemeScope.theme
    readonly property CumleOlusturmaProvider provider: ctl.provider
    readonly property bool oturumAktif: page.provider ? page.provider.oturumAktif : false

    CumleOlusturmaScreenState {
        id: ctl
        onKapat: App.navigator.pop()
        onOdevDialogIste: (cozulen, hedef) => {
            const request = App.popups.open("StepDoneDialog.qml", { cozulen: cozulen, hedef: hedef },
                                            PopupRequest.Dialog, false)
            request.finished.connect(function() { if (ctl) ctl.odevDialogKapandi() })
        }
    }

    // The route argument and the guest start, after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            ctl.gorunum.ttsHazirla()
            ctl.rotaArgumani(page.routeEntry ? page.routeEntry.arguments : undefined)
        }
    }

    // Leaving while the guest gate holds: the sign-up prompt once after ten answers, then the page closes.
    function geri() {
        if (ctl.geriTutuluyor && ctl.misafirGeriIstegi()) {
            const request = App.popups.open("GuestLockSheet.qml",
                                            { title: L10n.t.guestV2ExitTitle, message: L10n.t.guestV2ExitBody })
            page.closeWhenFinished(request)
            return
        }
        App.navigator.pop()
    }

    function showSettings() {
        App.popups.open("CumleSettingsSheet.qml", { provider: page.provider })
    }

    Component.onDestruction: ctl.ayrilirken()

    header: ExerciseAppBar {
        title: L10n.t ? L10n.t.cumleOlusturmaTitle : ""
        backAction: function() { page.geri() }
        newSelectionAction: ctl.yeniSecimVar ? function() { ctl._onTune() } : null
        settingsAction: function() { page.showSettings() }
        historyAction: ctl.gecmisVar ? function() { ctl._gecmisiGoster() } : null
        statsAction: ctl.istatistikVar ? function() { ctl._showStats() } : null
        sessionStarted: page.oturumAktif
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GcTurGostergesi {
            Layout.fillWidth: true
            visible: ctl.gunlukCalisma
            cozulen: ctl.gcCozulen
            hedef: ctl.gcHedefSoru
        }
        Loader {
            id: body
            objectName: "cumleGovde"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            readonly property string sayfa: ctl.sayfa
            sourceComponent: sayfa === "lp_kurulum" ? kurulum
                           : sayfa === "soru_modu" ? soruModu
                           : sayfa === "mod_secim" ? modSecim
                           : sayfa === "rehberli_stage" ? stageGiris : wizard
            onSayfaChanged: fadeIn.restart()
            NumberAnimation { id: fadeIn; target: body; property: "opacity"; from: 0; to: 1; duration: 300 }
        }
    }

    Component {
        id: kurulum
        Item {
            objectName: "cumleLpKurulum"
            LoadingSpinner { anchors.centerIn: parent; size: 32 }
        }
    }
    Component {
        id: modSecim
        CumleModSecimWidget {
            provider: page.provider
            onModSecildi: (rehberli) => ctl._onModSecildi(rehberli)
        }
    }
    Component {
        id: stageGiris
        SentenceStageIntro {
            controller: CumleOlusturmaSayfalari { provider: page.provider }
            onBasla: ctl._rehberliOturumuBaslat()
        }
    }
    Component {
        id: wizard
        CumleWizardWidget {
            provider: page.provider
            onBaslat: ctl._oturumuBaslat()
        }
    }
    Component {
        id: soruModu
        CumleSoruModu {
            gorunum: ctl.gorunum
            focus: true
            onOturumuBitir: {
                // The guest's limit panel leaves the page; "go back" ends the session.
                if (page.provider && page.provider.misafirLimitDoldu)
                    App.navigator.pop()
                else
                    ctl._oturumuBitir()
            }
        }
    }
}
