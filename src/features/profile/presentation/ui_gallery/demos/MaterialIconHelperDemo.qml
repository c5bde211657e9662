import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Resolves an icon name typed or picked from the chips; unknown names show the fallback icon.
ColumnLayout {
    id: demo
    objectName: "materialIconHelperDemo"
    readonly property var theme: ThemeScope.theme
    property var galeri
    readonly property string glif: galeri ? galeri.ikonGlifi(alan.text) : ""
    DemoSection {
        ColumnLayout {
            width: parent.width
            spacing: 12
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                Repeater {
                    model: [40, 28, 18]
                    Text {
                        required property int modelData
                        objectName: "demoIcon_" + modelData
                        anchors.verticalCenter: parent.verticalCenter
                        text: demo.glif
                        font.family: App.theme.iconFont
                        font.pixelSize: modelData
                        color: demo.theme.accent
                    }
                }
            }
            TextField {
                id: alan
                objectName: "demoIconField"
                Layout.fillWidth: true
                text: "calendar_today"
                placeholderText: "calendar_today"
                leftPadding: 36
                color: demo.theme.scheme.onSurface
                placeholderTextColor: demo.theme.scheme.onSurfaceVariant
                background: Rectangle { radius: 8; color: "transparent"; border.width: 1; border.color: demo.theme.scheme.outline }
                IconGlyph { anchors.verticalCenter: parent.verticalCenter; anchors.left: parent.left; anchors.leftMargin: 8; name: "search"; size: 18; color: demo.theme.scheme.onSurfaceVariant }
                Label {
                    anchors.bottom: parent.top
                    text: L10n.t ? L10n.t.galleryIconNameLabel : "İkon adı"
                    font.pixelSize: 11
                    color: demo.theme.scheme.onSurfaceVariant
                }
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 4
                Repeater {
                    model: ["calendar_today", "school", "favorite", "directions_run", "auto_awesome", "nonexistent_icon_xyz"]
                    FlatTextButton {
                        required property string modelData
                        objectName: "demoIconChip_" + modelData
                        text: modelData
                        onClicked: alan.text = modelData
                    }
                }
            }
        }
    }
}
