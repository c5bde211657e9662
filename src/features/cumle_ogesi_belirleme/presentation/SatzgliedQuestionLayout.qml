import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question of the sentence-element exercise: the prompt for the asked role, the sentence as
// word-group chips to select, the translation, the selection count, and Clear and Check. It keeps
// no state: the selection and the answered flag are its inputs, every action goes to its caller.
ColumnLayout {
    id: layout
    objectName: "satzgliedQuestionLayout"

    /** The question, a map as SatzgliedGorunum gives it; empty: none. */
    property var soru: ({})
    /** The selected group numbers. */
    property var seciliGruplar: []
    property bool cevaplandi: false
    /** The sentence's translation; empty hides its line. */
    property string ceviri: ""

    signal seslendir()
    signal grupDegistir(var grup)
    signal temizle()
    signal kontrol()

    readonly property var theme: ThemeScope.theme
    readonly property var tokenlar: SatzgliedKurallari.tokenSatiri(soru, seciliGruplar)
    readonly property int seciliSayisi: seciliGruplar ? seciliGruplar.length : 0
    readonly property int dogruSayisi: soru && soru.dogruGruplar ? soru.dogruGruplar.length : 0
    /** The words shown selected, and those of the right answer (a group can hold several). */
    readonly property int seciliKelime: SatzgliedKurallari.kelimeSayisi(soru, seciliGruplar || [])
    readonly property int dogruKelime: SatzgliedKurallari.kelimeSayisi(soru, soru && soru.dogruGruplar ? soru.dogruGruplar : [])

    function _soruEtiketi(rol) {
        if (!L10n.t)
            return ""
        switch (rol) {
        case "sb": return L10n.t.satzgliedPromptSubject
        case "fi": return L10n.t.satzgliedPromptVerb
        case "ax": return L10n.t.satzgliedPromptAux
        case "oa": return L10n.t.satzgliedPromptObject
        case "da": return L10n.t.satzgliedPromptDative
        case "mo": return L10n.t.satzgliedPromptAdverbial
        }
        return ""
    }

    // A new sentence puts the keyboard on its first word.
    function ilkKelimeyeOdaklan() {
        if (!layout.cevaplandi && tokenRepeater.count > 0)
            FocusHelper.give(FocusHelper.controlAt(tokenRepeater, 0) || FocusHelper.firstFocusable(tokenFlow))
    }
    onSoruChanged: Qt.callLater(layout.ilkKelimeyeOdaklan)
    onCevaplandiChanged: if (!cevaplandi) Qt.callLater(layout.ilkKelimeyeOdaklan)
    onVisibleChanged: if (visible) Qt.callLater(layout.ilkKelimeyeOdaklan)
    Component.onCompleted: Qt.callLater(layout.ilkKelimeyeOdaklan)

    width: parent ? Math.min(parent.width, 720) : 720
    spacing: 14

    // 1. The prompt for the asked role.
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: promptRow.implicitHeight + 24
        radius: 14
        color: layout.theme.scheme.primaryContainer
        RowLayout {
            id: promptRow
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 24)
            spacing: 8
            IconGlyph { name: "touch_app"; size: 22; color: layout.theme.scheme.onPrimaryContainer }
            Label {
                objectName: "satzgliedPrompt"
                Layout.maximumWidth: layout.width - 80
                text: layout._soruEtiketi(layout.soru ? layout.soru.hedefRol : "")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: layout.theme.textTheme.titleMedium.size
                font.weight: Font.Bold
                color: layout.theme.scheme.onPrimaryContainer
            }
        }
    }

    // 2. The sentence as chips, with the speaker button at its end.
    ElevatedCard {
        Layout.fillWidth: true
        implicitHeight: Math.max(tokenFlow.implicitHeight, 44) + 32
        radius: 16
        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8
            Flow {
                id: tokenFlow
                objectName: "satzgliedTokenRow"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 6
                // The German sentence reads left to right in every interface language.
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Repeater {
                    id: tokenRepeater
                    model: layout.tokenlar
                    Item {
                        id: slot
                        required property var modelData
                        required property int index
                        implicitWidth: slot.modelData.noktalama ? punct.implicitWidth + 2 : chip.implicitWidth
                        implicitHeight: (slot.modelData.noktalama ? punct.implicitHeight : chip.implicitHeight) + 2
                        width: implicitWidth
                        height: implicitHeight
                        Label {
                            id: punct
                            visible: slot.modelData.noktalama
                            y: (chip.implicitHeight - implicitHeight) / 2
                            text: slot.modelData.metin
                            font.pixelSize: layout.theme.textTheme.titleMedium.size
                            color: layout.theme.scheme.onSurfaceVariant
                        }
                        SatzgliedTokenButonu {
                            id: chip
                            objectName: "satzgliedToken_" + slot.index
                            visible: !slot.modelData.noktalama
                            metin: slot.modelData.metin
                            secili: slot.modelData.secili
                            durum: slot.modelData.durum
                            cevaplandi: layout.cevaplandi
                            tiklanabilir: !layout.cevaplandi && !slot.modelData.noktalama
                            onClicked: layout.grupDegistir(slot.modelData.grup)
                            // Left and Right walk the words in reading order, past the punctuation.
                            Keys.onPressed: (event) => {
                                event.accepted = FocusHelper.arrowMove(tokenRepeater, slot.index, tokenRepeater.count,
                                                                       event.key, false)
                            }
                        }
                    }
                }
            }
            RoundButton {
                id: speaker
                objectName: "satzgliedSpeak"
                Layout.alignment: Qt.AlignTop
                flat: true
                implicitWidth: 40
                implicitHeight: 40
                Accessible.name: L10n.t ? L10n.t.sentenceListen : ""
                ToolTip.visible: hovered
                ToolTip.text: L10n.t ? L10n.t.sentenceListen : ""
                ToolTip.delay: 500
                contentItem: IconGlyph { name: "volume_up"; size: 24; color: layout.theme.accent }
                onClicked: layout.seslendir()
            }
        }
    }

    // 3. The translation, when there is one.
    RowLayout {
        objectName: "satzgliedCeviri"
        visible: layout.ceviri !== ""
        Layout.fillWidth: true
        spacing: 6
        IconGlyph { name: "translate"; size: 18; color: layout.theme.scheme.onSurfaceVariant }
        Label {
            objectName: "satzgliedCeviriMetni"
            Layout.fillWidth: true
            text: layout.ceviri
            wrapMode: Text.Wrap
            font.italic: true
            font.pixelSize: layout.theme.textTheme.bodyMedium.size
            color: layout.theme.scheme.onSurfaceVariant
        }
    }

    // 4. The count of selected (before) or correct (after) groups, and Clear.
    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        IconGlyph { name: "check_circle"; size: 18; color: layout.theme.scheme.onSurfaceVariant }
        Label {
            objectName: "satzgliedDurum"
            Layout.fillWidth: true
            text: !L10n.t ? "" : layout.cevaplandi ? L10n.t.satzgliedCorrectCount(layout.dogruKelime)
                                                   : L10n.t.satzgliedSelectedCount(layout.seciliKelime)
            font.pixelSize: layout.theme.textTheme.bodyMedium.size
            color: layout.theme.scheme.onSurfaceVariant
        }
        FlatTextButton {
            objectName: "satzgliedTemizle"
            visible: !layout.cevaplandi && layout.seciliSayisi > 0
            text: L10n.t ? L10n.t.clearButton : ""
            onClicked: layout.temizle()
        }
    }

    // 5. Check, before the answer only.
    FilledIconButton {
        objectName: "satzgliedKontrol"
        visible: !layout.cevaplandi
        Layout.fillWidth: true
        iconName: "check"
        text: L10n.t ? L10n.t.checkButton : ""
        enabled: layout.seciliSayisi > 0
        onClicked: layout.kontrol()
    }
}
