import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One answer option tile (the exam's word and article sections, the homework's questions): plain
// before the answer, then green with a tick when correct, red with a cross when chosen and wrong.
Button {
    id: tile
    property bool dogru: false
    property bool secildi: false
    property bool cevaplandi: false
    readonly property var theme: ThemeScope.theme
    readonly property string durum: !cevaplandi ? "normal" : dogru ? "dogru" : secildi ? "yanlis" : "pasif"
    readonly property color vurgu: durum === "dogru" ? theme.semantic.success
                                 : durum === "yanlis" ? theme.semantic.error : theme.scheme.onSurface

    Layout.fillWidth: true
    implicitHeight: 52
    focusPolicy: Qt.StrongFocus
    Accessible.name: text

    contentItem: RowLayout {
        spacing: 8
        Label {
            Layout.fillWidth: true
            text: tile.text
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: tile.vurgu
        }
        IconGlyph {
            visible: tile.durum === "dogru" || tile.durum === "yanlis"
            name: tile.durum === "dogru" ? "check_circle" : "cancel"
            size: 20
            color: tile.vurgu
        }
    }
    background: Rectangle {
        radius: 12
        color: tile.durum === "dogru" || tile.durum === "yanlis"
               ? Qt.rgba(tile.vurgu.r, tile.vurgu.g, tile.vurgu.b, 0.08)
               : (tile.hovered || tile.visualFocus) && !tile.cevaplandi
                 ? Qt.rgba(tile.theme.scheme.primary.r, tile.theme.scheme.primary.g, tile.theme.scheme.primary.b, 0.06)
                 : "transparent"
        border.width: tile.durum === "dogru" || tile.durum === "yanlis" ? 2 : (tile.visualFocus ? 2 : 1)
        border.color: tile.durum === "dogru" || tile.durum === "yanlis" ? tile.vurgu
                    : tile.visualFocus ? tile.theme.accent : tile.theme.scheme.outlineVariant
    }
}
