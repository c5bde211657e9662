import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The screen of the vocabulary exercise ("/cumlede_kelime_calisma"): the app bar and one of
// the mode choice, the guided stage introduction, the set-up wizard or the questions.
RoutePage {
    id: page
    objectName: "kelimeOgrenmeV2Screen"

    /** A word-list row: a word-list run. */
    property var liste: null
    property bool hemenBasla: false
    property string seviyeZorla: ""
    property bool modal: false

    readonly property alias screenState: st

    KelimeOgrenmeV2ScreenState {
        id: st
        liste: page.liste ? page.liste : ({})
        hemenBasla: page.hemenBasla
        seviyeZorla: page.seviyeZorla
        modal: page.modal
        routeEntry: page.routeEntry
    }
    Component.onCompleted: st.baslat()
    Component.onDestruction: st.dispose()

    // Back goes through the screen, wherever it comes from (app bar, Escape, the Back key): a guest
    // may be asked first, the daily tour records its progress.
    interceptsBack: true
    onBackRequested: st.geriDon()

    header: ExerciseAppBar {
        title: st.baslik
        backAction: () => st.geriDon()
        newSelectionAction: st.yeniSecimVar ? () => st.yeniSecim() : null
        settingsAction: () => st.showSettingsDialog()
        historyAction: () => st.showAnswersDialog()
        statsAction: st.istatistikVar ? () => st.showStatsDialog() : null
        sessionStarted: st.basladi
        tutorialAction: () => {
            if (st.basladi && body.item && body.item.showTutorial)
                body.item.showTutorial()
        }
        adminAction: st.adminVar ? () => st.showAdminDebugDialog() : null
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GcTurGostergesi {
            objectName: "v2GcTurGostergesi"
            visible: st.gunlukTur
            Layout.fillWidth: true
            cozulen: st.gcCozulen
            hedef: st.gcHedef
        }
        Loader {
            id: body
            objectName: "v2Body"
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: st.govde === "yukleniyor" ? yukleniyor
                           : st.govde === "modSecim" ? modSecim
                           : st.govde === "soru" ? soru
                           : st.govde === "rehberliDurak" ? durak
                           : st.govde === "rehberliStage" ? stage : wizard
        }
    }

    Component {
        id: yukleniyor
        Item {
            objectName: "v2ProfilYukleniyor"
            LoadingSpinner { anchors.centerIn: parent; size: 32 }
        }
    }
    Component {
        id: modSecim
        V2ModSecimWidget {
            provider: st.provider
            onSecildi: (rehberli) => st.modSecimTamam(rehberli)
        }
    }
    Component {
        id: soru
        QuestionViewWidget { gunlukArgs: st.gcArgs }
    }
    Component {
        id: durak
        V2RehberliStageGiris {
            objectName: "rehberli_durak"
            provider: st.provider
            gecisDuragi: true
            gunlukTur: st.gunlukTur
            onBasla: st.gecisDuragiDevam()
        }
    }
    Component {
        id: stage
        V2RehberliStageGiris {
            objectName: "rehberli_stage"
            provider: st.provider
            gecisDuragi: false
            gunlukTur: st.gunlukTur
            onBasla: st.rehberliOturumuBaslat()
        }
    }
    Component {
        id: wizard
        V2WizardWidget { onTamamlandi: st.wizardTamam() }
    }
}
