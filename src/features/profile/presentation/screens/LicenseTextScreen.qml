import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The licence text of one open-source component, as installed on this system.
RoutePage {
    id: page
    objectName: "licenseTextScreen"
    readonly property var theme: App.theme.current
    readonly property var info: routeEntry && routeEntry.arguments ? routeEntry.arguments : ({})

    header: ProfilAppBar { title: page.info.name ? page.info.name + " — " + page.info.license : "" }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 16
        TextArea {
            objectName: "licenseText"
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font.family: "monospace"
            font.pixelSize: 12
            color: page.theme.scheme.onSurface
            text: page.info.text || ""
            background: null
        }
    }
}
