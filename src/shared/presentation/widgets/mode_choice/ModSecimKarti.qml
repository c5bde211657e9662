import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One mode card of the mode choice page; tapping anywhere reports `tapped`.
AbstractButton {
    id: card
    property string mode: "serbest"
    property var content
    property bool selected: false
    property Component previewDelegate: null

    signal tapped()

    readonly property var theme: ThemeScope.theme
    readonly property var accent: ModSecimModel.accentFor(theme, mode)
    readonly property color a: accent.accent
    /** The mode's colour as text and icons: its tone that reads on the theme's surfaces. */
    readonly property color ink: theme.textTone(a)

    padding: 14
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.name: content ? content.title : ""
    Accessible.description: content ? content.description : ""
    onClicked: card.tapped()

    background: Item {
        Rectangle {
            // Shadow in the accent at 12 %, 5 down.
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.bottomMargin: -5
            radius: 16
            color: Qt.rgba(card.a.r, card.a.g, card.a.b, 0.12)
            opacity: card.selected ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            color: card.selected ? Qt.tint(card.theme.scheme.surface, Qt.rgba(card.a.r, card.a.g, card.a.b, 0.06))
                                 : card.theme.scheme.surface
            border.width: card.selected ? 2 : 1
            border.color: card.visualFocus ? card.theme.accent
                        : card.selected ? card.a : card.theme.scheme.outlineVariant
            Behavior on color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }
            Behavior on border.color { ColorAnimation { duration: 220; easing.type: Easing.OutCubic } }
        }
    }

    contentItem: ColumnLayout {
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: 11
                color: card.theme.scheme.surfaceContainerHighest
                Rectangle {
                    anchors.fill: parent
                    radius: 11
                    opacity: card.selected ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 220 } }
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: card.a }
                        GradientStop { position: 1; color: Qt.rgba(card.a.r, card.a.g, card.a.b, 0.72) }
                    }
                }
                IconGlyph {
                    anchors.centerIn: parent
                    name: card.content ? card.content.icon : ""
                    size: 22
                    // Unselected, the icon stands on the plain box: a tone of the accent that reads there.
                    color: card.selected ? card.accent.onAccent
                                         : App.theme.readableTone(card.accent.onContainer, card.theme.scheme.surfaceContainerHighest)
                }
            }
            Label {
                objectName: "modCardTitle"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                text: card.content ? card.content.title : ""
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: card.theme.textTheme.titleSmall.size
                font.weight: Font.Bold
                color: card.theme.scheme.onSurface
            }
            Rectangle {
                Layout.leftMargin: 8
                implicitWidth: badgeText.implicitWidth + 16
                implicitHeight: badgeText.implicitHeight + 6
                radius: 7
                color: card.selected ? Qt.rgba(card.a.r, card.a.g, card.a.b, 0.12) : card.theme.scheme.surfaceContainerHighest
                visible: badgeText.text.length > 0
                Label {
                    id: badgeText
                    anchors.centerIn: parent
                    text: card.content ? card.content.badge : ""
                    font.pixelSize: card.theme.textTheme.labelSmall.size
                    font.weight: Font.Bold
                    font.letterSpacing: SharedViewRules.letterSpacing(text, 0.5)
                    color: card.selected ? card.ink : card.theme.scheme.onSurfaceVariant
                }
            }
            Item {
                Layout.leftMargin: 6
                implicitWidth: 20
                implicitHeight: 20
                IconGlyph {
                    objectName: "modCardChecked"
                    anchors.centerIn: parent
                    name: "check_circle_rounded"
                    size: 20
                    color: card.ink
                    opacity: card.selected ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 180 } }
                }
                IconGlyph {
                    anchors.centerIn: parent
                    name: "radio_button_off"
                    size: 20
                    color: card.theme.scheme.outline
                    opacity: card.selected ? 0 : 1
                    Behavior on opacity { NumberAnimation { duration: 180 } }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: card.content ? card.content.description : ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 1.4
            font.pixelSize: card.theme.textTheme.bodySmall.size
            color: card.theme.scheme.onSurfaceVariant
        }
        Loader {
            id: preview
            Layout.fillWidth: true
            Layout.topMargin: 10
            active: card.previewDelegate !== null
            visible: active
            sourceComponent: card.previewDelegate
            onLoaded: feed()
            function feed() {
                if (!item)
                    return
                if (item.mode !== undefined) item.mode = card.mode
                if (item.selected !== undefined) item.selected = card.selected
            }
            Connections {
                target: card
                function onSelectedChanged() { preview.feed() }
                function onModeChanged() { preview.feed() }
            }
        }
    }
}
