import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// What the colours of the sentence's words mean.
Item {
    id: dialog
    objectName: "colorLegendDialog"
    property var request: null
    readonly property var theme: ThemeScope.theme
    implicitWidth: 340
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: "palette_outlined"
            size: 24
            color: dialog.theme.scheme.secondary
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.colorLegendTitle : "Color Meanings"
            font.pixelSize: dialog.theme.textTheme.headlineSmall.size
            color: dialog.theme.scheme.onSurface
        }
        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(legend.implicitHeight, 360)
            contentHeight: legend.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: legend
                width: parent.width
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 16
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: dialog.theme.scheme.onSurfaceVariant
                    text: L10n.t ? L10n.t.colorLegendDesc : "Words in the sentence are colored by their grammatical role."
                }
                Repeater {
                    model: [
                        { color: dialog.theme.grammarText.subject, text: L10n.t ? L10n.t.grammarRoleSubject : "Subject" },
                        { color: dialog.theme.grammarText.verb, text: L10n.t ? L10n.t.grammarRoleVerb : "Verb" },
                        { color: dialog.theme.grammarText.object, text: L10n.t ? L10n.t.grammarRoleObject : "Object" },
                        { color: dialog.theme.grammarText.dative, text: L10n.t ? L10n.t.grammarRoleDative : "Dative" },
                        { color: dialog.theme.grammarText.other, text: L10n.t ? L10n.t.grammarRoleOther : "Other" }
                    ]
                    RowLayout {
                        required property var modelData
                        required property int index
                        objectName: "legendRow_" + index
                        Layout.fillWidth: true
                        Layout.topMargin: index > 0 ? 8 : 0
                        spacing: 12
                        Rectangle {
                            implicitWidth: 18
                            implicitHeight: 18
                            radius: 9
                            color: modelData.color.a > 0 ? modelData.color : dialog.theme.scheme.onSurfaceVariant
                            border.width: 1
                            border.color: Qt.rgba(0, 0, 0, 0.2)
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: modelData.text
                            color: dialog.theme.scheme.onSurface
                        }
                    }
                }
            }
        }
        FlatTextButton {
            objectName: "colorLegendClose"
            Layout.alignment: Qt.AlignRight
            text: L10n.t ? L10n.t.closeButtonLabel : "Close"
            onClicked: if (dialog.request) dialog.request.close()
        }
    }
}
