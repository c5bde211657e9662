import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The messages of the student's courses, newest first.
KursListeSheetCercevesi {
    id: sheet
    objectName: "kursNachrichtenSheet"
    property var request: null

    durum: KursNachrichtenSheetController { id: ctrl }
    iconName: "campaign"
    title: L10n.t ? L10n.t.kursNachrichtenTitle : "Messages"
    emptyIcon: "campaign"
    emptyTitle: L10n.t ? L10n.t.kursNachrichtenEmpty : "No messages"
    emptyHint: L10n.t ? L10n.t.kursNachrichtenEmptyHint : "Your teacher hasn't posted any messages yet."

    Repeater {
        model: ctrl.satirlar
        Rectangle {
            objectName: "nachrichtKarti"
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: card.implicitHeight + 28
            radius: 14
            color: sheet.theme.scheme.surfaceContainerLow
            border.color: sheet.theme.scheme.outlineVariant

            ColumnLayout {
                id: card
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    IconGlyph { name: "campaign"; size: 20; color: sheet.theme.accent }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: modelData.titel
                        font.bold: true
                        wrapMode: Text.Wrap
                        color: sheet.theme.scheme.onSurface
                    }
                    Label {
                        text: modelData.tarih
                        font.pixelSize: 12
                        color: sheet.theme.scheme.onSurfaceVariant
                    }
                }
                Label {
                    Layout.fillWidth: true
                    visible: modelData.kurs_name !== ""
                    horizontalAlignment: Text.AlignLeft
                    text: modelData.kurs_name
                    font.pixelSize: 13
                    color: sheet.theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: modelData.text
                    wrapMode: Text.Wrap
                    color: sheet.theme.scheme.onSurface
                }
            }
        }
    }
}
