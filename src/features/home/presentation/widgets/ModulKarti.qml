import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One module on a category page: icon tile, title, subtitle and a chevron; a module that is
// not available yet is dimmed and carries the coming-soon badge, and a tap or Enter on it is
// answered by the page with a short message.
AbstractButton {
    id: card
    property string iconName
    property string title
    property string subtitle
    property color accent
    property bool kullanilamaz: false
    property bool bugun: false
    /** Entrance 0..1 (already eased). */
    property real anim: 1
    readonly property var theme: App.theme.current

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: title + ". " + subtitle
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    implicitHeight: 76
    // A module not built yet is dimmed, all but its badge: that says why, and is read.
    readonly property real soluk: kullanilamaz ? 0.6 : 1
    opacity: anim
    scale: 0.96 + 0.04 * anim

    ComingSoonBadge {
        objectName: "modulYakinda"
        z: 1
        visible: card.kullanilamaz
        accent: card.theme.textTone(card.accent)
        fill: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.15)
    }

    background: Rectangle {
        opacity: card.soluk
        radius: 16
        color: card.theme.scheme.surface
        border.width: card.visualFocus ? 2 : 1
        border.color: card.visualFocus ? card.accent : card.theme.scheme.outlineVariant
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: card.accent
            opacity: card.down ? 0.12 : card.hovered ? 0.05 : 0
        }
    }

    contentItem: RowLayout {
        opacity: card.soluk
        spacing: 14
        Item { implicitWidth: 2 }
        Rectangle {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 12
            color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.14)
            IconGlyph { anchors.centerIn: parent; name: card.iconName; size: 24; color: card.accent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: SharedViewRules.mixedLine(card.title, App.locale.rightToLeft)
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: card.theme.scheme.onSurface
            }
            Row {
                objectName: "modulBugun"
                visible: card.bugun
                spacing: 6
                Rectangle { width: 6; height: 6; radius: 3; color: card.accent; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    text: L10n.t ? L10n.t.bugunKartiDevamEt : "Devam et"
                    color: card.accent
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: SharedViewRules.mixedLine(card.subtitle, App.locale.rightToLeft)
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 13
                color: card.theme.scheme.onSurfaceVariant
            }
        }
        IconGlyph {
            visible: !card.kullanilamaz
            name: "chevron_right"
            flipInRtl: true
            size: 22
            color: card.theme.scheme.onSurfaceVariant
        }
        Item { implicitWidth: 2 }
    }
}
