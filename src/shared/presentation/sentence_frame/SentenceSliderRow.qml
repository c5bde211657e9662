import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A slider row of a sentence exercise's settings sheet: heading, description, and the slider
// between two icons with its value text.
ColumnLayout {
    id: row
    property string heading
    property string description
    property string startIcon
    property string endIcon
    property real from: 0
    property real to: 1
    property int divisions: 0
    property real value: 0
    property string valueText
    /** While dragging: the slider's new value. */
    signal moved(real value)

    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        Label {
            Layout.fillWidth: true
            text: row.heading
            font.bold: true
            font.pixelSize: row.theme.textTheme.titleSmall.size
            color: row.theme.scheme.onSurface
        }
        Label {
            objectName: "sliderValueText"
            text: row.valueText
            font.weight: Font.DemiBold
            color: row.theme.accent
        }
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: row.description
        font.pixelSize: row.theme.textTheme.bodySmall.size
        color: row.theme.scheme.onSurfaceVariant
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        IconGlyph { name: row.startIcon; size: 18; color: row.theme.scheme.onSurfaceVariant }
        DbSlider {
            objectName: "sentenceSlider"
            Layout.fillWidth: true
            from: row.from
            to: row.to
            divisions: row.divisions
            value: row.value
            displayValue: row.valueText
            onMoved: row.moved(value)
        }
        IconGlyph { name: row.endIcon; size: 22; color: row.theme.scheme.onSurfaceVariant }
    }
}
