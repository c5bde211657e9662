import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The word-order row of the modal-verb drill: the sentence placed so far (after the answer in
// green, or red over the right sentence in green), the tokens still to place as chips, and a
// button that takes the last placed token back.
ColumnLayout {
    id: row
    objectName: "modalTokenSatiri"

    property var yerlestirilen: []
    property var havuz: []
    property bool cevaplandi: false
    property bool dogru: false
    property var dogruDizilim: []
    /** The row waits (an answer is being followed up). */
    property bool kilitli: false
    signal tokenEkle(string token)
    signal tokenSil(int index)

    readonly property var theme: ThemeScope.theme
    readonly property color koyuYesil: "#2E7D32"
    readonly property color koyuKirmizi: "#C62828"
    readonly property string cumle: yerlestirilen.length > 0 ? yerlestirilen.join(" ") : "…"
    spacing: 12

    Rectangle {
        objectName: "modalCumleKutusu"
        Layout.fillWidth: true
        radius: 14
        implicitHeight: cumleSutunu.implicitHeight + 28
        color: !row.cevaplandi ? row.theme.scheme.surfaceContainerHighest
               : row.dogru ? Qt.rgba(0.26, 0.63, 0.28, 0.08) : Qt.rgba(0.9, 0.22, 0.21, 0.08)
        border.width: 1
        border.color: !row.cevaplandi ? row.theme.scheme.outlineVariant
                      : row.dogru ? row.koyuYesil : row.koyuKirmizi
        Column {
            id: cumleSutunu
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 4
            Label {
                objectName: "modalCumle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: row.cumle
                font.weight: row.cevaplandi && !row.dogru ? Font.DemiBold : Font.Bold
                font.pixelSize: row.theme.textTheme.titleMedium.size
                color: !row.cevaplandi ? row.theme.scheme.onSurface : row.dogru ? row.koyuYesil : row.koyuKirmizi
            }
            Label {
                objectName: "modalDogruCumle"
                visible: row.cevaplandi && !row.dogru
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: row.dogruDizilim.join(" ")
                font.weight: Font.Bold
                font.pixelSize: row.theme.textTheme.titleMedium.size
                color: row.koyuYesil
            }
        }
    }

    // The chips in a centred wrap.
    OrtaliAkis {
        objectName: "modalTokenHavuzu"
        visible: !row.cevaplandi && row.havuz.length > 0
        Layout.fillWidth: true
        spacing: 8
        rightToLeft: LayoutMirroring.enabled
        Repeater {
            model: row.havuz
            delegate: Button {
                id: cip
                required property var modelData
                required property int index
                objectName: "modalToken" + index
                enabled: !row.kilitli
                onClicked: row.tokenEkle(modelData)
                contentItem: Label {
                    text: cip.modelData
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: row.theme.scheme.onSecondaryContainer
                }
                background: Rectangle {
                    implicitHeight: 40
                    implicitWidth: 64
                    radius: 20
                    color: row.theme.scheme.secondaryContainer
                    opacity: cip.down ? 0.8 : 1
                }
            }
        }
    }

    Button {
        id: silDugmesi
        objectName: "modalTokenSil"
        visible: !row.cevaplandi && row.yerlestirilen.length > 0
        enabled: !row.kilitli
        Layout.alignment: Qt.AlignHCenter
        flat: true
        onClicked: row.tokenSil(row.yerlestirilen.length - 1)
        contentItem: Row {
            spacing: 6
            IconGlyph {
                anchors.verticalCenter: parent.verticalCenter
                name: "backspace"
                size: 18
                flipInRtl: true
                color: row.theme.accent
            }
            Label {
                objectName: "modalTokenSilMetni"
                anchors.verticalCenter: parent.verticalCenter
                text: row.yerlestirilen.length > 0 ? row.yerlestirilen[row.yerlestirilen.length - 1] : ""
                color: row.theme.accent
            }
        }
        background: Item {}
    }
}
