import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The working area of the vocabulary exercise: one question at a time through the question
// layout; the state (fetching, answering, the result sheet) is QuestionViewWidgetState.
Item {
    id: root
    objectName: "questionViewWidget"

    /** The daily-tour argument (GunlukCalismaArgs), or null. */
    property var gunlukArgs: null
    readonly property alias viewState: st

    QuestionViewWidgetState {
        id: st
        gunlukArgs: root.gunlukArgs
    }

    UnifiedQuestionLayout {
        id: layout
        anchors.fill: parent
        viewState: st
        look: st.look
    }

    // The first-use tutorial: the steps whose anchors are on screen, one after the other, as a
    // guided tour. Finishing or skipping marks it as shown.
    readonly property var tutorialSteps: [
        { target: layout.translationAnchor, align: "bottom",
          title: L10n.t ? V2Metin.t(L10n.t, "translation", "Translation") : "Translation",
          body: L10n.t ? L10n.t.tutorialStepTranslationBody : "" },
        { target: layout.questionAnchor, align: "bottom",
          title: L10n.t ? L10n.t.tutorialStepQuestionTitle : "Sentence",
          body: L10n.t ? L10n.t.tutorialStepQuestionBody : "" },
        { target: layout.ttsAnchor, align: "top", shape: "circle",
          title: L10n.t ? L10n.t.tutorialStepTtsTitle : "Listen",
          body: L10n.t ? L10n.t.tutorialStepTtsBody : "" },
        { target: layout.answerAnchor, align: "top",
          title: L10n.t ? L10n.t.tutorialStepAnswerTitle : "Answer",
          body: L10n.t ? L10n.t.tutorialStepAnswerBody : "" },
        { target: layout.nextAnchor, align: "top", shape: "circle",
          title: L10n.t ? L10n.t.tutorialStepNewQuestionTitle : "Next Question",
          body: L10n.t ? L10n.t.tutorialStepNewQuestionBody : "" }
    ]

    /** Offers the tutorial: automatic only while it was never shown; manual always. */
    function offerTutorial(automatic) {
        if (automatic && st.provider && st.provider.coachMarkGosterildi)
            return
        const mark = function() { if (st.provider) st.provider.markCoachMarkGosterildi() }
        CoachMarkHelper.show(root, mark, mark, L10n.t ? L10n.t.onbSkip : "Skip", root.tutorialSteps)
    }

    Connections {
        target: st
        function onFocusAnswerRequested() { layout.focusAnswer() }
        function onQuestionLoaded() { layout.focusAnswer() }
        function onTutorialRequested(automatic) { root.offerTutorial(automatic) }
    }

    /** The screen's tutorial entry. */
    function showTutorial() { st.showTutorial() }

    Component.onCompleted: Qt.callLater(st.start)
    Component.onDestruction: st.dispose()
}
