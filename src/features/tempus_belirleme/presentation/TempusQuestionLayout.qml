import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question of the tense exercise: the sentence on a card (coloured by sentence role when it
// comes with its token structure) with a speaker button, the question line and one tile per
// option; a tap on a tile answers. It keeps no state; the font scale is the learner's.
ColumnLayout {
    id: layout
    objectName: "tempusQuestionLayout"

    /** The question, a map as TempusGorunum gives it; empty: none. */
    property var soru: ({})
    property int seciliIndex: -1
    property bool cevaplandi: false
    /** The learner's font scale, from the application's state holder. */
    readonly property real yaziOlcegi: olcek.yaziOlcegi

    signal sikSec(int index)
    signal seslendir()

    readonly property var theme: ThemeScope.theme
    readonly property bool yapiVar: !!soru && !!soru.tokenler && soru.tokenler.length > 0

    TempusGorunum { id: olcek }

    spacing: 10

    // 1. The sentence.
    ElevatedCard {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        radius: 16
        implicitHeight: Math.max(cumleYeri.implicitHeight, 44) + 40
        RowLayout {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 8
            Item {
                id: cumleYeri
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                implicitHeight: layout.yapiVar ? renkli.implicitHeight : duz.implicitHeight
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                GrammarRichText {
                    id: renkli
                    objectName: "tempusRenkliCumle"
                    visible: layout.yapiVar
                    width: parent.width
                    tokens: layout.yapiVar ? layout.soru.tokenler : []
                    targetIndexes: []
                    grammarColoring: true
                    baseSize: layout.yaziOlcegi * (layout.theme.textTheme.titleLarge.size > 0 ? layout.theme.textTheme.titleLarge.size : 22)
                }
                Label {
                    id: duz
                    objectName: "tempusDuzCumle"
                    visible: !layout.yapiVar
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: layout.soru && layout.soru.almancaCumle ? layout.soru.almancaCumle : ""
                    font.pixelSize: layout.yaziOlcegi * (layout.theme.textTheme.titleLarge.size > 0 ? layout.theme.textTheme.titleLarge.size : 22)
                    color: layout.theme.scheme.onSurface
                }
            }
            RoundButton {
                objectName: "tempusSpeak"
                Layout.alignment: Qt.AlignVCenter
                flat: true
                implicitWidth: 40
                implicitHeight: 40
                Accessible.name: L10n.t ? L10n.t.autoPronunciation : "Seslendir"
                ToolTip.visible: hovered
                ToolTip.text: L10n.t ? L10n.t.autoPronunciation : "Seslendir"
                ToolTip.delay: 500
                contentItem: IconGlyph { name: "volume_up"; size: 24; color: layout.theme.accent }
                onClicked: layout.seslendir()
            }
        }
    }

    // 2. The question line.
    Label {
        objectName: "tempusSoruSatiri"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L10n.t ? L10n.t.tempusWhatTense : "Bu cümlenin tempus'u (zamanı) nedir?"
        font.pixelSize: layout.yaziOlcegi * (layout.theme.textTheme.bodyMedium.size > 0 ? layout.theme.textTheme.bodyMedium.size : 14)
        color: layout.theme.scheme.onSurfaceVariant
    }

    // A new question puts the keyboard on its first option.
    function ilkSikkaOdaklan() {
        if (!layout.cevaplandi && sikRepeater.count > 0)
            FocusHelper.give(FocusHelper.controlAt(sikRepeater, 0))
    }
    onSoruChanged: Qt.callLater(layout.ilkSikkaOdaklan)
    onCevaplandiChanged: if (!cevaplandi) Qt.callLater(layout.ilkSikkaOdaklan)
    onVisibleChanged: if (visible) Qt.callLater(layout.ilkSikkaOdaklan)
    Component.onCompleted: Qt.callLater(layout.ilkSikkaOdaklan)

    // 3. The options, one under the other; the arrow keys move between them.
    OptionKeys { options: sikRepeater }
    Repeater {
        id: sikRepeater
        model: layout.soru && layout.soru.secenekler ? layout.soru.secenekler : []
        TempusSikki {
            id: sik
            required property string modelData
            objectName: "tempusSik_" + index
            Keys.onPressed: (event) => {
                event.accepted = FocusHelper.arrowMove(sikRepeater, index, 1, event.key, sik.LayoutMirroring.enabled)
            }
            Layout.fillWidth: true
            metin: modelData
            dogruMu: index === layout.soru.dogruIndex
            seciliMi: index === layout.seciliIndex
            cevaplandi: layout.cevaplandi
            tiklanabilir: !layout.cevaplandi
            yaziOlcegi: layout.yaziOlcegi
            onClicked: layout.sikSec(index)
        }
    }
}
