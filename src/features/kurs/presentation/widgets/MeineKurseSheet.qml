import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The student's courses: one card per course with its level, description, teacher and homework state.
KursListeSheetCercevesi {
    id: sheet
    objectName: "meineKurseSheet"
    property var request: null
    readonly property color red: theme.semantic.error
    readonly property color green: theme.semantic.success

    durum: MeineKurseSheetController { id: ctrl }
    iconName: "school"
    title: L10n.t ? L10n.t.meineKurseCardTitle : "My Courses"
    emptyIcon: "school"
    emptyTitle: L10n.t ? L10n.t.kursEmptyTitle : "No courses yet"
    emptyHint: L10n.t ? L10n.t.kursEmptyHint : "Join a course with your teacher's join code."

    Repeater {
        model: ctrl.satirlar
        Rectangle {
            objectName: "kursKarti"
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
                spacing: 8
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Rectangle {
                        implicitWidth: 40
                        implicitHeight: 40
                        radius: 10
                        color: sheet.theme.scheme.primaryContainer
                        IconGlyph { anchors.centerIn: parent; name: "class"; size: 22; color: sheet.theme.scheme.onPrimaryContainer }
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: modelData.name
                        font.pixelSize: 16
                        font.bold: true
                        wrapMode: Text.Wrap
                        color: sheet.theme.scheme.onSurface
                    }
                    Rectangle {
                        visible: !!modelData.cefr_level
                        implicitWidth: levelLabel.implicitWidth + 14
                        implicitHeight: levelLabel.implicitHeight + 6
                        radius: 8
                        color: sheet.theme.scheme.secondaryContainer
                        Label {
                            id: levelLabel
                            anchors.centerIn: parent
                            text: modelData.cefr_level || ""
                            font.pixelSize: 12
                            font.bold: true
                            color: sheet.theme.scheme.onSecondaryContainer
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    visible: !!modelData.beschreibung
                    horizontalAlignment: Text.AlignLeft
                    text: modelData.beschreibung || ""
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: sheet.theme.scheme.onSurfaceVariant
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    IconGlyph { name: "person"; size: 18; color: sheet.theme.scheme.onSurfaceVariant }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: modelData.lehrer_name
                        elide: Text.ElideRight
                        color: sheet.theme.scheme.onSurfaceVariant
                    }
                    IconGlyph {
                        name: modelData.offen_count < 1 ? "check_circle" : "assignment"
                        size: 18
                        color: modelData.offen_count < 1 ? sheet.green : sheet.red
                    }
                    Label {
                        objectName: "kursKartiDurum"
                        text: modelData.offen_count < 1 ? (L10n.t ? L10n.t.kursAllDone : "All done")
                                                        : (L10n.t ? L10n.t.kursOffenCount(modelData.offen_count) : modelData.offen_count + " open")
                        font.bold: true
                        color: modelData.offen_count < 1 ? sheet.green : sheet.red
                    }
                }
            }
        }
    }
}
