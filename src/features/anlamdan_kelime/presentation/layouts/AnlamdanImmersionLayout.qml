import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The book look: the session strip, a small header, the meaning in italics after a quotation
// mark, the badges, a rule and the options; a pill-shaped "next" button to skip.
ImmersionShell {
    id: look
    objectName: "anlamdanImmersion"
    required property AnlamdanKelimeScreenController controller
    readonly property AnlamdanKelimeProvider provider: controller.provider
    readonly property var soru: provider.mevcutSoru
    readonly property var theme: ThemeScope.theme
    // The book's gold, in the tone of it that reads on the paper.
    readonly property color gold: App.theme.readableTone("#B8860B", paperColor)

    header: Component {
        SessionStrip { stripData: look.controller.seritVerisi; onDark: false }
    }
    content: Component {
        ColumnLayout {
            spacing: 12
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: (L10n.t ? L10n.t.modKelimeBulma : "Anlamdan Kelimeye").toUpperCase()
                font.pixelSize: 11
                font.letterSpacing: SharedViewRules.letterSpacing(text, 2)
                color: look.theme.scheme.onSurfaceVariant
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                IconGlyph { name: "format_quote"; size: 28; color: look.gold }
                Label {
                    objectName: "anlamMetni"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: look.soru ? look.soru.ceviri : ""
                    font.pixelSize: 26 * look.provider.yaziBoyutu
                    font.italic: true
                    font.weight: Font.DemiBold
                    color: look.theme.scheme.onSurface
                }
            }
            AnlamdanRozetBandi {
                Layout.alignment: Qt.AlignHCenter
                zemin: look.paperColor
                kelimeTuru: look.soru ? look.soru.kelimeTuru : ""
                neden: look.provider.secimNedeni
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: look.theme.scheme.outlineVariant }
            OptionKeys { options: sikRepeater }
            Repeater {
                id: sikRepeater
                model: look.soru ? look.soru.secenekler : []
                AnlamdanCevapSikki {
                    required property string modelData
                    required property int index
                    Layout.fillWidth: true
                    text: modelData
                    durum: AnlamdanKurallari.sikDurumu(index, look.controller.cevaplandi,
                                                       look.controller.secilenIndex, look.controller.dogruIndex)
                    fontScale: look.provider.yaziBoyutu
                    speakerOn: look.provider.sikSeslendirme
                    onSelected: look.controller._cevapla(index)
                    onSpeak: (text) => look.controller._seslendir(text)
                }
            }
        }
    }
    bottomView: Component {
        Item {
            implicitHeight: next.implicitHeight + 24
            Button {
                id: next
                objectName: "anlamdanAtla"
                visible: !look.controller.cevaplandi
                enabled: !look.provider.yukleniyor
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.rightMargin: 16
                text: L10n.t ? L10n.t.next : "Sonraki →"
                onClicked: look.controller._skip()
                contentItem: Item {
                    implicitWidth: nextLabel.implicitWidth + 8
                    implicitHeight: 22
                    Label {
                        id: nextLabel
                        anchors.centerIn: parent
                        visible: !look.provider.yukleniyor
                        text: next.text
                        font.weight: Font.DemiBold
                        color: look.gold
                    }
                    LoadingSpinner { anchors.centerIn: parent; visible: look.provider.yukleniyor; size: 16 }
                }
                background: Rectangle {
                    implicitHeight: 40
                    radius: height / 2
                    color: "transparent"
                    border.width: next.visualFocus ? 2 : 1.5
                    border.color: look.gold
                }
            }
        }
    }
}
