import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The session summary of a grammar drill: the goal reached, and the figures of the session.
Item {
    id: dialog
    objectName: "mgOturumOzeti"

    property var request: null
    property int dogru: 0
    property int hedef: 0
    property int sorulan: 0
    property int dogruluk: 0

    readonly property var theme: ThemeScope.theme
    implicitWidth: 340
    implicitHeight: column.implicitHeight + 48

    component Figure: Item {
        id: figure
        property string label
        property string value
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: figureColumn.implicitHeight
        Column {
            id: figureColumn
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: figure.label
                font.pixelSize: dialog.theme.textTheme.labelSmall.size
                color: dialog.theme.scheme.onSurfaceVariant
            }
            Label {
                objectName: figure.objectName + "Value"
                anchors.horizontalCenter: parent.horizontalCenter
                text: figure.value
                font.pixelSize: dialog.theme.textTheme.titleLarge.size
                font.weight: Font.Black
                color: dialog.theme.scheme.onSurface
            }
        }
    }
    component Separator: Rectangle {
        implicitWidth: 1
        implicitHeight: 36
        color: dialog.theme.scheme.outlineVariant
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 0

        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "mgOzetTitle"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.gcTourDoneTitle : "Oturum tamamlandı!"
            font.pixelSize: dialog.theme.textTheme.headlineSmall.size
            color: dialog.theme.scheme.onSurface
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "mgOzetBody"
            Layout.fillWidth: true
            Layout.topMargin: 16
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.mgOzetBody(dialog.hedef) : dialog.hedef + " soruluk hedefi tamamladın."
            font.pixelSize: dialog.theme.textTheme.bodyMedium.size
            color: dialog.theme.scheme.onSurfaceVariant
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 14
            implicitHeight: figures.implicitHeight + 24
            radius: 14
            color: dialog.theme.scheme.surfaceContainerHighest
            RowLayout {
                id: figures
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 12
                anchors.bottomMargin: 12
                Figure {
                    objectName: "mgOzetAsked"
                    label: L10n.t ? L10n.t.questionCount : "Soru"
                    value: String(dialog.sorulan)
                }
                Separator {}
                Figure {
                    objectName: "mgOzetCorrect"
                    label: L10n.t ? L10n.t.correctLabel : "Doğru"
                    value: String(dialog.dogru)
                }
                Separator {}
                Figure {
                    objectName: "mgOzetAccuracy"
                    label: L10n.t ? L10n.t.accuracy : "Doğruluk"
                    value: (L10n.t ? L10n.t.percentValue(dialog.dogruluk) : "%" + dialog.dogruluk)
                }
            }
        }
        Button {
            id: continueButton
            objectName: "mgOzetContinue"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 20
            flat: true
            text: L10n.t ? L10n.t.lpContinue : "Devam"
            onClicked: if (dialog.request) dialog.request.close("continue")
            contentItem: Label {
                text: continueButton.text
                font.pixelSize: 14
                font.weight: Font.Medium
                color: dialog.theme.accent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 40
                radius: 20
                color: dialog.theme.scheme.primary
                opacity: continueButton.down ? 0.12 : continueButton.hovered ? 0.08 : 0
            }
        }
    }
}
