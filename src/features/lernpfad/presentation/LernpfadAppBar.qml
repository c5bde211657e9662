import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The path's app bar: Back, the title, a refresh button and the overall progress ring with its
// percentage.
ToolBar {
    id: bar
    required property LernpfadGovdeKontrol ctrl
    property bool ilerlemeGoster: true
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
        anchors.rightMargin: 12
        spacing: 0
        BarButton {
            objectName: "lernpfadGeri"
            visible: App.navigator.canPop
            iconName: "arrow_back"
            iconFlipInRtl: true
            ToolTip.text: L10n.t ? L10n.t.backButton : "Geri"
            onClicked: App.navigator.pop()
        }
        Label {
            objectName: "lernpfadBaslik"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            horizontalAlignment: Text.AlignLeft
            text: L10n.t ? L10n.t.lpTitle : "Mein Lernpfad"
            elide: Text.ElideRight
            font.pixelSize: bar.theme.appBar.titleStyle.size
            font.weight: bar.theme.appBar.titleStyle.weight
            color: bar.theme.appBar.foreground
        }
        BarButton {
            objectName: "lernpfadYenile"
            visible: bar.ilerlemeGoster
            enabled: !bar.ctrl.yenileniyor
            iconName: "refresh"
            ToolTip.text: (L10n.t ? L10n.t.refresh : "Refresh") + " (F5)"
            onClicked: bar.ctrl.yenile()
        }
        ProgressRing {
            visible: bar.ilerlemeGoster
            Layout.leftMargin: 8
            implicitWidth: 28
            implicitHeight: 28
            strokeWidth: 3
            value: bar.ctrl.yuzde / 100
            trackColor: Qt.rgba(bar.theme.appBar.foreground.r, bar.theme.appBar.foreground.g,
                                bar.theme.appBar.foreground.b, 0.55)
            arcColor: bar.theme.scheme.primary
        }
        Label {
            objectName: "lernpfadYuzde"
            visible: bar.ilerlemeGoster
            Layout.leftMargin: 8
            text: (L10n.t ? L10n.t.percentValue(bar.ctrl.yuzde) : "%" + bar.ctrl.yuzde)
            font.weight: Font.Bold
            color: bar.theme.appBar.foreground
        }
    }
}
