import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The meaning to translate, on a card tinted with the secondary container colour, with the
// word's badges.
Rectangle {
    id: card
    objectName: "anlamKarti"
    property var soru: null
    property string neden
    property real fontScale: 1.0
    readonly property var theme: ThemeScope.theme
    implicitHeight: column.implicitHeight + 40
    radius: 18
    color: theme.scheme.secondaryContainer
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 10
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "translate"; size: 24; color: card.theme.scheme.onSecondaryContainer }
        Label {
            objectName: "anlamMetni"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.soru ? card.soru.ceviri : ""
            font.pixelSize: 24 * card.fontScale
            font.weight: Font.Bold
            color: card.theme.scheme.onSecondaryContainer
        }
        AnlamdanRozetBandi {
            Layout.alignment: Qt.AlignHCenter
            zemin: card.color
            kelimeTuru: card.soru ? card.soru.kelimeTuru : ""
            neden: card.neden
        }
    }
}
