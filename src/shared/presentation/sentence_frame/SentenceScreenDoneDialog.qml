import QtQuick
import Quillavar

// A learning-path step of a sentence exercise has reached its target.
SentenceScreenDialog {
    objectName: "sentenceDoneDialog"
    adOneki: "sentenceDone"
    ikon: "task_alt"
    ikonRengi: ThemeScope.theme.semantic.success
}
