import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The home screen: hero, guest banner, today card and the grid of the seven categories.
// Its menu logs out to a guest session and, for administrators, opens the admin tools.
RoutePage {
    id: page
    objectName: "homepage"
    readonly property var theme: App.theme.current
    initialFocus: grid.ilkKart

    HomepageController { id: home }

    // The entrance, 900 ms once, started after the first frame.
    property real enter: 0
    NumberAnimation on enter { id: enterAnim; from: 0; to: 1; duration: 900; running: false }
    readonly property real heroAnim: 1 - Math.pow(1 - Math.min(1, enter / 0.3), 3)

    Component.onCompleted: Qt.callLater(function() {
        enterAnim.start()
        home.baslat()
    })
    // Back on top after a session: the figures and the marks of today are read again.
    StackView.onDeactivated: home.ortuldu()
    StackView.onActivated: home.yenidenGorundu()

    header: ToolBar {
        id: bar
        visible: !home.sozlukYukleniyor
        implicitHeight: 56
        background: Rectangle { color: page.theme.appBar.background }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 4
            Label {
                objectName: "homepageTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: L10n.t ? L10n.t.appTitle : "Quillavar"
                elide: Text.ElideRight
                font.pixelSize: page.theme.appBar.titleStyle.size
                font.weight: page.theme.appBar.titleStyle.weight
                color: page.theme.appBar.foreground
            }
            ToolButton {
                id: moreButton
                objectName: "homepageMore"
                implicitWidth: 48
                implicitHeight: 48
                ToolTip.visible: hovered && !menu.visible
                ToolTip.delay: 500
                ToolTip.text: L10n.t ? L10n.t.moreOptions : "More options"
                Accessible.name: ToolTip.text
                contentItem: IconGlyph { name: "more_vert"; size: 24; color: page.theme.appBar.foreground }
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        radius: 24
                        color: page.theme.appBar.foreground
                        opacity: moreButton.down ? 0.12 : (moreButton.hovered || moreButton.visualFocus) ? 0.08 : 0
                    }
                    FocusRing { control: moreButton; controlRadius: 24; gap: -4; ringColor: page.theme.appBar.foreground }
                }
                onClicked: {
                    // The entries follow the role held at the moment the menu opens; the menu is as
                    // wide as its longest entry, within the window.
                    menu.entries = home.menuGirdileri()
                    let widest = 0
                    for (let i = 0; i < menu.entries.length; ++i) {
                        menuMetrics.text = menu.entries[i].text
                        widest = Math.max(widest, menuMetrics.advanceWidth)
                    }
                    menu.width = Math.min(page.width - 16, Math.max(200, widest + 20 + 12 + 40))
                    menu.open()
                }
                TextMetrics { id: menuMetrics; font: moreButton.font }
                Menu {
                    id: menu
                    objectName: "homepageMenu"
                    property var entries: []
                    y: moreButton.height
                    x: moreButton.mirrored ? 0 : moreButton.width - width
                    Repeater {
                        model: menu.entries
                        MenuItem {
                            id: item
                            required property var modelData
                            objectName: "homepageMenu_" + modelData.value
                            implicitHeight: 48
                            enabled: modelData.enabled
                            text: modelData.text
                            onTriggered: home.menuSec(modelData.value, page.Window.window)
                            contentItem: RowLayout {
                                spacing: 12
                                opacity: item.enabled ? 1 : 0.5
                                IconGlyph { objectName: "homepageMenuIcon"; name: item.modelData.icon; size: 20; color: page.theme.scheme.onSurface }
                                Label {
                                    objectName: "homepageMenuText"
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: item.text
                                    elide: Text.ElideRight
                                    color: page.theme.scheme.onSurface
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // While the dictionary loads, only its progress shows: the title, the percentage and a bar.
    ColumnLayout {
        objectName: "homepageDictLoading"
        visible: home.sozlukYukleniyor
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 420)
        spacing: 0
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.dictLoading : "Dictionary Loading"
            font.bold: true
            font.pixelSize: page.theme.textTheme.titleLarge.size
            color: page.theme.scheme.onSurface
        }
        Label {
            objectName: "homepageDictPercent"
            Layout.fillWidth: true
            Layout.topMargin: 16
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t ? L10n.t.percentValue(Math.round(home.sozlukIlerleme * 100)) : "%" + Math.round(home.sozlukIlerleme * 100)
            font.bold: true
            font.pixelSize: page.theme.textTheme.titleMedium.size
            color: page.theme.accent
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 20
            readonly property bool progressTrack: true
            implicitHeight: 10
            radius: 5
            color: page.theme.scheme.outline
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, home.sozlukIlerleme))
                height: parent.height
                radius: 5
                color: page.theme.scheme.primary
            }
        }
    }

    ColumnLayout {
        id: content
        visible: !home.sozlukYukleniyor
        width: Math.min(page.width - 24, 1200)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 8
        spacing: 8

        HomepageHero {
            Layout.fillWidth: true
            ctrl: home
            anim: page.heroAnim
        }
        MisafirBanner {
            objectName: "homepageGuestBanner"
            Layout.fillWidth: true
            visible: home.misafir
        }
        HomepageBugunKarti {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
        }
        Flickable {
            id: scroll
            objectName: "homepageScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The cards' focus rings stand a few pixels outside them: the grid keeps that room
            // inside the clipped area, so the ring of a card at the edge is whole.
            readonly property real ringRoom: 4
            contentHeight: grid.height + 12 + ringRoom
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            HomepageBentoGrid {
                id: grid
                x: scroll.ringRoom
                y: scroll.ringRoom
                width: scroll.width - 2 * scroll.ringRoom
                kategoriler: home.kategoriler
                enter: page.enter
                // A card whose page opens flies into the page's header: it leaves its place empty meanwhile.
                onKategoriSecildi: function(id, kaynak, kart) {
                    if (home.kategoriTap(id, kaynak))
                        kart.kalkti = true
                }
            }
        }
    }
}
