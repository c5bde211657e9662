import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The written answer: the meaning on its card, a field for the German word and a send button.
// Once an answered question stays (automatic progress off) a next button leads on.
Flickable {
    id: view
    objectName: "anlamdanYazili"
    required property AnlamdanKelimeScreenController controller
    readonly property AnlamdanKelimeProvider provider: controller.provider
    readonly property var theme: ThemeScope.theme
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // Hidden while the next question loads; the field takes the keys again once it is back.
    onVisibleChanged: if (visible) field.forceActiveFocus()

    function tx(key, fallback) { const v = L10n.t ? L10n.t[key] : undefined; return v ? v : fallback }
    function gonder() {
        if (view.controller._yaziliCevapla(field.text))
            field.text = ""
    }

    ColumnLayout {
        id: column
        width: Math.min(view.width - 32, 520)
        x: (view.width - width) / 2
        y: 24
        spacing: 16
        AnlamdanAnlamKarti {
            Layout.fillWidth: true
            soru: view.provider.mevcutSoru
            neden: view.provider.secimNedeni
            fontScale: view.provider.yaziBoyutu
        }
        TextField {
            id: field
            objectName: "yaziliCevap"
            Layout.fillWidth: true
            focus: true
            placeholderText: view.tx("writtenAnswerHint", "Type the German word")
            font.pixelSize: 18 * view.provider.yaziBoyutu
            color: view.theme.scheme.onSurface
            placeholderTextColor: view.theme.scheme.onSurfaceVariant
            inputMethodHints: Qt.ImhNoPredictiveText
            onAccepted: view.gonder()
            background: Rectangle {
                implicitHeight: 52
                radius: 14
                color: view.theme.scheme.surfaceContainerLow
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? view.theme.accent : view.theme.scheme.outlineVariant
            }
        }
        Button {
            id: send
            objectName: "cevabiGonder"
            Layout.fillWidth: true
            enabled: !view.provider.cevaplandi
            text: L10n.t.sendAnswer
            onClicked: view.gonder()
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                IconGlyph { name: "send"; size: 18; color: view.theme.scheme.onPrimary }
                Label { text: send.text; font.weight: Font.Bold; color: view.theme.scheme.onPrimary }
                Item { Layout.fillWidth: true }
            }
            background: Rectangle {
                implicitHeight: 50
                radius: 14
                color: view.theme.scheme.primary
                opacity: send.enabled ? (send.down ? 0.85 : 1) : 0.4
                border.width: send.visualFocus ? 2 : 0
                border.color: view.theme.scheme.onSurface
            }
        }
        Button {
            id: next
            objectName: "yaziliSonraki"
            Layout.alignment: Qt.AlignHCenter
            visible: view.controller.ileriVar
            flat: true
            text: L10n.t ? L10n.t.next : "Sonraki"
            onClicked: view.controller._skip()
            contentItem: RowLayout {
                spacing: 6
                Label { text: next.text; font.weight: Font.DemiBold; color: view.theme.accent }
                IconGlyph { name: "arrow_forward"; flipInRtl: true; size: 18; color: view.theme.accent }
            }
            background: Item {
                implicitHeight: 40
                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    color: view.theme.scheme.primary
                    opacity: next.down ? 0.12 : (next.hovered || next.visualFocus) ? 0.08 : 0
                }
                FocusRing { control: next; controlRadius: 20; gap: 3; ringColor: view.theme.accent }
            }
        }
    }
}
