import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The quiz-game look: the session strip on the dark gradient, the meaning on a translucent card,
// the shared answer tiles and a white skip button.
QuizGameShell {
    id: look
    objectName: "anlamdanQuiz"
    required property AnlamdanKelimeScreenController controller
    readonly property AnlamdanKelimeProvider provider: controller.provider
    readonly property var soru: provider.mevcutSoru
    scrollable: false
    stageCard: false

    header: Component {
        SessionStrip { stripData: look.controller.seritVerisi; onDark: true }
    }
    content: Component {
        ColumnLayout {
            spacing: 16
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: meaning.implicitHeight + 40
                radius: 22
                color: Qt.rgba(1, 1, 1, 0.12)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.22)
                ColumnLayout {
                    id: meaning
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 10
                    Label {
                        objectName: "anlamMetni"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: look.soru ? look.soru.ceviri : ""
                        font.pixelSize: 22 * look.provider.yaziBoyutu
                        font.weight: Font.ExtraBold
                        color: "white"
                    }
                    AnlamdanRozetBandi {
                        Layout.alignment: Qt.AlignHCenter
                        // The translucent card over the lightest part of the quiz's gradient.
                        zemin: Qt.tint(LayoutTheme.quizGameBackground(look.outerTheme.dark)[2], Qt.rgba(1, 1, 1, 0.12))
                        kelimeTuru: look.soru ? look.soru.kelimeTuru : ""
                        neden: look.provider.secimNedeni
                    }
                }
            }
            QuizAnswerTiles {
                Layout.fillWidth: true
                Layout.fillHeight: true
                options: look.soru ? look.soru.secenekler.map(s => ({ AlmancaKelime: s })) : []
                selectedAnswer: look.controller.cevaplandi && look.controller.secilenIndex >= 0 && look.soru
                                ? look.soru.secenekler[look.controller.secilenIndex] : null
                revealedAnswer: look.controller.cevaplandi && look.controller.dogruIndex >= 0 && look.soru
                                ? look.soru.secenekler[look.controller.dogruIndex] : null
                dontKnowText: "bilmiyorum"
                isLoading: false
                fontScale: look.provider.yaziBoyutu
                showSpeakButton: look.provider.sikSeslendirme
                speakOption: function(text) { look.controller._seslendir(text) }
                onOptionSelected: (option) => {
                    const at = AnlamdanKurallari.sikIndeksi(look.soru ? look.soru.secenekler : [], option.AlmancaKelime)
                    if (at >= 0)
                        look.controller._cevapla(at)
                }
            }
        }
    }
    bottomView: Component {
        Item {
            implicitHeight: look.controller.cevaplandi ? 16 : skip.implicitHeight + 32
            Button {
                id: skip
                objectName: "anlamdanAtla"
                visible: !look.controller.cevaplandi
                enabled: !look.provider.yukleniyor
                anchors.fill: parent
                anchors.margins: 16
                text: L10n.t ? L10n.t.skipQuestion : "Atla"
                onClicked: look.controller._skip()
                contentItem: Item {
                    implicitHeight: 24
                    Label {
                        anchors.centerIn: parent
                        visible: !look.provider.yukleniyor
                        text: skip.text
                        font.weight: Font.Bold
                        color: "#4A2C8F"
                    }
                    LoadingSpinner { anchors.centerIn: parent; visible: look.provider.yukleniyor; size: 18 }
                }
                background: Rectangle {
                    implicitHeight: 48
                    radius: 14
                    color: "white"
                    opacity: skip.down ? 0.85 : 1
                    border.width: skip.visualFocus ? 2 : 0
                    border.color: "#4A2C8F"
                }
            }
        }
    }
}
