import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The lesson screens' centred message: an icon in a tinted circle, a title, a description, and
// optionally a retry (tonal) above an action (filled). A button shows only with both its label and action.
Flickable {
    id: es
    objectName: "dersEmptyState"
    property string iconName
    property string title
    property string description
    /** The accent; transparent: the theme's secondary text colour. */
    property color accent: "transparent"
    property string retryLabel
    property var retryAction: null
    property string actionLabel
    property var action: null
    property string actionIcon: "arrow_forward"
    readonly property var theme: ThemeScope.theme
    readonly property color resolvedAccent: accent.a > 0 ? theme.textTone(accent) : theme.scheme.onSurfaceVariant

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        width: Math.min(es.width - 48, 480)
        x: (es.width - width) / 2
        y: Math.max(24, (es.height - implicitHeight) / 2)
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 96
            implicitHeight: 96
            radius: 48
            color: Qt.rgba(es.resolvedAccent.r, es.resolvedAccent.g, es.resolvedAccent.b, 0.10)
            IconGlyph {
                anchors.centerIn: parent
                name: es.iconName
                size: 48
                color: es.resolvedAccent
            }
        }
        Label {
            objectName: "dersEmptyTitle"
            Layout.fillWidth: true
            Layout.topMargin: 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: es.title
            font.pixelSize: es.theme.textTheme.titleLarge.size
            font.weight: Font.Bold
            color: es.theme.scheme.onSurface
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: es.description
            font.pixelSize: es.theme.textTheme.bodyMedium.size
            color: es.theme.scheme.onSurfaceVariant
        }
        Button {
            id: retry
            objectName: "dersEmptyRetry"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            visible: es.retryLabel.length > 0 && typeof es.retryAction === "function"
            text: es.retryLabel
            onClicked: es.retryAction()
            contentItem: RowLayout {
                spacing: 8
                IconGlyph { name: "refresh"; size: 18; color: es.theme.scheme.onSecondaryContainer }
                Label { text: retry.text; font.weight: Font.DemiBold; color: es.theme.scheme.onSecondaryContainer }
            }
            background: Rectangle {
                implicitHeight: 40
                radius: 20
                color: es.theme.scheme.secondaryContainer
                opacity: retry.down ? 0.85 : 1
                border.width: retry.visualFocus ? 2 : 0
                border.color: es.theme.scheme.onSurface
            }
        }
        FilledIconButton {
            objectName: "dersEmptyAction"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.preferredWidth: Math.min(column.width, 260)
            visible: es.actionLabel.length > 0 && typeof es.action === "function"
            iconName: es.actionIcon
            text: es.actionLabel
            onClicked: es.action()
        }
    }
}
