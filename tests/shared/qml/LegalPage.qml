import QtQuick
import QtQuick.Controls.Basic
import Quillavar

RoutePage {
    objectName: "legalPage"
    LegalLinksRow {
        anchors.centerIn: parent
    }
}
