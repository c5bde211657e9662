import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A single-choice segmented control of numbers; the segment equal to `secili` is marked.
Item {
    id: control
    property var degerler: []
    property int secili: -1
    signal secildi(int deger)
    readonly property var theme: App.theme.current

    implicitHeight: 40
    implicitWidth: 280

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.color: control.theme.scheme.outline
    }
    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: control.degerler
            delegate: AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool marked: modelData === control.secili
                objectName: "segment_" + modelData
                // Equal shares, whichever is selected.
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                text: String(modelData)
                checkable: false
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.RadioButton
                Accessible.checked: marked
                Accessible.name: text
                onClicked: control.secildi(modelData)
                Keys.onReturnPressed: clicked()
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            visible: segment.marked
                            anchors.verticalCenter: parent.verticalCenter
                            text: "check"
                            font.family: App.theme.iconFont
                            font.pixelSize: 16
                            color: control.theme.scheme.onSecondaryContainer
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: segment.text
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            color: segment.marked ? control.theme.scheme.onSecondaryContainer : control.theme.scheme.onSurface
                        }
                    }
                }
                background: Rectangle {
                    radius: control.height / 2
                    color: segment.marked ? control.theme.scheme.secondaryContainer
                                          : Qt.rgba(control.theme.scheme.onSurface.r, control.theme.scheme.onSurface.g,
                                                    control.theme.scheme.onSurface.b, segment.hovered ? 0.06 : 0)
                    border.width: segment.visualFocus ? 2 : 0
                    border.color: control.theme.scheme.primary
                }
            }
        }
    }
}
