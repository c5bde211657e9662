import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The lesson screens' top bar: Back, a title of at most two lines, and the screen's actions.
ToolBar {
    id: bar
    objectName: "dersAppBar"
    property string title
    default property alias actions: actionRow.data
    /** Replaces the title (the search field of the search screen). */
    property alias titleItem: titleSlot.data
    readonly property var theme: App.theme.current

    implicitHeight: Math.max(56, titleLabel.implicitHeight + 16)
    background: Rectangle { color: bar.theme.appBar.background }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 8
        spacing: 0
        ToolButton {
            id: back
            objectName: "dersGeri"
            implicitWidth: 48
            implicitHeight: 48
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: L10n.t ? L10n.t.backButton : "Geri"
            Accessible.name: ToolTip.text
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
            id: titleLabel
            objectName: "dersBaslik"
            visible: titleSlot.children.length === 0
            Layout.fillWidth: true
            Layout.leftMargin: 12
            horizontalAlignment: Text.AlignLeft
            text: SharedViewRules.mixedLine(bar.title, App.locale.rightToLeft)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: bar.theme.appBar.titleStyle.size
            font.weight: Font.Bold
            color: bar.theme.appBar.foreground
        }
        Item {
            id: titleSlot
            visible: children.length > 0
            Layout.fillWidth: visible
            Layout.fillHeight: true
        }
        RowLayout {
            id: actionRow
            spacing: 4
        }
    }
}
