import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The head of a set-up wizard step: an icon and a title, and under them a description.
ColumnLayout {
    id: header
    property string iconName: ""
    property string title: ""
    property string description: ""
    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    spacing: 4
    // The row takes the header's width, so a long title wraps inside it and the row grows with
    // it; the icon keeps a box of its own size beside the title's first line and never reaches
    // into the description below.
    RowLayout {
        objectName: "wizardStepTitleRow"
        Layout.fillWidth: true
        spacing: 8
        IconGlyph {
            objectName: "wizardStepIcon"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: Math.max(0, (titleLabel.implicitHeight / Math.max(1, titleLabel.lineCount) - 20) / 2)
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            name: header.iconName
            size: 20
            color: header.theme.accent
        }
        Label {
            id: titleLabel
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: header.title
            font.pixelSize: 18
            font.bold: true
            font.letterSpacing: -0.3
            color: header.theme.scheme.onSurface
        }
    }
    Label {
        objectName: "wizardStepDescription"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: header.description
        font.pixelSize: 12
        lineHeight: 1.4
        color: header.theme.scheme.onSurfaceVariant
    }
}
