import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A settings row: a title, an optional line under it, and a switch at the end.
// The whole row toggles; `switched(value)` reports the new state, which the owner binds to `checked`.
ItemDelegate {
    id: row
    property string title
    property string subtitle
    signal switched(bool value)

    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    padding: 0
    topPadding: 6
    bottomPadding: 6
    onClicked: row.switched(!row.checked)
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: checked

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: row.theme.scheme.onSurface
            opacity: row.down ? 0.08 : (row.hovered || row.visualFocus) ? 0.04 : 0
            radius: 8
        }
        FocusRing { control: row; controlRadius: 4; gap: -2; ringColor: row.theme.accent }
    }
    contentItem: RowLayout {
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: row.objectName + "Title"
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                text: SharedViewRules.mixedLine(row.title, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                font.pixelSize: row.theme.textTheme.bodyLarge.size
                color: row.theme.scheme.onSurface
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                visible: row.subtitle !== ""
                text: SharedViewRules.mixedLine(row.subtitle, App.locale.rightToLeft)
                wrapMode: Text.Wrap
                font.pixelSize: row.theme.textTheme.bodyMedium.size
                color: row.theme.scheme.onSurfaceVariant
            }
        }
        Rectangle {
            id: track
            objectName: row.objectName + "Switch"
            implicitWidth: 52
            implicitHeight: 32
            radius: 16
            color: row.checked ? row.theme.scheme.primary : row.theme.scheme.surfaceContainerHighest
            border.width: row.checked ? 0 : 2
            border.color: row.theme.scheme.outline
            Behavior on color { ColorAnimation { duration: 150 } }
            Rectangle {
                property real knob: row.checked ? 24 : 16
                width: knob
                height: knob
                radius: knob / 2
                anchors.verticalCenter: parent.verticalCenter
                // On sits at the end edge: the left one in right-to-left languages.
                x: row.checked !== row.mirrored ? parent.width - width - (row.checked ? 4 : 8) : (row.checked ? 4 : 8)
                color: row.checked ? row.theme.scheme.onPrimary : row.theme.scheme.outline
                Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
                Behavior on knob { NumberAnimation { duration: 150 } }
            }
        }
    }
}
