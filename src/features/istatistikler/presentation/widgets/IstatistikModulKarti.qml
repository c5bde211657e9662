import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A module's statistics card: its metric bars and, for the vocabulary, one row per level
// that expands to the level's word types.
Rectangle {
    id: card
    /** modul, baslik, renk, ikon, metrikler, seviyeler. */
    property var modul: ({ modul: "", baslik: "", renk: "#2196F3", ikon: "", metrikler: [], seviyeler: [] })
    /** Called with a level code when its row is tapped. */
    property var toggle: null
    property string emptyText
    /** The expanded level codes (shared by every module card). */
    property var acikSeviyeler: []
    readonly property var theme: App.theme.current
    /** The module's colour in a tone that reads as text on the card. */
    readonly property color accent: App.theme.readableTone(modul.renk, theme.card.color)

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: theme.card.color
    border.width: 1
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.3)

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 10
        RowLayout {
            spacing: 8
            IconGlyph { name: card.modul.ikon; size: 22; color: card.accent }
            Label {
                objectName: "modulKartiBaslik"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.modul.baslik
                font.pixelSize: card.theme.textTheme.titleSmall.size
                font.weight: Font.Bold
                color: card.accent
            }
        }
        Label {
            visible: card.modul.metrikler.length === 0
            text: card.emptyText
            color: card.theme.scheme.onSurfaceVariant
        }
        Repeater {
            model: card.modul.metrikler
            IstatistikMetrikSatiri {
                required property var modelData
                Layout.fillWidth: true
                metric: modelData
                barColor: card.accent
            }
        }
        Rectangle {
            visible: card.modul.seviyeler.length > 0
            Layout.fillWidth: true
            implicitHeight: 1
            color: card.theme.divider.color
        }
        Repeater {
            model: card.modul.seviyeler
            ColumnLayout {
                id: level
                required property var modelData
                readonly property bool acik: card.acikSeviyeler.indexOf(modelData.seviye) >= 0
                Layout.fillWidth: true
                spacing: 0
                AbstractButton {
                    id: levelRow
                    objectName: "seviyeSatiri_" + card.modul.modul + "_" + level.modelData.seviye
                    Layout.fillWidth: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: level.modelData.seviye + " " + level.modelData.sayim
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: if (card.toggle) card.toggle(level.modelData.seviye)
                    background: Rectangle {
                        radius: 6
                        color: levelRow.visualFocus ? Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.12)
                                                    : "transparent"
                        border.width: levelRow.visualFocus ? 1 : 0
                        border.color: card.accent
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        IconGlyph {
                            name: level.acik ? "expand_less" : "expand_more"
                            size: 20
                            color: card.theme.scheme.onSurfaceVariant
                        }
                        Label {
                            Layout.preferredWidth: 28
                            horizontalAlignment: Text.AlignLeft
                            text: level.modelData.seviye
                            font.weight: Font.Bold
                            color: App.theme.readableTone(level.modelData.renk, card.theme.card.color)
                        }
                        IstatistikCubuk {
                            Layout.fillWidth: true
                            value: level.modelData.oran
                            fill: level.modelData.renk
                        }
                        Label {
                            Layout.preferredWidth: 72
                            horizontalAlignment: Text.AlignRight
                            text: SharedViewRules.leftToRight(level.modelData.sayim)
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: card.theme.scheme.onSurface
                        }
                    }
                }
                // The word types, opened and closed over 220 ms from the top.
                Item {
                    objectName: "seviyeDetay_" + level.modelData.seviye
                    Layout.fillWidth: true
                    implicitHeight: level.acik ? types.implicitHeight + 6 : 0
                    visible: implicitHeight > 0
                    clip: true
                    Behavior on implicitHeight { NumberAnimation { duration: 220; easing.type: Easing.InOutQuad } }
                    ColumnLayout {
                        id: types
                        y: 6
                        width: parent.width
                        spacing: 6
                Repeater {
                    model: level.modelData.turler
                    ColumnLayout {
                        id: type
                        required property var modelData
                        objectName: "turKirilim_" + modelData.tur
                        Layout.fillWidth: true
                        Layout.leftMargin: 28
                        spacing: 4
                        Label {
                            horizontalAlignment: Text.AlignLeft
                            text: type.modelData.etiket
                            font.weight: Font.DemiBold
                            color: App.theme.readableTone(type.modelData.renk, card.theme.card.color)
                        }
                        Repeater {
                            model: type.modelData.metrikler
                            IstatistikMetrikSatiri {
                                required property var modelData
                                Layout.fillWidth: true
                                metric: modelData
                                barColor: type.modelData.renk
                            }
                        }
                    }
                }
                    }
                }
            }
        }
    }
}
