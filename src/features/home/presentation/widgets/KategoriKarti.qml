import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One category of the home screen: a gradient card with its icon, title and subtitle.
// A category whose route the application does not have yet is dimmed and marked as coming; a
// tap or Enter on it still reaches the home screen, which answers with a short message.
AbstractButton {
    id: card
    /** The category record of the home screen's state. */
    property var kategori: ({})
    /** The wide card of word practice: a little more room above its content. */
    property bool tamGenislik: false
    /** Entrance 0..1; none: shown at once. */
    property real anim: 1
    /** The card is flying into its page's header: its own place stays empty until it has landed. */
    property bool kalkti: false
    readonly property bool kullanilamaz: kategori.kullanilamaz === true
    readonly property var theme: App.theme.current
    /** The writing and icons: white or near-black, whichever reads on the card's gradient. */
    readonly property color ink: (theme.dark ? kategori.darkText : kategori.lightText) || "white"

    objectName: "kategoriKarti_" + (kategori.id || "")
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: (kategori.title || "") + ". " + (kategori.subtitle || "")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    opacity: kalkti ? 0 : anim * (kullanilamaz ? 0.6 : 1)
    // As long as the page's push (and the flight) runs.
    Timer { running: card.kalkti; interval: 400; onTriggered: card.kalkti = false }
    transform: Translate { y: (1 - card.anim) * card.height * 0.1 }
    scale: pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

    background: Item {
        HomeGradientBox {
            anchors.fill: parent
            radius: 20
            from: (card.theme.dark ? card.kategori.dark1 : card.kategori.light1) || "transparent"
            to: (card.theme.dark ? card.kategori.dark2 : card.kategori.light2) || "transparent"
        }
        Item {
            anchors.fill: parent
            clip: true
            IconGlyph {
                name: card.kategori.icon || ""
                size: 110
                // Away from the writing's colour, so that text over it still reads.
                color: card.ink.hslLightness > 0.5 ? Qt.rgba(0, 0, 0, 0.14) : Qt.rgba(1, 1, 1, 0.14)
                // Cut by the bottom edge only: the card's rounded corners stay clean.
                x: card.mirrored ? 20 : parent.width - width - 20
                y: parent.height - 84
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            // The veil moves the card away from its writing: dark under white writing, light under dark.
            color: card.ink.hslLightness > 0.5 ? "black" : "white"
            opacity: card.visualFocus ? 0.16 : card.hovered ? 0.08 : 0
            border.width: card.visualFocus ? 2 : 0
            border.color: "white"
        }
        // The white edge alone hardly shows on the light gradients: a ring in the page's
        // text colour around the card marks the focus against the page.
        FocusRing { control: card; controlRadius: 20; ringColor: card.theme.scheme.onSurface }
        ComingSoonBadge {
            objectName: "kategoriYakinda_" + (card.kategori.id || "")
            visible: card.kullanilamaz
            anchors.margins: 10
            accent: "white"
            fill: Qt.rgba(0, 0, 0, 0.25)
            textSize: 11
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: card.tamGenislik ? 2 : 0
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                IconGlyph {
                    name: card.kategori.icon || ""
                    size: 26
                    color: card.ink
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: card.kategori.title || ""
                    // A long title on a narrow card takes a smaller size before it is cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: card.ink
                    font.pixelSize: 19
                    font.weight: Font.Bold
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: card.kategori.subtitle || ""
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: card.ink
                font.pixelSize: 13
            }
        }
    }
}
