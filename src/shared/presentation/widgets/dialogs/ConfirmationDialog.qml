import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Content of a yes-or-no dialog opened through the popup host: the confirm
// button closes it with true, Cancel with false; dismissing it gives null.
Item {
    id: dialog
    objectName: "confirmationDialog"

    property var request: null
    property string title: ""
    property string message: ""
    /** Empty: the toolkit's own label for OK. */
    property string confirmText: ""
    /** The confirm button becomes a text button in the error colour. */
    property bool destructive: false
    /** A Material icon name shown above the title; empty: none. */
    property string icon: ""

    // The colours of the current theme: the brand colour as a fill with a readable label, as
    // a text colour the one that reads on the surfaces, and the semantic error colour.
    readonly property var theme: App.theme.current
    readonly property color primaryColor: theme.scheme.primary
    readonly property color primaryLabelColor: theme.scheme.onPrimary
    readonly property color accentColor: theme.accent
    readonly property color errorColor: theme.semantic.error
    readonly property color textColor: theme.scheme.onSurface

    // The toolkit's own labels, in the interface language (its translations follow the catalogue).
    readonly property string cancelLabel: qsTranslate("QPlatformTheme", "Cancel")
    readonly property string okLabel: qsTranslate("QPlatformTheme", "OK")
    property Item initialFocus: confirmButton

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 2 * column.anchors.margins

    function finish(answer) {
        if (dialog.request)
            dialog.request.close(answer)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            objectName: "confirmationIcon"
            visible: dialog.icon !== ""
            Layout.alignment: Qt.AlignHCenter
            text: dialog.icon
            font.family: "Material Icons"
            font.pixelSize: 24
            color: dialog.destructive ? dialog.errorColor : dialog.accentColor
        }

        Label {
            objectName: "confirmationTitle"
            Layout.fillWidth: true
            text: dialog.title
            visible: text !== ""
            wrapMode: Text.Wrap
            horizontalAlignment: dialog.icon !== "" ? Text.AlignHCenter : Text.AlignLeft
            font.pixelSize: 22
            color: dialog.textColor
        }

        Label {
            objectName: "confirmationMessage"
            Layout.fillWidth: true
            text: dialog.message
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: dialog.textColor
            opacity: 0.8
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 8

            Button {
                id: cancelButton
                objectName: "confirmationCancel"
                text: dialog.cancelLabel
                flat: true
                onClicked: dialog.finish(false)
                contentItem: Label {
                    text: cancelButton.text
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: dialog.accentColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Item {
                    implicitHeight: 40
                    Rectangle {
                        anchors.fill: parent
                        radius: 20
                        color: dialog.accentColor
                        opacity: cancelButton.down ? 0.12 : cancelButton.hovered ? 0.08 : 0
                    }
                    FocusRing { control: cancelButton; controlRadius: 20 }
                }
            }

            Button {
                id: confirmButton
                objectName: "confirmationConfirm"
                text: dialog.confirmText !== "" ? dialog.confirmText : dialog.okLabel
                flat: dialog.destructive
                onClicked: dialog.finish(true)
                leftPadding: 24
                rightPadding: 24
                contentItem: Label {
                    text: confirmButton.text
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: dialog.destructive ? dialog.errorColor : dialog.primaryLabelColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Item {
                    implicitHeight: 40
                    Rectangle {
                        anchors.fill: parent
                        radius: 20
                        color: dialog.destructive ? dialog.errorColor : dialog.primaryColor
                        opacity: dialog.destructive ? (confirmButton.down ? 0.12 : confirmButton.hovered ? 0.08 : 0)
                                                    : (confirmButton.down ? 0.85 : 1)
                    }
                    FocusRing { control: confirmButton; controlRadius: 20 }
                }
            }
        }
    }
}
