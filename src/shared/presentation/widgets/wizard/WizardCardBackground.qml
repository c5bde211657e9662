import QtQuick
import Quillavar

// The face of a wizard card: the surface with a 2-pixel border, or the primary gradient with a
// soft primary shadow when selected, and the check badge in the top right corner.
Item {
    id: face
    property bool selected: false
    property bool focused: false
    property real radius: 12
    /** Opacity of the primary shadow under a selected card. */
    property real shadowOpacity: 0.25
    /** The check badge of a selected card; tiles that show their choice by their fill alone leave it out. */
    property bool checkBadge: true
    readonly property var theme: ThemeScope.theme
    readonly property color p: theme.scheme.primary

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: face.radius
        color: Qt.rgba(face.p.r, face.p.g, face.p.b, face.shadowOpacity)
        opacity: face.selected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
    }
    Rectangle {
        anchors.fill: parent
        radius: face.radius
        color: face.theme.scheme.surface
        border.width: 2
        border.color: face.focused ? face.theme.accent : face.theme.scheme.surfaceContainerHighest
        opacity: face.selected ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
    }
    Rectangle {
        anchors.fill: parent
        radius: face.radius
        border.width: 2
        border.color: face.focused ? face.theme.scheme.onPrimary : "transparent"
        opacity: face.selected ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: face.p }
            GradientStop { position: 1; color: WizardCardStyles.primaryGradientEnd(face.theme) }
        }
    }
    WizardCheckBadge {
        visible: face.checkBadge && scale > 0
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        selected: face.selected
    }
}
