import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A test page that hosts one of the sentence exercises' pre-session pages on a given state holder.
RoutePage {
    id: page
    objectName: "sentenceFrameHarness"
    /** "satzglied", "tempus" or "cumle". */
    property string exercise: "satzglied"
    /** "mode", "intro", "wizard" or "settings". */
    property string part: "wizard"
    property var satzgliedProvider: null
    property var tempusProvider: null
    property var cumleProvider: null
    property int starts: 0
    property int choices: 0
    property bool lastGuided: false

    readonly property var provider: exercise === "satzglied" ? satzgliedProvider
                                  : exercise === "tempus" ? tempusProvider : cumleProvider

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: page.part === "mode" ? (page.exercise === "satzglied" ? satzgliedMode : page.exercise === "tempus" ? tempusMode : cumleMode)
                       : page.part === "intro" ? (page.exercise === "satzglied" ? satzgliedIntro : page.exercise === "tempus" ? tempusIntro : cumleIntro)
                       : page.part === "wizard" ? (page.exercise === "satzglied" ? satzgliedWizard : page.exercise === "tempus" ? tempusWizard : cumleWizard)
                       : (page.exercise === "satzglied" ? satzgliedSheet : page.exercise === "tempus" ? tempusSheet : cumleSheet)
    }
    function chose(guided) { page.choices += 1; page.lastGuided = guided }

    Component { id: satzgliedMode; SatzgliedModSecimWidget { provider: page.satzgliedProvider; onModSecildi: (g) => page.chose(g) } }
    Component { id: tempusMode; TempusModSecimWidget { provider: page.tempusProvider; onModSecildi: (g) => page.chose(g) } }
    Component { id: cumleMode; CumleModSecimWidget { provider: page.cumleProvider; onModSecildi: (g) => page.chose(g) } }
    Component { id: satzgliedIntro; SentenceStageIntro { controller: SatzgliedSayfalari { provider: page.satzgliedProvider } onBasla: page.starts += 1 } }
    Component { id: tempusIntro; SentenceStageIntro { controller: TempusSayfalari { provider: page.tempusProvider } onBasla: page.starts += 1 } }
    Component { id: cumleIntro; SentenceStageIntro { controller: CumleOlusturmaSayfalari { provider: page.cumleProvider } onBasla: page.starts += 1 } }
    Component { id: satzgliedWizard; SatzgliedWizardWidget { provider: page.satzgliedProvider; onBaslat: page.starts += 1 } }
    Component { id: tempusWizard; TempusWizardWidget { provider: page.tempusProvider; onBaslat: page.starts += 1 } }
    Component { id: cumleWizard; CumleWizardWidget { provider: page.cumleProvider; onBaslat: page.starts += 1 } }
    Component { id: satzgliedSheet; Item { SatzgliedSettingsSheet { width: Math.min(parent.width, 560); anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; provider: page.satzgliedProvider } } }
    Component { id: tempusSheet; Item { TempusSettingsSheet { width: Math.min(parent.width, 560); anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; provider: page.tempusProvider } } }
    Component { id: cumleSheet; Item { CumleSettingsSheet { width: Math.min(parent.width, 560); anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; provider: page.cumleProvider } } }
}
