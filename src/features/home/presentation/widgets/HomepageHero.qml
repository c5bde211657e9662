import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The top of the home screen: avatar, name, level and the learner's three figures.
Item {
    id: hero
    objectName: "homepageHero"
    required property HomepageController ctrl
    /** Entrance 0..1 (already eased). */
    property real anim: 1
    readonly property var theme: App.theme.current
    readonly property color gradientFrom: theme.scheme.primary
    // One depth in both themes: the deeper end still carries dark writing.
    readonly property color gradientTo: Qt.darker(theme.scheme.primary, 1.35)
    /** The writing on the brand gradient: whichever of white and near-black reads on all of it. */
    readonly property color ink: App.theme.readableOnGradient(gradientFrom, gradientTo)

    implicitHeight: content.implicitHeight + 36
    opacity: anim
    transform: Translate { y: (1 - hero.anim) * hero.height * 0.15 }

    HomeGradientBox {
        anchors.fill: parent
        radius: 24
        from: hero.gradientFrom
        to: hero.gradientTo
    }

    component Pill: Rectangle {
        property alias text: pillLabel.text
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.2)
        implicitWidth: pillLabel.implicitWidth + 16
        implicitHeight: pillLabel.implicitHeight + 6
        Label {
            id: pillLabel
            anchors.centerIn: parent
            color: hero.ink
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
    component StatChip: Row {
        property string icon
        property string value
        spacing: 4
        IconGlyph { name: parent.icon; size: 16; color: hero.ink; anchors.verticalCenter: parent.verticalCenter }
        Label {
            text: parent.value
            color: hero.ink
            font.pixelSize: 14
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        spacing: 14

        Rectangle {
            id: avatar
            objectName: "heroAvatar"
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            radius: 28
            color: Qt.rgba(1, 1, 1, 0.25)
            Label {
                objectName: "heroInitial"
                anchors.centerIn: parent
                visible: !picture.ready
                text: hero.ctrl.heroBasHarf
                color: hero.ink
                font.pixelSize: 24
                font.weight: Font.Bold
            }
            YuvarlakResim {
                id: picture
                objectName: "heroPicture"
                anchors.fill: parent
                source: hero.ctrl.avatarUrl
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "heroName"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: hero.ctrl.heroAd
                elide: Text.ElideRight
                maximumLineCount: 1
                color: hero.ink
                font.pixelSize: 22
                font.weight: Font.Bold
            }
            Flow {
                Layout.fillWidth: true
                spacing: 10
                Pill {
                    objectName: "heroLevel"
                    visible: hero.ctrl.seviye !== ""
                    text: hero.ctrl.seviye
                }
                Pill {
                    objectName: "heroGuestPill"
                    visible: hero.ctrl.misafir
                    text: L10n.t ? L10n.t.heroGuest : "Guest"
                }
                StatChip {
                    objectName: "heroStreak"
                    visible: !hero.ctrl.misafir
                    icon: "local_fire_department"
                    value: hero.ctrl.figurlerBekliyor ? "–" : String(hero.ctrl.streak)
                }
                StatChip {
                    objectName: "heroToday"
                    visible: !hero.ctrl.misafir
                    icon: "bar_chart"
                    value: hero.ctrl.figurlerBekliyor ? "–" : String(hero.ctrl.bugunSoru)
                }
                StatChip {
                    objectName: "heroWords"
                    visible: !hero.ctrl.misafir
                    icon: "menu_book"
                    value: hero.ctrl.figurlerBekliyor ? "–" : String(hero.ctrl.ogrenilenKelime)
                }
            }
        }
    }
}
