import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The frame the list sheets of the course section share: a drag handle, a header row with an
// icon, the title and a refresh button (off while loading), a divider, and the body: a progress
// indicator while loading, the error text, the empty view, or the list given as content.
Item {
    id: frame
    property var durum: null
    property string iconName
    property string title
    property string emptyIcon
    property string emptyTitle
    property string emptyHint
    default property alias content: listColumn.data
    readonly property var theme: App.theme.current
    implicitHeight: (Window.window ? Window.window.height : 800) * 0.7

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 8
        SheetGrabber {}
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 12
            spacing: 12
            IconGlyph { name: frame.iconName; size: 26; color: frame.theme.accent }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: frame.title
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
                color: frame.theme.scheme.onSurface
            }
            ToolButton {
                objectName: "kursSheetYenile"
                enabled: !!frame.durum && !frame.durum.yukleniyor
                onClicked: frame.durum.yenile()
                background: Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 20
                    color: frame.theme.scheme.onSurface
                    opacity: parent.down ? 0.12 : parent.hovered ? 0.06 : 0
                }
                contentItem: IconGlyph {
                    name: "refresh"
                    size: 24
                    color: frame.theme.scheme.onSurfaceVariant
                    opacity: parent.enabled ? 1 : 0.4
                }
                Accessible.name: "refresh"
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: frame.theme.scheme.outlineVariant }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoadingSpinner {
                anchors.centerIn: parent
                visible: !!frame.durum && frame.durum.yukleniyor
            }
            Label {
                objectName: "kursSheetHata"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: !!frame.durum && !frame.durum.yukleniyor && frame.durum.hataMetni !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: frame.durum ? frame.durum.hataMetni : ""
                color: frame.theme.semantic.error
            }
            ColumnLayout {
                objectName: "kursSheetBos"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: !!frame.durum && frame.durum.bos
                spacing: 8
                IconGlyph {
                    Layout.alignment: Qt.AlignHCenter
                    name: frame.emptyIcon
                    size: 64
                    color: frame.theme.scheme.onSurfaceVariant
                    opacity: 0.6
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: frame.emptyTitle
                    font.pixelSize: 17
                    font.bold: true
                    color: frame.theme.scheme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: frame.emptyHint
                    color: frame.theme.scheme.onSurfaceVariant
                }
            }
            Flickable {
                objectName: "kursSheetListe"
                anchors.fill: parent
                visible: !!frame.durum && !frame.durum.yukleniyor && frame.durum.hataMetni === "" && !frame.durum.bos
                clip: true
                contentWidth: width
                contentHeight: listColumn.implicitHeight + 24
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                ColumnLayout {
                    id: listColumn
                    x: 16
                    y: 8
                    width: parent.width - 32
                    spacing: 10
                }
            }
        }
    }
}
