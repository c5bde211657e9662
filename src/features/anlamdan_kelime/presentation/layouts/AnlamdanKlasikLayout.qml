import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The classic look: the session strip, the meaning on a tinted card with its badges, the
// options below it and a skip button.
ColumnLayout {
    id: look
    objectName: "anlamdanKlasik"
    required property AnlamdanKelimeScreenController controller
    readonly property AnlamdanKelimeProvider provider: controller.provider
    readonly property var soru: provider.mevcutSoru
    readonly property var theme: ThemeScope.theme
    spacing: 0

    SessionStrip { Layout.fillWidth: true; stripData: look.controller.seritVerisi; onDark: false }

    Flickable {
        id: flick
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ColumnLayout {
            id: column
            width: Math.min(flick.width - 32, 560)
            x: (flick.width - width) / 2
            y: 16
            spacing: 10
            AnlamdanAnlamKarti {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                soru: look.soru
                neden: look.provider.secimNedeni
                fontScale: look.provider.yaziBoyutu
            }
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

    AnlamdanIlerleDugmesi {
        Layout.alignment: Qt.AlignRight
        Layout.margins: 16
        controller: look.controller
    }
}
