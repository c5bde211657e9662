import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sentence-element exercise: under one app bar the mode choice, the guided stage intro or the
// set-up wizard, then the questions; as a learning-path step straight into the step's stage. The
// flow is the page state's, the exercise the state holder's.
RoutePage {
    id: page
    objectName: "cumleOgesiBelirlemeScreen"

    readonly property var theme: ThemeScope.theme
    readonly property CumleOgesiBelirlemeProvider provider: ctl.provider

    CumleOgesiBelirlemeScreenState {
        id: ctl
        onKapat: App.navigator.pop()
    }

    // The learning-path argument, after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }

    function showSettings() {
        App.popups.open("SatzgliedSettingsSheet.qml", { provider: page.provider })
    }
    function showAnswers() {
        App.popups.open("SatzgliedAnswersSheet.qml", {})
    }

    Component.onDestruction: ctl.ayrilirken()

    header: ExerciseAppBar {
        title: L10n.t ? L10n.t.cardCumleOgesi : "Satzglieder"
        newSelectionAction: ctl.yeniSecimVar ? function() { ctl.yeniSecim() } : null
        settingsAction: function() { page.showSettings() }
        historyAction: ctl.soruModu ? function() { page.showAnswers() } : null
        statsAction: ctl.soruModu ? function() { ctl.istatistikGoster() } : null
        sessionStarted: ctl.soruModu
    }

    Loader {
        id: body
        objectName: "satzgliedGovde"
        anchors.fill: parent
        focus: true
        readonly property string sayfa: ctl.sayfa
        sourceComponent: sayfa === "lernpfad_kurulum" ? kurulum
                       : sayfa === "soru" ? soruAlani
                       : sayfa === "rehberli_stage" ? stageGiris
                       : sayfa === "wizard" ? wizard : modSecim
        onSayfaChanged: fadeIn.restart()
        NumberAnimation { id: fadeIn; target: body; property: "opacity"; from: 0; to: 1; duration: 300 }
    }

    Component {
        id: kurulum
        Item {
            objectName: "satzgliedLernpfadKurulum"
            BusyIndicator { anchors.centerIn: parent; running: true }
        }
    }
    Component {
        id: modSecim
        SatzgliedModSecimWidget {
            provider: page.provider
            onModSecildi: (rehberli) => ctl.modSecildi(rehberli)
        }
    }
    Component {
        id: stageGiris
        SentenceStageIntro {
            controller: SatzgliedSayfalari { provider: page.provider }
            onBasla: ctl.basla()
        }
    }
    Component {
        id: wizard
        SatzgliedWizardWidget {
            provider: page.provider
            onBaslat: ctl.basla()
        }
    }
    Component {
        id: soruAlani
        SatzgliedSoruAlani { ekran: ctl }
    }
}
