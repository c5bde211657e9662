import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The four-option verb question of the verb drills: the label chip ("sein · Präsens"), the
// meaning line, the prompt with the person and a rule for the missing form, and one button per
// option. After the answer the buttons stop and show the right option (and a wrong choice).
ColumnLayout {
    id: card
    objectName: "miniGramerSoruKarti"

    property string zamanEtiketi: ""
    property string anlamAnahtari: ""
    property string anlam: ""
    property string kisiEtiketi: ""
    property var secenekler: []
    property int dogruIndex: -1
    property int secilenIndex: -1
    property bool cevaplandi: false
    /** The options wait (an answer is being followed up). */
    property bool kilitli: false
    signal sec(int index)

    // New options put the keyboard on the first one.
    function ilkSecenegeOdaklan() {
        if (!card.cevaplandi && !card.kilitli && secenekRepeater.count > 0)
            FocusHelper.give(FocusHelper.controlAt(secenekRepeater, 0))
    }
    onSeceneklerChanged: Qt.callLater(card.ilkSecenegeOdaklan)
    Component.onCompleted: Qt.callLater(card.ilkSecenegeOdaklan)

    readonly property var theme: ThemeScope.theme
    readonly property color yesil: "#43A047"
    readonly property color kirmizi: "#E53935"
    spacing: 0

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        radius: 20
        color: card.theme.scheme.primaryContainer
        implicitWidth: chipLabel.implicitWidth + 28
        implicitHeight: chipLabel.implicitHeight + 12
        Label {
            id: chipLabel
            objectName: "mgSoruZamanEtiketi"
            anchors.centerIn: parent
            text: card.zamanEtiketi
            font.bold: true
            font.pixelSize: card.theme.textTheme.titleSmall.size
            color: card.theme.scheme.onPrimaryContainer
        }
    }
    // The meaning line, one line high (none when blank); its height is given here, so that its
    // own height binding cannot feed back through the card's layout.
    Item {
        Layout.fillWidth: true
        Layout.topMargin: 6
        implicitHeight: anlamSatiri.visible ? Math.ceil(anlamOlcusu.height) : 0
        FontMetrics {
            id: anlamOlcusu
            font: anlamSatiri.font
        }
        MgAnlamSatiri {
            id: anlamSatiri
            width: parent.width
            height: parent.height
            lineText: MgAnlam.coz(L10n.t, card.anlamAnahtari, card.anlam)
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 20
        radius: 20
        color: card.theme.scheme.surfaceContainerHighest
        implicitHeight: prompt.implicitHeight + 56
        ColumnLayout {
            id: prompt
            // The prompt is German: it reads left to right under every interface language.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.topMargin: 28
            anchors.bottomMargin: 28
            spacing: 12
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: "Welche Form passt?"
                font.pixelSize: card.theme.textTheme.bodySmall.size
                color: card.theme.scheme.onSurfaceVariant
            }
            // The person and a rule for the missing form. The card stays for the whole session
            // while its person changes; a row layout here kept the label at the width of the first
            // person (after "du", "ich" read "i…"), so the label takes its width from its text.
            Item {
                Layout.fillWidth: true
                implicitHeight: kisiLabel.implicitHeight
                TextMetrics {
                    id: kisiOlcusu
                    font: kisiLabel.font
                    text: card.kisiEtiketi
                }
                Label {
                    id: kisiLabel
                    objectName: "mgSoruKisi"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(Math.ceil(kisiOlcusu.advanceWidth) + 1, parent.width * 0.6)
                    text: card.kisiEtiketi
                    elide: Text.ElideRight
                    font.pixelSize: card.theme.textTheme.headlineMedium.size
                    font.weight: Font.ExtraBold
                    color: card.theme.accent
                }
                Rectangle {
                    anchors.left: kisiLabel.right
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 3
                    radius: 2
                    color: card.theme.scheme.outlineVariant
                }
            }
        }
    }
    // The options in a plain column: the list is rebuilt with every question.
    Column {
        Layout.fillWidth: true
        Layout.topMargin: 20
        spacing: 10
        OptionKeys { options: secenekRepeater }
        Repeater {
            id: secenekRepeater
            model: card.secenekler
            delegate: Button {
                id: secenek
                required property var modelData
                required property int index
                readonly property bool dogruMu: card.cevaplandi && index === card.dogruIndex
                readonly property bool yanlisSecim: card.cevaplandi && index === card.secilenIndex && index !== card.dogruIndex
                objectName: "mgSecenek" + index
                width: parent ? parent.width : 0
                enabled: !card.cevaplandi && !card.kilitli
                onClicked: card.sec(index)
                Keys.onPressed: (event) => {
                    event.accepted = FocusHelper.arrowMove(secenekRepeater, index, 1, event.key, secenek.LayoutMirroring.enabled)
                }
                contentItem: Item {
                    implicitHeight: secenekSatiri.implicitHeight
                    Row {
                        id: secenekSatiri
                        anchors.centerIn: parent
                        spacing: 8
                        IconGlyph {
                            visible: secenek.dogruMu || secenek.yanlisSecim
                            anchors.verticalCenter: parent.verticalCenter
                            name: secenek.dogruMu ? "check" : "close"
                            size: 20
                            color: "white"
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: secenek.modelData
                            font.bold: true
                            font.pixelSize: card.theme.textTheme.titleMedium.size
                            color: secenek.dogruMu || secenek.yanlisSecim ? "white"
                                   : card.cevaplandi ? card.theme.scheme.onSurfaceVariant : card.theme.scheme.onPrimary
                        }
                    }
                }
                background: Rectangle {
                    implicitHeight: 52
                    radius: 14
                    color: secenek.dogruMu ? card.yesil
                           : secenek.yanlisSecim ? card.kirmizi
                           : card.cevaplandi ? card.theme.scheme.surfaceContainerHighest
                           : card.theme.scheme.primary
                    opacity: secenek.down ? 0.85 : 1
                    FocusRing { control: secenek; controlRadius: 14 }
                }
            }
        }
    }
}
