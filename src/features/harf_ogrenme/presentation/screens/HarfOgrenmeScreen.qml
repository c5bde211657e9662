import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The alphabet screen: the thirty letters, the first words and a text read out character by
// character. The letter, word or character spoken last stays highlighted.
RoutePage {
    id: page
    objectName: "harfOgrenmeScreen"
    readonly property var theme: ThemeScope.theme

    HarfOgrenmeController { id: ctl }

    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }

    header: ExerciseAppBar { title: L10n.t ? L10n.t.cardLetters : "" }

    component Baslik: Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        font.bold: true
        font.pixelSize: 18
        color: page.theme.scheme.onSurface
    }

    component Dugme: AbstractButton {
        id: dugme
        property string metin
        readonly property bool vurgulu: ctl.vurgu === metin
        property real kose: 10
        Accessible.name: metin
        background: Rectangle {
            radius: dugme.kose
            color: dugme.vurgulu ? page.theme.scheme.primary
                 : dugme.down ? page.theme.scheme.surfaceContainerHighest : page.theme.scheme.surfaceContainerHigh
            border.width: dugme.visualFocus ? 2 : 0
            border.color: page.theme.accent
        }
        contentItem: Label {
            text: dugme.metin
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.bold: true
            font.pixelSize: dugme.font.pixelSize
            color: dugme.vurgulu ? page.theme.scheme.onPrimary : page.theme.scheme.onSurface
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: sutun.implicitHeight + 32
        clip: true
        ColumnLayout {
            id: sutun
            x: Math.max(16, (parent.width - width) / 2)
            y: 16
            width: Math.min(page.width - 32, 600)
            spacing: 12

            // The letters and words are spoken: without a sound output only their spelling shows.
            SesCikisiYokBandi {
                Layout.fillWidth: true
                metin: L10n.t ? L10n.t.harfSesCikisiYok : ""
            }
            Baslik { text: L10n.t ? L10n.t.germanAlphabet : "" }
            Flow {
                objectName: "harfIzgarasi"
                Layout.fillWidth: true
                spacing: 8
                // German letters in their order, A first on the left, in every interface language.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Repeater {
                    model: ctl.harfler
                    Dugme {
                        required property string modelData
                        objectName: "harf_" + modelData
                        metin: modelData
                        width: 52
                        height: 52
                        font.pixelSize: 24
                        onClicked: ctl.harfiOku(modelData)
                    }
                }
            }

            Baslik { text: L10n.t ? L10n.t.firstWords : "" }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: ctl.ilkKelimeler
                    Dugme {
                        required property string modelData
                        objectName: "kelime_" + modelData
                        metin: modelData
                        kose: 20
                        padding: 12
                        leftPadding: 16
                        rightPadding: 16
                        font.pixelSize: 16
                        onClicked: ctl.kelimeyiOku(modelData)
                    }
                }
            }

            Baslik { text: L10n.t ? L10n.t.readText : "" }
            TextArea {
                id: alan
                objectName: "harfMetinAlani"
                Layout.fillWidth: true
                Layout.preferredHeight: 96
                wrapMode: TextEdit.Wrap
                placeholderText: L10n.t ? L10n.t.enterTextToRead : ""
                color: page.theme.scheme.onSurface
                placeholderTextColor: page.theme.scheme.onSurfaceVariant
                background: Rectangle {
                    radius: 12
                    color: "transparent"
                    border.width: alan.activeFocus ? 2 : 1
                    border.color: alan.activeFocus ? page.theme.accent : page.theme.scheme.outline
                }
            }
            FilledIconButton {
                objectName: "harfOkuDugmesi"
                Layout.fillWidth: true
                iconName: ctl.okuyor ? "stop" : "record_voice_over"
                text: L10n.t ? (ctl.okuyor ? L10n.t.stop : L10n.t.play) : ""
                onClicked: ctl.okuyor ? ctl.durdur() : ctl.metniOku(alan.text)
            }
        }
    }
}
