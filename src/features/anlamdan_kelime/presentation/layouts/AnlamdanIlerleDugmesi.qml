import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The classic look's skip button: a filled round button while no answer is shown, a spinner
// in it while a question loads.
RoundButton {
    id: button
    objectName: "anlamdanAtla"
    required property AnlamdanKelimeScreenController controller
    readonly property var theme: ThemeScope.theme
    visible: !controller.cevaplandi
    enabled: !controller.provider.yukleniyor
    implicitWidth: 52
    implicitHeight: 52
    ToolTip.visible: hovered
    ToolTip.text: L10n.t ? L10n.t.skipQuestion : "Atla"
    Accessible.name: ToolTip.text
    onClicked: controller._skip()
    contentItem: Item {
        IconGlyph {
            anchors.centerIn: parent
            visible: !button.controller.provider.yukleniyor
            name: "skip_next"
            flipInRtl: true
            size: 26
            color: button.theme.scheme.onPrimary
        }
        LoadingSpinner { anchors.centerIn: parent; visible: button.controller.provider.yukleniyor; size: 18 }
    }
    background: Rectangle {
        radius: width / 2
        color: button.theme.scheme.primary
        opacity: button.down ? 0.85 : 1
        border.width: button.visualFocus ? 2 : 0
        border.color: button.theme.scheme.onSurface
    }
}
