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
        leftPadding: 40
        Accessible.name: field.label
        onTextEdited: field.edited(text)
        IconGlyph {
            x: 10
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
