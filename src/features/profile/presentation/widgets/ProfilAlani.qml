import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// An edit field of the profile: a label, the field with its icon, a hint and the check's message.
ColumnLayout {
    id: field
    property string label
    property string iconName
    property string hint
    property string error
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    signal edited(string value)
    readonly property var theme: App.theme.current
    Layout.fillWidth: true
    spacing: 4
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: field.label
        font.pixelSize: 13
        color: field.theme.scheme.onSurfaceVariant
    }
    TextField {
        id: input
        objectName: "alan"
        Layout.fillWidth: true
        // The icon leads the field: on its right in a right-to-left layout (a text field has no
        // `mirrored` of its own; anchors follow the layout's direction).
        leftPadding: input.LayoutMirroring.enabled ? 6 : 40
        rightPadding: input.LayoutMirroring.enabled ? 40 : 6
        Accessible.name: field.label
        onTextEdited: field.edited(text)
        IconGlyph {
            objectName: "alanIkonu"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            name: field.iconName
            size: 20
            color: field.theme.scheme.onSurfaceVariant
        }
    }
    Label {
        visible: field.error !== "" || field.hint !== ""
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: field.error !== "" ? field.error : field.hint
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: field.error !== "" ? field.theme.semantic.error : field.theme.scheme.onSurfaceVariant
    }
}
