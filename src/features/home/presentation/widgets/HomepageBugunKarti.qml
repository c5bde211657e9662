import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Quillavar

// Today's questions against the daily goal; the header folds the daily-study band in and out.
Rectangle {
    id: card
    objectName: "homepageBugunKarti"
    readonly property var theme: App.theme.current
    property alias durum: durum

    implicitHeight: column.implicitHeight
    radius: 16
    color: theme.scheme.surfaceContainerLow
    border.width: 1
    border.color: theme.scheme.outlineVariant
    clip: true

    HomepageBugunKartiDurumu {
        id: durum
        // After the current frame, and only while the card is still there.
        onKonfetiIste: Qt.callLater(card.showKonfeti)
    }

    Component { id: konfetiAglari; KonfetiAglari {} }
    /** One burst of confetti above everything in the window; nothing without a window. */
    function showKonfeti() {
        // The templates' overlay, as the popups use it: the Basic style's import has none to attach.
        const overlay = T.Overlay.overlay
        if (overlay)
            konfetiAglari.createObject(overlay)
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        AbstractButton {
            id: header
            objectName: "bugunKartiBaslik"
            Layout.fillWidth: true
            // Grows with its text, which wraps on a narrow window rather than being cut.
            implicitHeight: Math.max(48, implicitContentHeight + 12)
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: durum.metin
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: durum.acKapa()
            background: Item {
                Rectangle {
                    anchors.fill: parent
                    color: card.theme.scheme.onSurface
                    opacity: header.down ? 0.10 : (header.hovered || header.visualFocus) ? 0.05 : 0
                }
                FocusRing { control: header; controlRadius: 12; gap: -2; ringColor: card.theme.scheme.onSurface }
            }
            contentItem: RowLayout {
                spacing: 10
                Item { implicitWidth: 4 }
                IconGlyph {
                    objectName: "bugunKartiIkon"
                    name: durum.ikon
                    size: 22
                    color: durum.ulasildi ? card.theme.semantic.success : card.theme.accent
                }
                Label {
                    objectName: "bugunKartiMetin"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: durum.metin
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: durum.renk === "success" ? card.theme.semantic.success
                         : durum.renk === "secondary" ? card.theme.scheme.onSurfaceVariant
                         : card.theme.scheme.onSurface
                }
                ToolButton {
                    id: hedefButonu
                    objectName: "bugunKartiHedefAyarla"
                    visible: durum.hedefSorusu
                    implicitWidth: 36
                    implicitHeight: 36
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: L10n.t ? L10n.t.tzSetup : "Tagesziel festlegen"
                    Accessible.name: ToolTip.text
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: durum.hedefAyarla()
                    contentItem: IconGlyph {
                        name: "flag"
                        size: 20
                        color: card.theme.accent
                    }
                    background: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: 18
                            color: card.theme.scheme.primary
                            opacity: hedefButonu.down ? 0.16 : (hedefButonu.hovered || hedefButonu.visualFocus) ? 0.10 : 0.06
                        }
                        FocusRing { control: hedefButonu; controlRadius: 18; gap: 2; ringColor: card.theme.accent }
                    }
                }
                IconGlyph {
                    name: "expand_more"
                    size: 22
                    color: card.theme.scheme.onSurfaceVariant
                    rotation: durum.acik ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
                Item { implicitWidth: 4 }
            }
        }

        Item {
            id: govde
            Layout.fillWidth: true
            // Unfolds and folds over 200 ms from the top, clipped.
            property real acikYukseklik: durum.acik ? band.implicitHeight + 16 : 0
            Behavior on acikYukseklik { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Layout.preferredHeight: acikYukseklik
            clip: true
            Loader {
                id: band
                active: durum.acik || govde.height > 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                sourceComponent: Component { GunlukCalismaBandi {} }
            }
        }
    }
}
