import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The word list of list mode: its name, description, size, progress and first words.
Rectangle {
    id: card
    objectName: "v2ListeOzeti"
    property V2WizardState wizard: null
    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    radius: 16
    implicitHeight: column.implicitHeight + 28
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: card.theme.scheme.primary }
        GradientStop { position: 1; color: Qt.darker(card.theme.scheme.primary, 1.25) }
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8
        RowLayout {
            IconGlyph { name: "playlist_play"; size: 24; color: card.theme.scheme.onPrimary }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: card.wizard ? card.wizard.listeAdi : ""
                font.pixelSize: card.theme.textTheme.titleLarge.size
                font.weight: Font.ExtraBold
                color: card.theme.scheme.onPrimary
            }
        }
        Label {
            Layout.fillWidth: true
            visible: card.wizard && card.wizard.listeAciklama !== ""
            wrapMode: Text.Wrap
            text: card.wizard ? card.wizard.listeAciklama : ""
            color: card.theme.scheme.onPrimary
            opacity: 0.85
        }
        RowLayout {
            spacing: 8
            Repeater {
                model: card.wizard ? [
                    { icon: "menu_book", text: L10n.t ? L10n.t.hoerenKelimeSayisi(card.wizard.listeKelimeSayisi) : card.wizard.listeKelimeSayisi + " kelime" },
                    { icon: "trending_up", text: L10n.t ? L10n.t.listeOzetiProgress(card.wizard.listeIlerleme) : "%" + card.wizard.listeIlerleme + " ilerledi" }
                ] : []
                Rectangle {
                    required property var modelData
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.18)
                    implicitWidth: chipRow.implicitWidth + 14
                    implicitHeight: chipRow.implicitHeight + 6
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        IconGlyph { name: modelData.icon; size: 14; color: card.theme.scheme.onPrimary; anchors.verticalCenter: parent.verticalCenter }
                        Label { text: modelData.text; font.pixelSize: 12; color: card.theme.scheme.onPrimary }
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            visible: card.wizard && card.wizard.listeOnizleme !== ""
            text: card.wizard ? card.wizard.listeOnizleme : ""
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: card.theme.scheme.onPrimary
            opacity: 0.9
        }
    }
}
