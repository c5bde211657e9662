import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// One word group chip of a sentence-element question: plain or selected before the check,
// coloured by its outcome after it. Without a tap action it ignores clicks and keys.
AbstractButton {
    id: chip

    property string metin
    property bool secili: false
    /** "dogru", "eksik", "fazla" or "norut". */
    property string durum: "norut"
    property bool cevaplandi: false
    /** Tapping is possible (before the check). */
    property bool tiklanabilir: true
    readonly property var theme: ThemeScope.theme

    readonly property color dolgu: {
        if (!cevaplandi)
            return secili ? theme.scheme.primaryContainer : theme.card.color
        switch (durum) {
        case "dogru": return Qt.rgba(0x4C / 255, 0xAF / 255, 0x50 / 255, 0.18)
        case "eksik": return Qt.rgba(1, 0x98 / 255, 0, 0.18)
        case "fazla": return Qt.rgba(0xF4 / 255, 0x43 / 255, 0x36 / 255, 0.15)
        }
        return theme.card.color
    }
    readonly property color kenar: {
        if (!cevaplandi)
            return secili ? theme.scheme.primary : theme.divider.color
        switch (durum) {
        case "dogru": return "#4CAF50"
        case "eksik": return "#FF9800"
        case "fazla": return "#F44336"
        }
        return theme.divider.color
    }
    readonly property color yazi: {
        if (!cevaplandi)
            return theme.scheme.onSurface
        switch (durum) {
        case "dogru": return "#2E7D32"
        case "eksik": return "#EF6C00"
        case "fazla": return "#C62828"
        }
        return theme.scheme.onSurfaceVariant
    }

    enabled: tiklanabilir
    focusPolicy: tiklanabilir ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: tiklanabilir
    padding: 0
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    Accessible.name: metin
    Accessible.checkable: true
    Accessible.checked: secili

    contentItem: Text {
        text: chip.metin
        font.pixelSize: 18
        font.weight: Font.DemiBold
        color: chip.yazi
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    background: Rectangle {
        radius: 10
        color: chip.dolgu
        border.width: !chip.cevaplandi && chip.secili ? 2 : 1.5
        border.color: chip.visualFocus ? chip.theme.scheme.onSurface : chip.kenar
        opacity: chip.hovered && !chip.down ? 0.92 : 1
        Behavior on color { ColorAnimation { duration: 120 } }
        Behavior on border.color { ColorAnimation { duration: 120 } }
    }
}
