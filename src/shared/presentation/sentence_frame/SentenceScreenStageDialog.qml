import QtQuick
import Quillavar

// Guided work of a sentence exercise has passed a stage, or the whole curriculum.
SentenceScreenDialog {
    objectName: "sentenceStageDialog"
    adOneki: "sentenceStage"
}
