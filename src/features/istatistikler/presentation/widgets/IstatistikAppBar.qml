import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The top bar of the statistics pages: Back, the title and an optional refresh button.
ToolBar {
    id: bar
    property string title
    /** A function run by the refresh button; null: no button. */
    property var refreshAction: null
    property string refreshTip
    readonly property var theme: App.theme.current

    implicitHeight: 56
    background: Rectangle { color: bar.theme.appBar.background }

    component BarButton: ToolButton {
        id: button
        property string iconName
        /** The icon points the way (a back arrow): drawn mirrored where the layout is. */
        property bool iconFlipInRtl: false
        implicitWidth: 48
        implicitHeight: 48
        ToolTip.visible: hovered && ToolTip.text !== ""
        ToolTip.delay: 500
        Accessible.name: ToolTip.text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: IconGlyph { name: button.iconName; flipInRtl: button.iconFlipInRtl; size: 24; color: bar.theme.appBar.foreground }
        background: Item {
            Rectangle {
                anchors.fill: parent
                radius: 24
                color: bar.theme.appBar.foreground
                opacity: button.down ? 0.12 : (button.hovered || button.visualFocus) ? 0.08 : 0
            }
            FocusRing { control: button; controlRadius: 24; gap: -4; ringColor: bar.theme.appBar.foreground }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0
        BarButton {
            objectName: "istatistikGeri"
            visible: App.navigator.canPop
            iconName: "arrow_back"
            iconFlipInRtl: true
            ToolTip.text: L10n.t ? L10n.t.backButton : "Geri"
            onClicked: App.navigator.pop()
        }
        Label {
            objectName: "istatistikBaslik"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            horizontalAlignment: Text.AlignLeft
            text: bar.title
            elide: Text.ElideRight
            font.pixelSize: bar.theme.appBar.titleStyle.size
            font.weight: bar.theme.appBar.titleStyle.weight
            color: bar.theme.appBar.foreground
        }
        BarButton {
            objectName: "istatistikYenile"
            visible: bar.refreshAction !== null
            iconName: "refresh"
            ToolTip.text: bar.refreshTip
            onClicked: if (bar.refreshAction) bar.refreshAction()
        }
    }
}
