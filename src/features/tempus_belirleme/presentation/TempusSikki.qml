import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One option of a tense question: its number in a round badge and its label; after the check
// green with a check mark when it is the right one, red with a cross when it was the wrong choice.
AbstractButton {
    id: tile

    /** The option's position. */
    required property int index
    property string metin
    property bool dogruMu: false
    property bool seciliMi: false
    property bool cevaplandi: false
    property bool tiklanabilir: true
    property real yaziOlcegi: 1
    readonly property var theme: ThemeScope.theme
    /** "secili", "normal", "dogru", "yanlis" or "pasif". */
    readonly property string durum: TempusKurallari.sikDurumu(index, dogruMu ? index : -1, seciliMi ? index : -2, cevaplandi)

    readonly property color dolgu: durum === "secili" ? theme.scheme.primaryContainer
                                  : durum === "dogru" ? Qt.rgba(0x4C / 255, 0xAF / 255, 0x50 / 255, 0.12)
                                  : durum === "yanlis" ? Qt.rgba(0xF4 / 255, 0x43 / 255, 0x36 / 255, 0.12)
                                  : "transparent"
    readonly property color kenar: durum === "secili" ? theme.scheme.primary
                                  : durum === "dogru" ? "#4CAF50"
                                  : durum === "yanlis" ? "#F44336"
                                  : theme.divider.color
    readonly property color yazi: durum === "dogru" ? "#2E7D32"
                                 : durum === "yanlis" ? "#C62828"
                                 : durum === "pasif" ? theme.scheme.onSurfaceVariant
                                 : theme.scheme.onSurface

    enabled: tiklanabilir
    focusPolicy: tiklanabilir ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: tiklanabilir
    padding: 12
    leftPadding: 14
    rightPadding: 14
    Accessible.name: metin

    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            implicitWidth: 28
            implicitHeight: 28
            radius: 14
            color: Qt.rgba(tile.kenar.r, tile.kenar.g, tile.kenar.b, 0.2 * tile.kenar.a)
            Label {
                anchors.centerIn: parent
                text: tile.index + 1
                font.pixelSize: 13 * tile.yaziOlcegi
                font.weight: Font.Bold
                color: tile.yazi
            }
        }
        Label {
            objectName: "tempusSikMetni"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            text: tile.metin
            font.pixelSize: 16 * tile.yaziOlcegi
            font.weight: Font.DemiBold
            color: tile.yazi
            Behavior on color { ColorAnimation { duration: 150 } }
        }
        IconGlyph {
            objectName: "tempusSikIkonu"
            visible: tile.durum === "dogru" || tile.durum === "yanlis"
            name: tile.durum === "dogru" ? "check_circle" : "cancel"
            size: 22
            color: tile.yazi
        }
    }
    background: Rectangle {
        radius: 12
        color: tile.dolgu
        border.width: tile.visualFocus ? 2.5 : 1.5
        border.color: tile.visualFocus ? tile.theme.scheme.onSurface : tile.kenar
        opacity: tile.hovered && !tile.down ? 0.9 : 1
        Behavior on color { ColorAnimation { duration: 150 } }
        Behavior on border.color { ColorAnimation { duration: 150 } }
    }
}
