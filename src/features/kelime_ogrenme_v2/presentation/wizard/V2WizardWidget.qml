import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The set-up wizard of a free vocabulary run: word level, word type, sentence level and
// settings (or, in list mode, one page), in the shared wizard frame's three widths.
Item {
    id: root
    objectName: "v2WizardWidget"
    signal tamamlandi()

    V2WizardState {
        id: wz
        onTamamlandi: root.tamamlandi()
    }
    Component.onCompleted: Qt.callLater(wz.basla)

    readonly property var theme: ThemeScope.theme
    readonly property string layoutKind: wz.yerlesim(width)
    readonly property var stepTitles: [
        L10n.t ? L10n.t.stepLevel : "Level",
        L10n.t ? L10n.t.stepType : "Type",
        L10n.t ? L10n.t.selectSentenceComplexity : "Cümle Düzeyi",
        L10n.t ? L10n.t.settings : "Settings"
    ]

    WizardFrame {
        anchors.fill: parent
        wizard: wz
        icon: "menu_book"
        title: L10n.t ? L10n.t.modKelimeOgrenme : "Word Learning"
        subtitle: L10n.t ? L10n.t.wizardWelcomeSubtitle(4) : "Let's get started in 4 steps"
        appTitle: V2Metin.t(L10n.t, "appTitle", "Quillavar")
        sidebarSteps: [
            { title: root.stepTitles[0], subtitle: "A1 – C2" },
            { title: root.stepTitles[1], subtitle: KelimeTuruEtiketi.liste(L10n.t, ["NOUN", "VERB"]) + "…" },
            { title: root.stepTitles[2], subtitle: L10n.t ? L10n.t.sentenceTypeTempusShort : "Tempus / Yapı" },
            { title: root.stepTitles[3], subtitle: L10n.t ? L10n.t.answerMethod : "Answer Method" }
        ]
        progressLabels: root.stepTitles
        nextLabel: L10n.t ? L10n.t.next : "Next"
        startLabel: L10n.t ? L10n.t.startButton : "Get Started"
        previousLabel: L10n.t ? L10n.t.previous : "Previous"
        gradientNavigation: true
        progressVisible: !wz.listeModu
        badge: wz.listeModu ? null : countBadge
        // List mode has one page, in the place of the first step.
        steps: [firstPage, typePage, sentencePage, settingsPage]
    }

    Component {
        id: countBadge
        WizardCountBadge {
            objectName: "v2WordCountBadge"
            loading: wz.rozetYukleniyor
            full: wz.rozetAcik
            text: wz.rozetMetni
            actionText: wz.sayimHatasi ? (L10n.t ? L10n.t.tryAgain : "Try again") : ""
            onActionTriggered: wz.sayimlariYenidenDene()
        }
    }
    Component { id: firstPage; Loader { sourceComponent: wz.listeModu ? listePage : levelPage } }
    Component { id: levelPage; V2WizardKelimeSeviyesi { provider: wz.provider } }
    Component { id: typePage; V2WizardKelimeTuru { provider: wz.provider; wizard: wz } }
    Component { id: sentencePage; V2CumleTuruStep { provider: wz.provider; wizard: wz } }
    Component { id: settingsPage; V2WizardAyarlar { provider: wz.provider; wizard: wz } }
    Component {
        id: listePage
        ColumnLayout {
            objectName: "listeModu"
            spacing: 14
            V2ListeOzetiKarti { wizard: wz }
            V2CumleTuruStep { Layout.fillWidth: true; provider: wz.provider; wizard: wz }
            V2WizardAyarlar { Layout.fillWidth: true; provider: wz.provider; wizard: wz }
        }
    }
}
