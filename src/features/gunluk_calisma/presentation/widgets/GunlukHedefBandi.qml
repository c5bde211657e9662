import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The daily-goal band: today's answered questions against the goal; a tap opens the goal sheet.
// The host binds today's count and the weak spots from the statistics.
AbstractButton {
    id: band
    objectName: "gunlukHedefBandi"
    property alias bugunSoru: durum.bugunSoru
    property alias zayifNoktalar: durum.zayifNoktalar
    readonly property var theme: App.theme.current
    readonly property color vurgu: durum.ulasildi ? theme.semantic.success : theme.scheme.onSecondaryContainer

    visible: durum.gorunur
    implicitWidth: 420
    implicitHeight: visible ? content.implicitHeight + topPadding + bottomPadding : 0
    padding: 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: durum.metin
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: durum.sheetAc()

    GunlukHedefBandiDurumu { id: durum }
    Component.onCompleted: durum.baslat()

    contentItem: RowLayout {
        id: content
        spacing: 10
        Text {
            objectName: "hedefIkon"
            Layout.alignment: Qt.AlignVCenter
            text: durum.ikon
            font.family: App.theme.iconFont
            font.pixelSize: 20
            color: band.vurgu
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                objectName: "hedefMetin"
                Layout.fillWidth: true
                text: durum.metin
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: durum.ulasildi ? Font.DemiBold : Font.Normal
                color: durum.ulasildi ? band.theme.semantic.success : band.theme.scheme.onSecondaryContainer
            }
            GcIlerlemeCubugu {
                objectName: "hedefCubuk"
                Layout.fillWidth: true
                visible: durum.hedefVar
                value: durum.ilerleme
                renk: band.vurgu
            }
        }
    }

    background: Rectangle {
        radius: 12
        color: durum.ulasildi ? band.theme.semantic.successBackground : band.theme.scheme.secondaryContainer
        border.width: durum.ulasildi || band.visualFocus ? (band.visualFocus ? 2 : 1) : 0
        border.color: band.visualFocus ? band.theme.accent : band.theme.semantic.success
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: band.theme.scheme.onSurface
            opacity: band.down ? 0.08 : band.hovered ? 0.04 : 0
        }
    }
}
