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

    V2CoachMarks {
        id: tutorial
        anchors.fill: parent
        provider: st.provider
        steps: [
            { id: "translation_card", target: layout.translationAnchor, circle: false, above: false,
              title: L10n.t ? V2Metin.t(L10n.t, "translation", "Translation") : "Translation",
              body: L10n.t ? L10n.t.tutorialStepTranslationBody : "The English meaning of the word you need to find is shown here. Tap the speaker icon to hear it." },
            { id: "question_card", target: layout.questionAnchor, circle: false, above: false,
              title: L10n.t ? L10n.t.tutorialStepQuestionTitle : "Sentence",
              body: L10n.t ? L10n.t.tutorialStepQuestionBody : "The German sentence with a blank. Find the missing word!" },
            { id: "tts_button", target: layout.ttsAnchor, circle: true, above: true,
              title: L10n.t ? L10n.t.tutorialStepTtsTitle : "Listen",
              body: L10n.t ? L10n.t.tutorialStepTtsBody : "Tap here to hear the full sentence pronounced." },
            { id: "answer_area", target: layout.answerAnchor, circle: false, above: true,
              title: L10n.t ? L10n.t.tutorialStepAnswerTitle : "Answer",
              body: L10n.t ? L10n.t.tutorialStepAnswerBody : "Choose the correct answer from the options below." },
            { id: "new_question_button", target: layout.nextAnchor, circle: true, above: true,
              title: L10n.t ? L10n.t.tutorialStepNewQuestionTitle : "Next Question",
              body: L10n.t ? L10n.t.tutorialStepNewQuestionBody : "Tap here to skip or get a new question." }
        ]
    }

    Connections {
        target: st
        function onFocusAnswerRequested() { layout.answerField.field.forceActiveFocus() }
        function onTutorialRequested(automatic) { tutorial.offer(automatic) }
    }

    /** The screen's tutorial entry. */
    function showTutorial() { st.showTutorial() }

    Component.onCompleted: Qt.callLater(st.start)
    Component.onDestruction: st.dispose()
}
