import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A labelled frame of a gallery demo.
ColumnLayout {
    id: bolum
    property string label: L10n.t ? L10n.t.galleryPreviewLabel : "Önizleme"
    default property alias icerik: cerceve.data
    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    spacing: 6

    Label {
        text: bolum.label
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: bolum.theme.scheme.onSurfaceVariant
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        implicitHeight: cerceve.childrenRect.height + 24
        radius: 12
        color: bolum.theme.scheme.surfaceContainerLow
        border.width: 1
        border.color: bolum.theme.scheme.outlineVariant
        Item {
            id: cerceve
            x: 12
            y: 12
            width: parent.width - 24
            height: childrenRect.height
        }
    }
}
