import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The word-from-meaning screen: under one app bar the mode choice, the stage intro or the
// set-up wizard, then the questions with their result sheet. The flow is the controller's;
// the exercise is the state holder's.
RoutePage {
    id: page
    objectName: "anlamdanKelimeScreen"

    /** A word list to practise ({id, liste_adi}); empty: none. */
    property var listeSatiri: null
    /** With a word list: start as soon as it is loaded. */
    property bool autoStart: false

    // A guest's running session holds Back wherever it comes from (app bar, Escape, the Back key).
    interceptsBack: ctl.geriTutuluyor
    onBackRequested: page.geri()

    readonly property var theme: ThemeScope.theme
    readonly property AnlamdanKelimeProvider provider: ctl.provider

    AnlamdanKelimeScreenController {
        id: ctl
        onSonucGoster: (toplam, dogruCevap, verilen) => {
            const request = App.popups.open("AnlamdanSonucSheet.qml", ctl.sonucDegerleri(toplam, dogruCevap, verilen))
            request.finished.connect(function() { if (ctl) ctl.sonucKapandi() })
        }
        onGecisDialogIste: Qt.callLater(page.gecisDialogGoster)
        onKapat: App.navigator.pop()
    }

    // The daily-tour argument, the word list and the guest start, after the first frame and in this order.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            ctl.rotaArgumani(page.routeEntry ? page.routeEntry.arguments : undefined)
            if (page.listeSatiri)
                ctl.listeAc(page.listeSatiri, page.autoStart)
            ctl.misafirBaslangici()
        }
    }

    function gecisDialogGoster() {
        const values = ctl.gecisDegerleri()
        if (values.yeniAsama === undefined) {
            ctl.gecisDialogKapandi()
            return
        }
        const request = App.popups.open("AnlamdanGecisDialog.qml", values, PopupRequest.Dialog, false)
        request.finished.connect(function() { if (ctl) ctl.gecisDialogKapandi() })
    }

    function showSettings() {
        App.popups.open("AnlamdanAyarlarSheet.qml", { provider: page.provider })
    }

    // A guest's back action while the guest session runs: the sign-up prompt once after ten answers.
    function geri() {
        if (ctl.geriTutuluyor && ctl.misafirGeriIstegi()) {
            const request = App.popups.open("GuestLockSheet.qml",
                                            { title: L10n.t.guestV2ExitTitle, message: L10n.t.guestV2ExitBody })
            page.closeWhenFinished(request)
            return
        }
        App.navigator.pop()
    }

    Component.onDestruction: ctl.ayrilirken()

    header: ExerciseAppBar {
        title: ctl.baslik
        backAction: function() { page.geri() }
        newSelectionAction: ctl.yeniSecimVar ? function() { ctl.yeniSecim() } : null
        settingsAction: function() { page.showSettings() }
        historyAction: page.provider && page.provider.oturumAktif ? function() { ctl._gecmisiGoster() } : null
        statsAction: ctl.istatistikVar ? function() { ctl._showStats() } : null
        sessionStarted: page.provider ? page.provider.oturumAktif : false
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
            objectName: "anlamdanGovde"
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property string sayfa: ctl.sayfa
            sourceComponent: sayfa === "soru_modu" ? soruModu
                           : sayfa === "mod_secim" ? modSecim
                           : sayfa === "rehberli_stage" ? stageGiris : wizard
            onSayfaChanged: fadeIn.restart()
            NumberAnimation { id: fadeIn; target: body; property: "opacity"; from: 0; to: 1; duration: 300 }
        }
    }

    Component {
        id: modSecim
        AnlamdanModSecimWidget {
            provider: page.provider
            continueAction: function(rehberli) { ctl.modSecimiBitti() }
        }
    }
    Component {
        id: stageGiris
        AnlamdanRehberliStageGiris {
            provider: page.provider
            startAction: function() { ctl._rehberliOturumuBaslat() }
        }
    }
    Component {
        id: wizard
        AnlamdanKelimeWizardWidget {
            provider: page.provider
            startAction: function() { ctl._oturumuBaslat() }
        }
    }
    Component {
        id: soruModu
        AnlamdanSoruModu { controller: ctl }
    }
}
