import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The games menu: one large card per word game, each opening the game's set-up by its route.
RoutePage {
    id: page
    objectName: "oyunlarMenuScreen"
    readonly property var theme: ThemeScope.theme

    OyunlarMenuController { id: ctl }

    header: ExerciseAppBar { title: L10n.t ? L10n.t.sectionGames : "Oyunlar" }

    // A game card: shrinks while pressed, and runs its action once it is back at full size.
    component OyunKarti: AbstractButton {
        id: card
        property string iconName
        property string title
        property string subtitle
        property color accent
        property var tapAction: null
        property bool _acilacak: false
        property real olcek: 1.0

        Accessible.name: title
        Accessible.description: subtitle
        scale: olcek
        onPressedChanged: if (pressed) { _acilacak = false; geri.stop(); ileri.restart() }
        onClicked: { _acilacak = true; ileri.stop(); geri.restart() }
        onCanceled: { _acilacak = false; ileri.stop(); geri.restart() }
        Keys.onReturnPressed: if (typeof tapAction === "function") tapAction()

        NumberAnimation { id: ileri; target: card; property: "olcek"; to: 0.94; duration: 100 }
        NumberAnimation {
            id: geri
            target: card
            property: "olcek"
            to: 1.0
            duration: 100
            onFinished: if (card._acilacak && typeof card.tapAction === "function") { card._acilacak = false; card.tapAction() }
        }

        background: Rectangle {
            radius: 20
            border.width: card.visualFocus ? 2 : 1
            border.color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, card.visualFocus ? 1 : 0.35)
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: Qt.tint(page.theme.scheme.surface, Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.08)) }
                GradientStop { position: 1; color: Qt.tint(page.theme.scheme.surface, Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.02)) }
            }
        }
        contentItem: ColumnLayout {
            spacing: 10
            Item { Layout.fillHeight: true }
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 58
                implicitHeight: 58
                radius: 29
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(card.accent, 1.2) }
                    GradientStop { position: 1; color: card.accent }
                }
                IconGlyph {
                    anchors.centerIn: parent
                    name: card.iconName
                    size: 26
                    // White on the indigo disc; on the light teal one, where white fades, near-black.
                    color: App.theme.readableOnGradient(Qt.lighter(card.accent, 1.2), card.accent)
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.title
                font.bold: true
                font.pixelSize: 15
                color: page.theme.scheme.onSurface
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.subtitle
                font.pixelSize: 12
                color: page.theme.scheme.onSurfaceVariant
            }
            Item { Layout.fillHeight: true }
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: page.theme.scaffoldBackground }
            GradientStop { position: 1; color: Qt.rgba(page.theme.scheme.surfaceContainerLowest.r, page.theme.scheme.surfaceContainerLowest.g,
                                                      page.theme.scheme.surfaceContainerLowest.b, 0.5) }
        }
    }

    GridLayout {
        id: grid
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        // Two cells side by side, 20 from the edges; on a wide window the grid keeps a card's size.
        width: Math.min(parent.width - 40, 560)
        columns: 2
        columnSpacing: 16
        rowSpacing: 16
        readonly property real cellWidth: (width - columnSpacing) / 2

        OyunKarti {
            objectName: "oyunKartiEslestirme"
            Layout.preferredWidth: grid.cellWidth
            Layout.preferredHeight: grid.cellWidth / 0.95
            iconName: "compare_arrows"
            title: L10n.t ? L10n.t.modKelimeEslestirme : "Kelime Eşleştirme"
            subtitle: L10n.t ? L10n.t.kelimeEslestirmeDesc : "Almanca-Türkçe eşleştir"
            accent: "#3F51B5"
            tapAction: function() { ctl.ac("/kelime_eslestirme_oyunu") }
        }
        OyunKarti {
            objectName: "oyunKartiYazma"
            Layout.preferredWidth: grid.cellWidth
            Layout.preferredHeight: grid.cellWidth / 0.95
            iconName: "edit"
            title: L10n.t ? L10n.t.modKelimeYazma : "Kelime Yazma"
            subtitle: L10n.t ? L10n.t.kelimeYazmaSubtitle : "Dinle ve kelimeyi yaz"
            accent: "#009688"
            tapAction: function() { ctl.ac("/kelime_yazma_oyunu") }
            ComingSoonBadge { visible: !ctl.rotaVar("/kelime_yazma_oyunu"); accent: "#009688" }
        }
    }
}
