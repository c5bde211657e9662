import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One metric of a module card: its label, a bar filled to the value and the value's text.
RowLayout {
    id: row
    /** etiket, deger (0..1), metin. */
    property var metric: ({ etiket: "", deger: 0, metin: "" })
    property color barColor
    readonly property var theme: App.theme.current
    spacing: 8
    Label {
        Layout.preferredWidth: 96
        horizontalAlignment: Text.AlignLeft
        text: row.metric.etiket
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: row.theme.textTheme.bodySmall.size
        color: row.theme.scheme.onSurfaceVariant
    }
    IstatistikCubuk {
        Layout.fillWidth: true
        value: row.metric.deger
        fill: row.barColor
    }
    Label {
        Layout.preferredWidth: 64
        horizontalAlignment: Text.AlignRight
        text: SharedViewRules.leftToRight(row.metric.metin)
        font.pixelSize: 11
        color: row.theme.scheme.onSurface
    }
}
