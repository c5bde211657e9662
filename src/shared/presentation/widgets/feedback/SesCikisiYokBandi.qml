import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The notice of a screen that cannot work without sound, shown while the run has no sound output
// (SesCikisiDurumu): a muted-speaker icon and `metin`, which says what that means for the exercise.
Rectangle {
    id: notice
    objectName: "sesCikisiUyarisi"
    property string metin
    readonly property var theme: ThemeScope.theme

    visible: SesCikisiDurumu.yok
    implicitHeight: visible ? row.implicitHeight + 20 : 0
    radius: 12
    color: theme.semantic.warningBackground
    border.width: 1
    border.color: theme.textTone(theme.semantic.warning)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: metin
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        IconGlyph { name: "volume_off"; size: 22; color: notice.theme.textTone(notice.theme.semantic.warning) }
        Label {
            objectName: "sesCikisiUyarisiMetni"
            Layout.fillWidth: true
            text: notice.metin
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: notice.theme.scheme.onSurface
        }
    }
}
