import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The immersion look of sentence building: the content on the bordered paper card.
ImmersionShell {
    id: look
    objectName: "cumleImmersionLayout"
    paperCard: true
    safeAreaTop: false
}
