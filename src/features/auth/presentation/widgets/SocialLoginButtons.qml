import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// A centred row of three round provider buttons: Google, Facebook, Apple. The Google and
// Facebook logos keep their colours; Apple's is painted in the on-surface colour, or the
// disabled colour while the row is not enabled.
Row {
    id: row
    objectName: "socialLoginButtons"
    spacing: 20

    /** A provider ("google", "facebook", "apple") was chosen. */
    signal selected(string provider)

    readonly property var theme: App.theme.current
    readonly property color disabledColor: Qt.rgba(theme.scheme.onSurface.r, theme.scheme.onSurface.g,
                                                   theme.scheme.onSurface.b, 0.38)
    readonly property var tooltips: ({
        google: L10n.t.signInWithGoogle,
        facebook: L10n.t.signInWithFacebook,
        apple: L10n.t.signInWithApple
    })

    Repeater {
        model: SocialLogos.providers
        AbstractButton {
            id: button
            required property string modelData
            objectName: "socialButton_" + modelData
            implicitWidth: 56
            implicitHeight: 56
            enabled: row.enabled
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: row.tooltips[modelData]
            Accessible.name: row.tooltips[modelData]
            onClicked: row.selected(modelData)

            background: Rectangle {
                radius: width / 2
                color: button.down ? row.theme.scheme.surfaceContainerHigh
                     : button.hovered ? row.theme.scheme.surfaceContainer
                     : row.theme.scheme.surface
                border.width: 1
                border.color: row.theme.scheme.outline
                FocusRing { control: button; controlRadius: 28 }
            }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    sourceSize: Qt.size(56, 56)
                    smooth: true
                    source: SocialLogos.logo(button.modelData, button.enabled ? row.theme.scheme.onSurface : row.disabledColor)
                }
            }
        }
    }
}
