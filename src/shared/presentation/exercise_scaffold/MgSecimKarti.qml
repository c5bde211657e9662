import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A choice card of the declension drills' set-up wizards: a check box, a bold title and an
// optional line under it; a chosen card is highlighted (primary container, primary border of 2).
ItemDelegate {
    id: kart
    property string baslik
    property string alt: ""
    property bool secili: false
    /** Highlighted; a case card while all cases are chosen is ticked without it. */
    property bool vurgulu: secili

    readonly property var theme: ThemeScope.theme

    Layout.fillWidth: true
    padding: 14
    background: Rectangle {
        radius: 16
        color: kart.vurgulu ? kart.theme.scheme.primaryContainer : kart.theme.scheme.surfaceContainerLow
        border.width: kart.vurgulu ? 2 : 1
        border.color: kart.vurgulu ? kart.theme.scheme.primary : kart.theme.scheme.outlineVariant
    }
    contentItem: RowLayout {
        spacing: 12
        IconGlyph {
            name: kart.secili ? "check_box" : "check_box_outline_blank"
            size: 24
            color: kart.vurgulu ? kart.theme.scheme.onPrimaryContainer
                   : kart.secili ? kart.theme.accent : kart.theme.scheme.onSurfaceVariant
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: kart.baslik
                font.bold: true
                wrapMode: Text.Wrap
                color: kart.vurgulu ? kart.theme.scheme.onPrimaryContainer : kart.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                visible: kart.alt !== ""
                text: kart.alt
                wrapMode: Text.Wrap
                font.pixelSize: kart.theme.textTheme.bodySmall.size
                color: kart.theme.scheme.onSurfaceVariant
            }
        }
    }
}
