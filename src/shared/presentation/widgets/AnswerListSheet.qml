import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A sentence exercise's last answers: a title with the number of entries, then one card per
// entry in the given order (newest first), or an empty state.
SheetSurface {
    id: sheet

    /**
     * The cards: maps {cumle, hedefSatiri (empty: none), dogru, durumMetni, cevapEtiketi, cevap,
     * puan, dogruSatiri (empty: none)}.
     */
    property var kartlar: []
    property string baslik: ""
    property string bosMetin: ""
    property color dogruRenk: "#388E3C"
    property color yanlisRenk: "#D32F2F"

    function _kacis(metin) {
        return String(metin).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    fixedHeightFraction: 0.9
    pullDownFraction: 0.5
    pullUpFraction: 0.95
    snapsBack: false
    spacing: 0
    bottomPadding: 0

    header: Component {
        ColumnLayout {
            spacing: 10
            SheetGrabber { barWidth: 40 }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "cevapListesiBaslik"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: sheet.baslik
                    elide: Text.ElideRight
                    font.pixelSize: sheet.theme.textTheme.titleLarge.size
                    font.weight: Font.Bold
                    color: sheet.theme.scheme.onSurface
                }
                Label {
                    objectName: "cevapListesiSayi"
                    text: sheet.kartlar.length
                    font.pixelSize: sheet.theme.textTheme.bodySmall.size
                    color: sheet.theme.scheme.onSurfaceVariant
                }
            }
            MenuSeparator { Layout.fillWidth: true; padding: 0 }
        }
    }

    ColumnLayout {
        objectName: "cevapListesiBos"
        visible: sheet.kartlar.length === 0
        Layout.fillWidth: true
        Layout.topMargin: 48
        spacing: 16
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: "history"
            size: 60
            color: Qt.rgba(sheet.theme.scheme.onSurfaceVariant.r, sheet.theme.scheme.onSurfaceVariant.g,
                           sheet.theme.scheme.onSurfaceVariant.b, 0.5)
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: sheet.bosMetin
            font.pixelSize: sheet.theme.textTheme.bodyLarge.size
            color: sheet.theme.scheme.onSurfaceVariant
        }
    }

    Repeater {
        model: sheet.kartlar
        ElevatedCard {
            id: card
            required property var modelData
            required property int index
            readonly property color durumRengi: modelData.dogru ? sheet.dogruRenk : sheet.yanlisRenk
            objectName: "cevapKarti_" + index
            Layout.fillWidth: true
            Layout.topMargin: 10
            radius: 12
            implicitHeight: cardColumn.implicitHeight + 24
            ColumnLayout {
                id: cardColumn
                x: 12
                y: 12
                width: card.width - 24
                spacing: 6
                Label {
                    objectName: "cevapCumle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: card.modelData.cumle
                    font.pixelSize: sheet.theme.textTheme.bodyLarge.size
                    color: sheet.theme.scheme.onSurfaceVariant
                }
                Label {
                    objectName: "cevapHedef"
                    visible: card.modelData.hedefSatiri !== ""
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.modelData.hedefSatiri
                    font.pixelSize: sheet.theme.textTheme.bodySmall.size
                    font.weight: Font.DemiBold
                    color: sheet.theme.accent
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    IconGlyph {
                        name: card.modelData.dogru ? "check_circle" : "cancel"
                        size: 20
                        color: card.durumRengi
                    }
                    Text {
                        objectName: "cevapSatiri"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        text: "<b>" + sheet._kacis(card.modelData.durumMetni) + "</b>"
                              + "<font color='" + Qt.rgba(card.durumRengi.r, card.durumRengi.g, card.durumRengi.b, 0.8)
                              + "' size='2'> (" + sheet._kacis(card.modelData.cevapEtiketi) + ": "
                              + sheet._kacis(card.modelData.cevap) + ")</font>"
                        font.pixelSize: sheet.theme.textTheme.bodyMedium.size
                        color: card.durumRengi
                    }
                    Rectangle {
                        implicitWidth: chipText.implicitWidth + 12
                        implicitHeight: chipText.implicitHeight + 4
                        radius: 8
                        color: Qt.rgba(card.durumRengi.r, card.durumRengi.g, card.durumRengi.b, 0.15)
                        border.width: 1
                        border.color: Qt.rgba(card.durumRengi.r, card.durumRengi.g, card.durumRengi.b, 0.3)
                        Label {
                            id: chipText
                            objectName: "cevapPuan"
                            anchors.centerIn: parent
                            text: "+" + card.modelData.puan
                            font.pixelSize: 12
                            font.weight: Font.Bold
                            color: card.durumRengi
                        }
                    }
                }
                Label {
                    objectName: "cevapDogrusu"
                    visible: card.modelData.dogruSatiri !== ""
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: card.modelData.dogruSatiri
                    font.pixelSize: sheet.theme.textTheme.bodyMedium.size
                    font.weight: Font.Bold
                    color: sheet.dogruRenk
                }
            }
        }
    }
    Item { implicitHeight: 24 }
}
