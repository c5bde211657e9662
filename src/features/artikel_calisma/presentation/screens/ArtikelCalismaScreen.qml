import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The article practice screen: under one app bar the mode choice, the stage intro or the set-up
// wizard, then the quiz. The flow is the controller's; the practice is the state holder's.
RoutePage {
    id: page
    objectName: "artikelCalismaScreen"

    // A guest's running session holds Back wherever it comes from (app bar, Escape, the Back key).
    interceptsBack: ctl.geriTutuluyor
    onBackRequested: page.geri()

    readonly property var theme: ThemeScope.theme
    readonly property ArtikelCalismaProvider provider: ctl.provider

    ArtikelCalismaController {
        id: ctl
        onGecisDialogIste: Qt.callLater(page.gecisDialogGoster)
    }

    // The daily-tour argument and the guest start, after the first frame and in this order.
    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }

    function gecisDialogGoster() {
        const values = ctl.gecisDegerleri()
        if (values.yeni === undefined) {
            ctl.gecisDialogKapandi()
            return
        }
        const request = App.popups.open("ArtikelCalismaGecisDialog.qml", values, PopupRequest.Dialog, false)
        request.finished.connect(function() { if (ctl) ctl.gecisDialogKapandi() })
    }

    function showSettings() {
        App.popups.open("ArtikelCalismaAyarlarSheet.qml", { provider: page.provider })
    }

    function showAdmin() {
        App.popups.open("ArtikelCalismaAdminSheet.qml", { provider: page.provider })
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
        title: L10n.t ? L10n.t.modArtikelCalisma : "Article Practice"
        backAction: function() { page.geri() }
        newSelectionAction: ctl.yeniSecimVar ? function() { ctl._onRestart() } : null
        settingsAction: ctl.quizBasladi ? function() { page.showSettings() } : null
        tutorialAction: ctl.quizBasladi ? function() { if (body.item && body.item.showTutorial) body.item.showTutorial() } : null
        statsAction: ctl.istatistikVar ? function() { ctl._showStats() } : null
        adminAction: ctl.adminVar ? function() { page.showAdmin() } : null
        sessionStarted: ctl.quizBasladi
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
            objectName: "artikelGovde"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            readonly property string sayfa: ctl.sayfa
            sourceComponent: sayfa === "quiz" ? quiz
                           : sayfa === "rehberli_stage" ? stageGiris
                           : sayfa === "wizard" ? wizard : modSecim
            onSayfaChanged: fadeIn.restart()
            NumberAnimation { id: fadeIn; target: body; property: "opacity"; from: 0; to: 1; duration: 300 }
        }
    }

    Component {
        id: modSecim
        ArtikelCalismaModSecim {
            provider: page.provider
            continueAction: function(rehberli) { ctl.modSecimiBitti() }
        }
    }
    Component {
        id: stageGiris
        ArtikelCalismaStageGiris {
            provider: page.provider
            startAction: function() { ctl._rehberliOturumuBaslat() }
        }
    }
    Component {
        id: wizard
        ArtikelCalismaWizard {
            provider: page.provider
            completeAction: function() { ctl._onWizardComplete() }
        }
    }
    Component {
        id: quiz
        ArtikelCalismaQuiz {
            provider: page.provider
            gcArgs: ctl.gcArgs
            onKapat: App.navigator.pop()
        }
    }
}
