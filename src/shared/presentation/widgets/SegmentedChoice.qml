import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A single-choice segmented control. `model` holds {value, label} entries in order (an entry may
// name an `icon`, shown until the segment is selected, when the check mark takes its place);
// `activated(value)` reports a choice.
Item {
    id: control
    property var model: []
    property var currentValue
    /** The selected segment shows a check mark in place of its icon. */
    property bool showCheck: true
    signal activated(var value)

    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    implicitHeight: 40
    implicitWidth: segments.implicitWidth

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: control.theme.scheme.outline
    }
    RowLayout {
        id: segments
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: control.model
            AbstractButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: modelData.value === control.currentValue
                readonly property bool leftEnd: mirrored ? index === control.model.length - 1 : index === 0
                readonly property bool rightEnd: mirrored ? index === 0 : index === control.model.length - 1
                objectName: "segment_" + modelData.value
                // Equal shares, whichever is selected: the check mark of the selected one does not widen it.
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                text: modelData.label
                checkable: false
                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected
                onClicked: control.activated(modelData.value)
                background: Item {
                    clip: true
                    Rectangle {
                        // Only the outer ends are rounded.
                        x: segment.leftEnd ? 0 : -20
                        width: parent.width + (segment.leftEnd ? 0 : 20) + (segment.rightEnd ? 0 : 20)
                        height: parent.height
                        radius: height / 2
                        readonly property color hover: Qt.rgba(control.theme.scheme.onSurface.r,
                                                               control.theme.scheme.onSurface.g,
                                                               control.theme.scheme.onSurface.b,
                                                               segment.down ? 0.1 : 0.05)
                        color: segment.selected ? control.theme.scheme.secondaryContainer
                                                : (segment.down || segment.hovered || segment.visualFocus) ? hover
                                                                                                           : "transparent"
                    }
                    Rectangle {
                        visible: !segment.leftEnd
                        width: 1
                        height: parent.height
                        color: control.theme.scheme.outline
                    }
                }
                contentItem: RowLayout {
                    spacing: 4
                    Item { Layout.fillWidth: true }
                    IconGlyph {
                        visible: !(control.showCheck && segment.selected) && !!segment.modelData.icon
                        name: segment.modelData.icon || ""
                        size: 16
                        color: segment.selected ? control.theme.scheme.onSecondaryContainer : control.theme.scheme.onSurface
                    }
                    Text {
                        visible: control.showCheck && segment.selected
                        text: "check"
                        font.family: App.theme.iconFont
                        font.pixelSize: 16
                        color: control.theme.scheme.onSecondaryContainer
                    }
                    Label {
                        text: segment.text
                        font.pixelSize: control.theme.textTheme.labelLarge.size
                        font.weight: Font.Medium
                        color: segment.selected ? control.theme.scheme.onSecondaryContainer
                                                : control.theme.scheme.onSurface
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
    }
}
