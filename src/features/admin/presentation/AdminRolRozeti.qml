import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The role badge: the administrator in the error-container colours, every other role neutral.
Rectangle {
    id: rozet
    /** The role string ("admin", "user" or any other). */
    property string rol
    /** Its display name. */
    property string ad
    readonly property var theme: ThemeScope.theme
    readonly property bool yonetici: rol === "admin"

    implicitWidth: etiket.implicitWidth + 12
    implicitHeight: etiket.implicitHeight + 4
    radius: 6
    color: yonetici ? theme.scheme.errorContainer : theme.scheme.surfaceContainerHighest
    Label {
        id: etiket
        objectName: "adminRolRozetiMetni"
        anchors.centerIn: parent
        text: rozet.ad
        font.pixelSize: 11
        font.bold: true
        color: rozet.yonetici ? rozet.theme.scheme.onErrorContainer : rozet.theme.scheme.onSurfaceVariant
    }
}
