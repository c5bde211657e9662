import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The top bar of the account screens (settings, profile, help, licences): Back, the title and
// the screen's own actions after it.
ToolBar {
    id: bar
    objectName: "profilAppBar"
    property string title
    /** The actions at the bar's end. */
    default property alias actions: actionRow.data
    readonly property var theme: App.theme.current

    implicitHeight: 56
    background: Rectangle { color: bar.theme.appBar.background }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 0
        ToolButton {
            id: back
            objectName: "profilGeri"
            visible: App.navigator.canPop
            implicitWidth: 48
            implicitHeight: 48
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: L10n.t ? L10n.t.backButton : "Geri"
            Accessible.name: ToolTip.text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: App.navigator.pop()
            contentItem: IconGlyph {
                name: "arrow_back"
                flipInRtl: true
                size: 24
                color: bar.theme.appBar.foreground
            }
            background: Item {
                Rectangle {
                    anchors.fill: parent
                    radius: 24
                    color: bar.theme.appBar.foreground
                    opacity: back.down ? 0.12 : (back.hovered || back.visualFocus) ? 0.08 : 0
                }
                FocusRing { control: back; controlRadius: 24; gap: -4; ringColor: bar.theme.appBar.foreground }
            }
        }
        Label {
            objectName: "profilBaslik"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            horizontalAlignment: Text.AlignLeft
            text: bar.title
            elide: Text.ElideRight
            font.pixelSize: bar.theme.appBar.titleStyle.size
            font.weight: Font.Bold
            color: bar.theme.appBar.foreground
        }
        RowLayout {
            id: actionRow
            spacing: 8
        }
    }
}
