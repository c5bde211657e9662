import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One row of the daily study sheet: a check circle, a title in semi-bold and a subtitle.
AbstractButton {
    id: row
    property string baslik: ""
    property string altBaslik: ""
    property bool secili: false
    property bool okVar: false
    readonly property var theme: App.theme.current

    implicitHeight: content.implicitHeight + 20
    implicitWidth: 320
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: secili
    Accessible.name: baslik
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: RowLayout {
        id: content
        spacing: 14
        Text {
            Layout.leftMargin: 8
            text: row.secili ? "check_circle" : "radio_button_unchecked"
            font.family: App.theme.iconFont
            font.pixelSize: 24
            color: !row.secili ? row.theme.scheme.outline
                 : row.theme.dark ? row.theme.scheme.primary : row.theme.scheme.onPrimaryContainer
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.baslik
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: row.theme.scheme.onSurface
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: row.altBaslik
                font.pixelSize: 13
                color: row.theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
        IconGlyph {
            visible: row.okVar
            Layout.rightMargin: 4
            name: "chevron_right"
            flipInRtl: true
            size: 22
            color: row.theme.scheme.onSurfaceVariant
        }
    }
    background: Rectangle {
        radius: 12
        color: row.secili ? Qt.rgba(row.theme.scheme.primary.r, row.theme.scheme.primary.g, row.theme.scheme.primary.b, 0.08)
                          : Qt.rgba(row.theme.scheme.onSurface.r, row.theme.scheme.onSurface.g, row.theme.scheme.onSurface.b,
                                    row.down ? 0.08 : row.hovered ? 0.04 : 0)
        border.width: row.visualFocus ? 2 : 0
        border.color: row.theme.scheme.primary
    }
}
