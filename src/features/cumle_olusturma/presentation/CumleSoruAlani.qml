import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question of sentence building: the translation card, the sentence area, the word bank and
// Check. Words move with a click, with their number key or by typing their first letters;
// Backspace takes the last placed word back and Enter checks a complete sentence.
FocusScope {
    id: area
    objectName: "cumleSoruAlani"

    required property CumleGorunum gorunum
    property real yaziBoyutu: 1

    readonly property var theme: ThemeScope.theme
    readonly property var soru: gorunum.soru
    readonly property var ceviriler: soru && soru.ceviriler ? soru.ceviriler : []
    readonly property bool bankaBos: gorunum.kelimeBankasi.length === 0

    implicitHeight: column.implicitHeight
    focus: true
    activeFocusOnTab: true

    Keys.onPressed: (event) => {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return
        event.accepted = area.gorunum.tus(event.key, event.text)
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 10

        // The translation card.
        Rectangle {
            objectName: "cumleCeviriKarti"
            Layout.fillWidth: true
            implicitHeight: ceviriColumn.implicitHeight + 28
            radius: 14
            color: area.theme.scheme.surfaceContainerHigh
            ColumnLayout {
                id: ceviriColumn
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    IconGlyph { name: "translate"; size: 18; color: area.theme.accent }
                    Label {
                        text: L10n.t ? L10n.t.translation : ""
                        font.pixelSize: area.theme.textTheme.labelLarge.size
                        font.weight: Font.DemiBold
                        color: area.theme.accent
                    }
                    Rectangle {
                        id: badge
                        objectName: "cumleCeviriRozeti"
                        visible: area.ceviriler.length > 1
                        implicitWidth: badgeRow.implicitWidth + 10
                        implicitHeight: badgeRow.implicitHeight + 4
                        radius: 8
                        color: area.theme.scheme.secondaryContainer
                        Row {
                            id: badgeRow
                            anchors.centerIn: parent
                            spacing: 2
                            IconGlyph { name: "more_horiz"; size: 14; color: area.theme.scheme.onSecondaryContainer }
                            Label {
                                objectName: "cumleCeviriRozetiSayi"
                                text: area.ceviriler.length - 1
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                color: area.theme.scheme.onSecondaryContainer
                            }
                        }
                        HoverHandler { id: badgeHover }
                        ToolTip {
                            objectName: "cumleCeviriIpucu"
                            visible: badgeHover.hovered
                            timeout: 10000
                            text: area.ceviriler.slice(1).join("\n———\n")
                        }
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        objectName: "cumleDuzey"
                        text: area.soru && area.soru.duzey ? area.soru.duzey : ""
                        font.pixelSize: area.theme.textTheme.labelMedium.size
                        font.weight: Font.Bold
                        color: area.theme.scheme.onSurfaceVariant
                    }
                }
                Label {
                    objectName: "cumleCeviri"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: area.ceviriler.length > 0 ? area.ceviriler[0] : (L10n.t ? L10n.t.translationNotFound : "")
                    font.pixelSize: area.theme.textTheme.bodyLarge.size * 1.1
                    color: area.theme.scheme.onSurface
                }
            }
        }

        // The sentence area.
        Label {
            Layout.topMargin: 6
            text: L10n.t ? L10n.t.buildSentence : ""
            font.pixelSize: area.theme.textTheme.labelLarge.size
            font.weight: Font.Bold
            color: area.theme.scheme.onSurfaceVariant
        }
        Rectangle {
            objectName: "cumleAlani"
            Layout.fillWidth: true
            implicitHeight: Math.max(80, placedFlow.implicitHeight + 24)
            radius: 14
            color: "transparent"
            border.width: area.bankaBos ? 2 : 1
            border.color: area.bankaBos ? area.theme.scheme.primary : area.theme.scheme.outlineVariant
            Flow {
                id: placedFlow
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                Repeater {
                    model: area.gorunum.cumleAlani
                    CumleKelimeKarti {
                        required property string modelData
                        required property int index
                        objectName: "cumleYerlesik_" + index
                        metin: modelData
                        yerlesik: true
                        yaziBoyutu: area.yaziBoyutu
                        onClicked: area.gorunum.kelimeCikar(index)
                    }
                }
                Rectangle {
                    objectName: "cumleBosSlot"
                    visible: area.gorunum.cumleAlani.length === 0
                    width: 60
                    height: 36
                    radius: 8
                    color: "transparent"
                    border.width: 1
                    border.color: area.theme.scheme.outlineVariant
                }
            }
        }

        // The word bank.
        Label {
            Layout.topMargin: 6
            text: L10n.t ? L10n.t.words : ""
            font.pixelSize: area.theme.textTheme.labelLarge.size
            font.weight: Font.Bold
            color: area.theme.scheme.onSurfaceVariant
        }
        Flow {
            id: bankFlow
            objectName: "cumleKelimeBankasi"
            visible: !area.bankaBos
            Layout.fillWidth: true
            spacing: 8
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            Repeater {
                model: area.gorunum.kelimeBankasi
                CumleKelimeKarti {
                    required property string modelData
                    required property int index
                    objectName: "cumleBanka_" + index
                    metin: modelData
                    tusNumarasi: index < 9 ? index + 1 : 0
                    isaretli: index === area.gorunum.isaretliIndex
                    yaziBoyutu: area.yaziBoyutu
                    onClicked: area.gorunum.kelimeEkle(index)
                }
            }
        }
        Rectangle {
            objectName: "cumleHepsiYerlesti"
            visible: area.bankaBos
            Layout.fillWidth: true
            implicitHeight: 52
            radius: 12
            color: area.theme.scheme.surfaceContainer
            Label {
                anchors.centerIn: parent
                text: L10n.t ? L10n.t.allWordsPlaced : ""
                color: area.theme.scheme.onSurfaceVariant
            }
        }
        Label {
            objectName: "cumleYazilan"
            visible: area.gorunum.yazilan !== ""
            Layout.alignment: Qt.AlignHCenter
            text: area.gorunum.yazilan
            font.pixelSize: 12
            font.weight: Font.Bold
            color: area.theme.accent
        }

        FilledIconButton {
            objectName: "cumleKontrol"
            Layout.fillWidth: true
            Layout.topMargin: 8
            iconName: "check"
            text: L10n.t ? L10n.t.checkAnswer : ""
            enabled: area.bankaBos
            onClicked: area.gorunum.kontrol()
        }
    }
}
