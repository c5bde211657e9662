import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The tense exercise screen: under one app bar the learning-path set-up, the mode choice, the
// stage intro or the set-up wizard, then the question view, cross-faded by their keys. The flow is
// the controller's; the exercise is the state holder's.
RoutePage {
    id: page
    objectName: "tempusBelirlemeScreen"

    readonly property var theme: ThemeScope.theme
    readonly property TempusBelirlemeProvider provider: ctl.provider
    readonly property alias controller: ctl

    TempusBelirlemeController {
        id: ctl
        onSonucGoster: {
            const request = App.popups.open("TempusResultSheet.qml", ctl.sonucDegerleri())
            request.finished.connect(function() { ctl.sonucKapandi() })
        }
        onGecisGoster: {
            const request = App.popups.open("SentenceScreenStageUpDialog.qml", ctl.gecisDegerleri(),
                                            PopupRequest.Dialog, false)
            request.finished.connect(function() { ctl.gecisKapandi() })
        }
        onAdimTamamGoster: (cevaplanan, hedefSoru) => {
            const request = App.popups.open("StepDoneDialog.qml",
                                            { cozulen: cevaplanan, hedef: hedefSoru }, PopupRequest.Dialog, false)
            request.finished.connect(function() { page.kapat() })
        }
        onAdimIcerigiYok: page.kapat()
    }

    // The learning-path argument, after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }

    property bool _kapandi: false
    function kapat() {
        if (page._kapandi)
            return
        page._kapandi = true
        App.navigator.pop()
    }

    function showSettings() {
        App.popups.open("TempusSettingsSheet.qml", { provider: page.provider })
    }

    function showAnswers() {
        App.popups.open("TempusAnswersSheet.qml", { provider: page.provider })
    }

    Component.onDestruction: ctl.ayrilirken()

    header: ExerciseAppBar {
        title: L10n.t ? L10n.t.cardTempus : "Tempus"
        newSelectionAction: ctl.yeniSecimVar ? function() { ctl._onRestart() } : null
        settingsAction: function() { page.showSettings() }
        historyAction: ctl.oturumBasladi ? function() { page.showAnswers() } : null
        statsAction: ctl.oturumBasladi ? function() { ctl._showStatsDialog() } : null
        sessionStarted: ctl.oturumBasladi
    }

    SentenceScreenFade {
        id: govde
        objectName: "tempusGovde"
        anchors.fill: parent
        focus: true
        key: ctl.govde
        pageFor: function(key) {
            return key === "lpkurulum" || key === "loading" ? spinner
                 : key === "modsecim" ? modSecim
                 : key === "rehberli_stage" ? stageIntro
                 : key === "wizard" ? wizard
                 : key === "empty" ? bos : soru
        }
    }

    Component {
        id: spinner
        Item {
            objectName: "tempusYukleniyor"
            LoadingSpinner { anchors.centerIn: parent; size: 32 }
        }
    }
    Component {
        id: modSecim
        TempusModSecimWidget {
            provider: page.provider
            onModSecildi: ctl.modSecimiBitti()
        }
    }
    Component {
        id: stageIntro
        SentenceStageIntro {
            controller: TempusSayfalari { provider: page.provider }
            onBasla: ctl._rehberliOturumuBaslat()
        }
    }
    Component {
        id: wizard
        TempusWizardWidget {
            provider: page.provider
            onBaslat: ctl._onWizardComplete()
        }
    }
    Component {
        id: bos
        Item {
            objectName: "tempusSoruYok"
            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 12
                IconGlyph {
                    Layout.alignment: Qt.AlignHCenter
                    name: "search_off"
                    size: 48
                    color: page.theme.scheme.onSurfaceVariant
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.tempusNoSentence : ""
                    color: page.theme.scheme.onSurfaceVariant
                }
                Button {
                    id: tekrar
                    objectName: "tempusTekrarDene"
                    Layout.alignment: Qt.AlignHCenter
                    focus: true
                    text: L10n.t ? L10n.t.tryAgain : "Try again"
                    onClicked: ctl.yenidenDene()
                    contentItem: Label {
                        verticalAlignment: Text.AlignVCenter
                        text: tekrar.text
                        horizontalAlignment: Text.AlignHCenter
                        color: page.theme.accent
                    }
                    background: Rectangle {
                        implicitHeight: 40
                        implicitWidth: 120
                        radius: 20
                        color: "transparent"
                        border.width: tekrar.visualFocus ? 2 : 1
                        border.color: tekrar.visualFocus ? page.theme.accent : page.theme.scheme.outline
                    }
                }
            }
        }
    }
    Component {
        id: soru
        ColumnLayout {
            objectName: "tempusSoruModu"
            spacing: 0
            SessionStrip {
                objectName: "tempusSessionStrip"
                Layout.fillWidth: true
                stripData: ctl.seritVerisi
                onDark: false
            }
            Loader {
                objectName: "tempusSoruAlani"
                Layout.fillWidth: true
                Layout.fillHeight: true
                focus: true
                sourceComponent: ctl.gorunum === "quizGame" ? quizLook
                               : ctl.gorunum === "immersion" ? immersionLook : classicLook
            }
        }
    }

    TempusGorunum { id: gorunum; provider: page.provider }

    Component {
        id: layoutIcerik
        TempusQuestionLayout {
            soru: gorunum.soru
            seciliIndex: gorunum.seciliIndex
            cevaplandi: gorunum.cevaplandi
            onSikSec: (index) => ctl.cevapla(index)
            onSeslendir: ctl.soruyuSeslendir()
        }
    }
    Component {
        id: classicLook
        Flickable {
            id: flick
            objectName: "tempusKlasik"
            clip: true
            contentHeight: klasik.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Loader {
                id: klasik
                x: 16
                y: 16
                width: flick.width - 32
                sourceComponent: layoutIcerik
            }
        }
    }
    Component {
        id: quizLook
        QuizGameShell {
            objectName: "tempusQuizGame"
            safeAreaTop: false
            stageCard: true
            content: layoutIcerik
        }
    }
    Component {
        id: immersionLook
        ImmersionShell {
            objectName: "tempusImmersion"
            safeAreaTop: false
            paperCard: true
            content: layoutIcerik
        }
    }
}
