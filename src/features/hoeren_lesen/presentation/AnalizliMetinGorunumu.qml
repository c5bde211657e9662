import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// An analysed text paragraph by paragraph: plain paragraphs as text, analysed ones as a row of
// words coloured by their role; a word with a meaning is underlined, shows it as a tooltip and
// opens the word-meaning dialog when tapped. German stays left to right under any interface.
Column {
    id: gorunum
    objectName: "analizliMetin"
    /** The controller's paragraphs (see analizli_metin::paragraflar). */
    property var paragraflar: []
    signal kelimeTiklandi(string kelime, string pos)
    readonly property var theme: App.theme.current
    readonly property int yaziBoyu: 17
    readonly property real satirYuksekligi: 1.7
    spacing: 14
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // The word whose meaning shows: the one under the pointer for a moment. The wait is kept here
    // rather than in the tooltip's own delay, so that the tip opens at once when it is asked to,
    // while the binding that asks still finds the word in its window (a tip still waiting when the
    // page went under the pointer opened nowhere).
    property Item bekleyenKelime: null
    property Item ipucuKelimesi: null
    Timer {
        id: ipucuGecikmesi
        interval: 100
        onTriggered: gorunum.ipucuKelimesi = gorunum.bekleyenKelime
    }
    function uzerinde(kelime, icinde) {
        if (icinde) {
            bekleyenKelime = kelime
            ipucuKelimesi = null
            ipucuGecikmesi.restart()
        } else if (bekleyenKelime === kelime) {
            ipucuGecikmesi.stop()
            bekleyenKelime = null
            ipucuKelimesi = null
        }
    }

    Repeater {
        model: gorunum.paragraflar
        delegate: Item {
            id: paragraf
            required property var modelData
            width: gorunum.width
            height: modelData.analizli ? akis.implicitHeight : duz.implicitHeight

            Text {
                id: duz
                objectName: "duzParagraf"
                visible: !paragraf.modelData.analizli
                width: parent.width
                text: paragraf.modelData.metin
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: gorunum.yaziBoyu
                lineHeight: gorunum.satirYuksekligi
                color: gorunum.theme.scheme.onSurface
            }
            Flow {
                id: akis
                visible: paragraf.modelData.analizli
                width: parent.width
                Repeater {
                    id: grupTekrari
                    model: paragraf.modelData.analizli ? paragraf.modelData.gruplar : []
                    // A word and the punctuation after it wrap together, so that no line begins
                    // with a full stop; the blank between two groups stays outside the underline
                    // and goes with the group before it, so that a line never begins with a blank.
                    delegate: Row {
                        id: grup
                        required property var modelData
                        required property int index
                        readonly property bool bosluktanOnce: index + 1 < grupTekrari.count
                                                               && paragraf.modelData.gruplar[index + 1].bosluk
                        Repeater {
                            model: grup.modelData.kelimeler
                            delegate: Text {
                                id: kelime
                                required property var modelData
                                objectName: anlamli ? "anlamliKelime" : "kelime"
                                readonly property bool anlamli: modelData.anlam !== ""
                                text: modelData.metin
                                textFormat: Text.PlainText
                                font.pixelSize: gorunum.yaziBoyu
                                lineHeight: gorunum.satirYuksekligi
                                font.underline: anlamli
                                color: modelData.rol !== "" ? gorunum.theme.grammarText.colorForCode(modelData.rol)
                                                           : gorunum.theme.scheme.onSurface
                                ToolTip {
                                    // Not once the word has left its window (its page going
                                    // under the pointer): the tooltip would have nowhere to open.
                                    visible: kelime.anlamli && gorunum.ipucuKelimesi === kelime && fare.containsMouse
                                             && kelime.Window.window !== null
                                    delay: 0
                                    timeout: 5000
                                    y: kelime.height
                                    contentItem: Text {
                                        text: kelime.modelData.anlam
                                        textFormat: Text.RichText
                                        wrapMode: Text.Wrap
                                        width: Math.min(implicitWidth, 500)
                                        color: "white"
                                    }
                                    background: Rectangle { color: "#FF212121"; radius: 8 }
                                }
                                MouseArea {
                                    id: fare
                                    anchors.fill: parent
                                    enabled: kelime.anlamli
                                    hoverEnabled: kelime.anlamli
                                    cursorShape: kelime.anlamli ? Qt.PointingHandCursor : Qt.ArrowCursor
                                    onClicked: gorunum.kelimeTiklandi(kelime.modelData.sorgu, kelime.modelData.pos)
                                    onContainsMouseChanged: gorunum.uzerinde(kelime, containsMouse)
                                }
                            }
                        }
                        Text {
                            objectName: "kelimeArasi"
                            visible: grup.bosluktanOnce
                            text: " "
                            font.pixelSize: gorunum.yaziBoyu
                            lineHeight: gorunum.satirYuksekligi
                        }
                    }
                }
            }
        }
    }
}
