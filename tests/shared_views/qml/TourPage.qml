import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A page whose content arrives while it slides in: a notice above the button appears and the
// guided tour over the button starts at once, before the layout has placed the button anew.
Item {
    id: page
    objectName: "tourPage"
    property var routeEntry

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 40
        spacing: 12
        Rectangle {
            id: notice
            visible: false
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            color: "gold"
        }
        Button {
            id: target
            objectName: "tourTarget"
            text: "Hedef"
            Layout.preferredWidth: 140
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignRight
        }
        Item { Layout.fillHeight: true }
    }

    Timer {
        interval: 120
        running: page.StackView.status === StackView.Activating
        onTriggered: {
            notice.visible = true
            CoachMarkHelper.show(page, null, null, "Skip", [
                { target: target, align: "top", title: "Hedef", body: "Bu düğme burada." }
            ])
        }
    }
}
