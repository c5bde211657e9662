import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Tells a guest that progress is not tracked, with a way to log in or sign up.
Item {
    id: banner
    objectName: "misafirBanner"
    /** Replaces the catalogue text when not empty. */
    property string message
    property real margin: 0
    readonly property var theme: ThemeScope.theme

    implicitWidth: row.implicitWidth + 24 + 2 * margin
    implicitHeight: row.implicitHeight + 16 + 2 * margin

    Rectangle {
        anchors.fill: parent
        anchors.margins: banner.margin
        radius: 12
        color: banner.theme.scheme.surfaceContainerHighest
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            spacing: 8
            IconGlyph {
                name: "person_outline"
                size: 18
                color: banner.theme.scheme.onSurfaceVariant
            }
            Label {
                objectName: "misafirBannerText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: banner.message.length > 0 ? banner.message
                      : (L10n.t ? L10n.t.guestBannerText : "You're exploring as a guest — progress is not tracked.")
                font.pixelSize: banner.theme.textTheme.bodySmall.size
                color: banner.theme.scheme.onSurfaceVariant
            }
            FlatTextButton {
                objectName: "misafirBannerLogin"
                text: L10n.t ? L10n.t.guestLoginCta : "Log in / Sign up"
                onClicked: App.popups.open("AuthSheet.qml")
            }
        }
    }
}
