import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The look of every field of the account forms: the label, an icon in front, an optional
// element at the end, a filled background in the scheme's surface colour, an outlined
// border with rounded corners, and the validation message below. A field that is not
// enabled shows its text but takes no input.
FocusScope {
    id: field

    property string label
    /** A Material icon name, drawn in front of the text. */
    property string icon
    /** The validation message; empty while the value is valid. */
    property string errorText
    /** The element at the end of the field, if any. */
    property Component suffix: null
    /** "next" moves on, "done" finishes; both report submitted(). */
    property string inputAction: "next"
    property alias text: input.text
    property alias input: input

    signal submitted()

    readonly property var theme: App.theme.current
    readonly property bool hasError: errorText !== ""
    readonly property bool raisedLabel: input.activeFocus || input.text !== "" || input.preeditText !== ""

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4

        TextField {
            id: input
            objectName: field.objectName !== "" ? field.objectName + "Input" : ""
            Layout.fillWidth: true
            implicitHeight: 58
            focus: true
            enabled: field.enabled
            color: field.theme.scheme.onSurface
            selectionColor: field.theme.accent
            selectedTextColor: App.theme.readableOn(field.theme.accent)
            font.pixelSize: 16
            verticalAlignment: TextInput.AlignBottom
            topPadding: 24
            bottomPadding: 10
            readonly property int startSpace: 48
            readonly property int endSpace: field.suffix ? 48 : 16
            leftPadding: mirrored ? endSpace : startSpace
            rightPadding: mirrored ? startSpace : endSpace
            opacity: enabled ? 1 : 0.6
            onAccepted: field.submitted()

            background: Rectangle {
                radius: 12
                color: field.theme.scheme.surface
                border.width: input.activeFocus ? 2 : 1
                border.color: field.hasError ? field.theme.scheme.error
                            : input.activeFocus ? field.theme.accent
                            : field.theme.scheme.outline
            }

            Text {
                id: leadingIcon
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                font.family: App.theme.iconFont
                font.pixelSize: 22
                color: field.hasError ? field.theme.errorText
                     : input.activeFocus ? field.theme.accent
                     : field.theme.scheme.onSurfaceVariant
                text: field.icon
            }

            // The label sits in the field while it is empty and rises above the text otherwise.
            Text {
                id: floatingLabel
                anchors.left: parent.left
                anchors.leftMargin: input.startSpace
                anchors.right: parent.right
                anchors.rightMargin: input.endSpace
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: field.label
                // One animated value drives place and size together: two separate animations
                // could be left apart when the focus comes and goes quickly (Tab, Tab).
                property real rise: field.raisedLabel ? 1 : 0
                Behavior on rise { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
                y: 7 * rise + (1 - rise) * (parent.height - height) / 2
                font.pixelSize: Math.round(16 - 4 * rise)
                color: field.hasError ? field.theme.errorText
                     : input.activeFocus ? field.theme.accent
                     : field.theme.scheme.onSurfaceVariant
            }

            Loader {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: field.suffix
                active: field.suffix !== null
            }
        }

        Label {
            objectName: field.objectName !== "" ? field.objectName + "Error" : ""
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            visible: field.hasError
            text: field.errorText
            wrapMode: Text.Wrap
            color: field.theme.errorText
            font.pixelSize: 12
        }
    }
}
