import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The word-count badge of a set-up wizard: a book icon and the count line (a spinner while the
// counts load), in muted colours while the selection finds nothing (the text still reads at 4.5:1). With an action text (a failed load) a
// button beside the line runs `actionTriggered`. Its text item is named `<objectName>Metni`, the
// button `<objectName>Eylem`.
Rectangle {
    id: badge
    objectName: "wizardRozet"
    property string text
    property bool loading: false
    /** Full strength; dimmed otherwise. */
    property bool full: true
    /** The label of the button beside the line (a retry); no button when empty. */
    property string actionText: ""
    signal actionTriggered()

    readonly property var theme: ThemeScope.theme
    readonly property color primary: theme.scheme.primary
    /** The writing: the brand's text tone, muted while the selection finds nothing. */
    readonly property color ink: full ? theme.accent : theme.scheme.onSurfaceVariant
    Layout.fillWidth: true
    implicitHeight: badgeRow.implicitHeight + 16
    radius: 12
    color: Qt.rgba(primary.r, primary.g, primary.b, 0.08)
    border.width: 1
    border.color: Qt.rgba(primary.r, primary.g, primary.b, 0.25)
    RowLayout {
        id: badgeRow
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8
        IconGlyph { name: "menu_book"; size: 18; color: badge.ink }
        LoadingSpinner { visible: badge.loading; size: 16 }
        Label {
            objectName: badge.objectName + "Metni"
            Layout.fillWidth: true
            visible: !badge.loading
            text: badge.text
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: badge.ink
        }
        Button {
            id: eylem
            objectName: badge.objectName + "Eylem"
            visible: badge.actionText !== "" && !badge.loading
            text: badge.actionText
            flat: true
            onClicked: badge.actionTriggered()
            contentItem: Label {
                verticalAlignment: Text.AlignVCenter
                text: eylem.text
                font.pixelSize: 13
                font.weight: Font.Bold
                color: badge.ink
            }
            background: Rectangle {
                implicitHeight: 32
                radius: 8
                color: eylem.down ? Qt.rgba(badge.primary.r, badge.primary.g, badge.primary.b, 0.16) : "transparent"
                border.width: eylem.visualFocus ? 2 : 1
                border.color: Qt.rgba(badge.primary.r, badge.primary.g, badge.primary.b, eylem.visualFocus ? 1 : 0.4)
            }
        }
    }
}
