import QtQuick
import Quillavar

// The lesson screens' centred progress indicator with its message.
Item {
    id: es
    objectName: "dersLoadingState"
    property string message
    LoadingSpinner {
        anchors.centerIn: parent
        width: parent.width - 48
        message: es.message
    }
}
