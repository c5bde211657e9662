import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Two rules with "OR CONTINUE WITH" between them.
RowLayout {
    readonly property var theme: App.theme.current
    spacing: 12
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: parent.theme.scheme.outlineVariant }
    Label {
        text: L10n.t.orContinueWith
        color: parent.theme.scheme.onSurfaceVariant
        font.pixelSize: 12
        font.letterSpacing: SharedViewRules.letterSpacing(text, 0.6)
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: parent.theme.scheme.outlineVariant }
}
