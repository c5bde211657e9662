import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A full-width filled action of the exercise views: an icon and a label on the primary colour,
// greyed while disabled.
Button {
    id: button
    /** The Material icon's name; empty for none. */
    property string iconName
    /** The icon points the way (a forward arrow): drawn mirrored where the layout is. */
    property bool iconFlipInRtl: false
    readonly property var theme: ThemeScope.theme
    readonly property color labelColor: enabled ? theme.scheme.onPrimary
                                                : Qt.rgba(theme.scheme.onSurface.r, theme.scheme.onSurface.g,
                                                          theme.scheme.onSurface.b, 0.38)
    Accessible.name: text

    contentItem: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        // Made only for a button with an icon.
        Loader {
            visible: button.iconName !== ""
            active: button.iconName !== ""
            sourceComponent: IconGlyph {
                name: button.iconName
                flipInRtl: button.iconFlipInRtl
                size: 20
                color: button.labelColor
            }
        }
        Label {
            text: button.text
            font.pixelSize: 15
            font.weight: Font.Bold
            color: button.labelColor
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        implicitHeight: 48
        radius: 12
        color: button.enabled ? button.theme.scheme.primary
                              : Qt.rgba(button.theme.scheme.onSurface.r, button.theme.scheme.onSurface.g,
                                        button.theme.scheme.onSurface.b, 0.12)
        opacity: button.down ? 0.85 : 1
        border.width: button.visualFocus ? 2 : 0
        border.color: button.theme.scheme.onSurface
        FocusRing { control: button; controlRadius: 12; ringColor: button.theme.scheme.onSurface }
    }
}
