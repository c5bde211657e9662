import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A slider in the iOS look; assistive technologies hear `displayValue` as its label and value.
// `moved` is emitted while it is dragged; `value` then holds the new value.
Slider {
    id: slider
    objectName: "dbSlider"
    /** The spoken text of the current value. */
    property string displayValue: ""
    /** Steps between from and to; 0: continuous. */
    property int divisions: 0

    readonly property var theme: ThemeScope.theme
    stepSize: divisions > 0 ? (to - from) / divisions : 0
    snapMode: divisions > 0 ? Slider.SnapAlways : Slider.NoSnap
    live: true
    implicitHeight: 32

    Accessible.role: Accessible.Slider
    Accessible.name: displayValue
    Accessible.description: displayValue

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        width: slider.availableWidth
        height: 4
        implicitWidth: 200
        Rectangle {
            objectName: "dbSliderTrack"
            anchors.fill: parent
            radius: 2
            // The part still to go reads against every surface a slider stands on (3:1 or more).
            color: slider.theme.scheme.outline
        }
        Rectangle {
            // The filled part runs from the start edge (the right one in right-to-left languages).
            x: slider.mirrored ? slider.visualPosition * parent.width : 0
            width: slider.mirrored ? (1 - slider.visualPosition) * parent.width : slider.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: slider.theme.scheme.primary
        }
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + slider.availableHeight / 2 - height / 2
        implicitWidth: 26
        implicitHeight: 26
        radius: 13
        color: "#FFFFFF"
        border.width: slider.visualFocus ? 2 : 1
        border.color: slider.visualFocus ? slider.theme.accent : Qt.rgba(0, 0, 0, 0.12)
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 13
            color: Qt.rgba(0, 0, 0, 0.12)
        }
    }
}
