import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The quiz-game look of sentence building: the content on the stage card, the game bar filled
// to the correct answers over the questions answered.
QuizGameShell {
    id: look
    objectName: "cumleQuizLayout"
    property int soruSayisi: 0
    property int dogruSayisi: 0

    current: dogruSayisi
    total: soruSayisi
    stageCard: true
    scrollable: true
    safeAreaTop: false
}
