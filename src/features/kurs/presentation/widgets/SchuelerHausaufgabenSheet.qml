import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The student's homework: open ones first (each with a done button), then the done ones. Tapping
// a card opens the homework in its exercise.
KursListeSheetCercevesi {
    id: sheet
    objectName: "schuelerHausaufgabenSheet"
    property var request: null
    readonly property color red: theme.semantic.error
    readonly property color green: theme.semantic.success

    durum: SchuelerHausaufgabenSheetController { id: ctrl; request: sheet.request }
    iconName: "assignment"
    title: L10n.t ? L10n.t.hausaufgabenCardTitle : "Homework"
    emptyIcon: "assignment"
    emptyTitle: L10n.t ? L10n.t.hausaufgabenEmpty : "No open homework"
    emptyHint: L10n.t ? L10n.t.hausaufgabenEmptyHint : "When your teacher assigns a task, it will appear here."

    component Chip: RowLayout {
        property string iconName
        property string text
        property color color
        spacing: 4
        IconGlyph { name: parent.iconName; size: 14; color: parent.color }
        Label { text: parent.text; font.pixelSize: 12; color: parent.color }
    }

    Component {
        id: kartBileseni
        ItemDelegate {
            id: kart
            required property var modelData
            objectName: "odevKarti_" + modelData.id
            Layout.fillWidth: true
            implicitHeight: row.implicitHeight + 24
            padding: 12
            Accessible.name: modelData.titel
            onClicked: ctrl.openAssignment(modelData.id)
            background: Rectangle {
                radius: 14
                color: sheet.theme.scheme.surfaceContainerLow
                border.color: sheet.theme.scheme.outlineVariant
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: sheet.theme.scheme.onSurface
                    opacity: kart.down ? 0.08 : (kart.hovered || kart.visualFocus) ? 0.04 : 0
                }
                FocusRing { control: kart; controlRadius: 14 }
            }
            contentItem: RowLayout {
                id: row
                spacing: 12
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 10
                    color: kart.modelData.bitti ? Qt.rgba(sheet.green.r, sheet.green.g, sheet.green.b, 0.15)
                         : kart.modelData.gecikti ? Qt.rgba(sheet.red.r, sheet.red.g, sheet.red.b, 0.15)
                         : sheet.theme.scheme.primaryContainer
                    IconGlyph {
                        anchors.centerIn: parent
                        size: 22
                        name: kart.modelData.bitti ? "check_circle" : kart.modelData.gecikti ? "priority_high" : "assignment"
                        color: kart.modelData.bitti ? sheet.green : kart.modelData.gecikti ? sheet.red
                             : sheet.theme.scheme.onPrimaryContainer
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: kart.modelData.titel
                        font.bold: true
                        font.strikeout: kart.modelData.bitti
                        wrapMode: Text.Wrap
                        color: kart.modelData.bitti ? sheet.theme.scheme.onSurfaceVariant : sheet.theme.scheme.onSurface
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Chip {
                            visible: kart.modelData.kursName !== ""
                            iconName: "class"
                            text: kart.modelData.kursName
                            color: sheet.theme.scheme.onSurfaceVariant
                        }
                        Chip { iconName: "extension"; text: kart.modelData.modulLabel; color: sheet.theme.scheme.onSurfaceVariant }
                        Chip {
                            objectName: "odevDesteklenmiyor"
                            visible: kart.modelData.desteklenmiyor
                            iconName: "block"
                            text: L10n.t ? L10n.t.gcModuleUnavailable : "Not available yet"
                            color: sheet.red
                        }
                        Chip {
                            visible: kart.modelData.ilerleme !== ""
                            iconName: "school"
                            text: kart.modelData.ilerleme
                            color: sheet.theme.scheme.onSurfaceVariant
                        }
                        Chip {
                            objectName: "odevTarih"
                            visible: kart.modelData.tarih !== ""
                            iconName: "event"
                            text: kart.modelData.gecikti ? (L10n.t ? L10n.t.hausaufgabenOverdue : "Overdue!") : kart.modelData.tarih
                            color: kart.modelData.gecikti ? sheet.red : sheet.theme.scheme.onSurfaceVariant
                        }
                    }
                }
                ToolButton {
                    objectName: "odevBitir_" + kart.modelData.id
                    visible: !kart.modelData.bitti
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: ctrl.markDone(kart.modelData.id)
                    background: Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 20
                        color: sheet.theme.scheme.primary
                        opacity: parent.down ? 0.2 : parent.hovered ? 0.1 : 0
                    }
                    ToolTip.visible: hovered
                    ToolTip.text: L10n.t ? L10n.t.hausaufgabenMarkDoneTooltip : "Mark as done"
                    Accessible.name: ToolTip.text
                    contentItem: IconGlyph { name: "check_circle_outline"; size: 24; color: sheet.theme.accent }
                }
            }
        }
    }

    Label {
        objectName: "odevAcikBaslik"
        visible: ctrl.acikSatirlar.length > 0
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: L10n.t ? L10n.t.hausaufgabenTabOpen(ctrl.acikSatirlar.length) : "Open (" + ctrl.acikSatirlar.length + ")"
        font.bold: true
        color: sheet.theme.accent
    }
    Repeater {
        model: ctrl.acikSatirlar
        delegate: kartBileseni
    }
    Label {
        objectName: "odevBittiBaslik"
        visible: ctrl.bittiSatirlar.length > 0
        Layout.fillWidth: true
        Layout.topMargin: ctrl.acikSatirlar.length > 0 ? 12 : 0
        horizontalAlignment: Text.AlignLeft
        text: L10n.t ? L10n.t.hausaufgabenTabDone(ctrl.bittiSatirlar.length) : "Done (" + ctrl.bittiSatirlar.length + ")"
        font.bold: true
        color: sheet.green
    }
    Repeater {
        model: ctrl.bittiSatirlar
        delegate: kartBileseni
    }
}
