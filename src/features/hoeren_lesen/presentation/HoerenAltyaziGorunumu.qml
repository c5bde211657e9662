import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The synchronised subtitles under the player's controls: the whole cue list with the active cue
// kept in the middle (at once when the list appears, animated over 200 ms at each later change,
// free scrolling in between), or the active cue alone, large, with "←" and "→". Every tap seeks;
// which cue is active is the controller's.
Item {
    id: gorunum
    objectName: "hoerenAltyazi"
    required property var ctl
    readonly property var theme: App.theme.current

    Loader {
        anchors.fill: parent
        sourceComponent: gorunum.ctl.altyaziListeModu ? cueListesi : tekCue
    }

    Component {
        id: cueListesi
        ListView {
            id: liste
            objectName: "hoerenCueListesi"
            clip: true
            spacing: 4
            bottomMargin: 24
            model: gorunum.ctl.cueler
            boundsBehavior: Flickable.StopAtBounds
            readonly property int aktif: gorunum.ctl.aktifIndex
            property bool hazir: false

            function ortala(animasyonlu) {
                if (aktif < 0 || count === 0)
                    return
                kaydirma.stop()
                const onceki = contentY
                positionViewAtIndex(aktif, ListView.Center)
                const hedef = contentY
                if (!animasyonlu || onceki === hedef)
                    return
                contentY = onceki
                kaydirma.to = hedef
                kaydirma.start()
            }
            onAktifChanged: if (hazir) ortala(true)
            Component.onCompleted: Qt.callLater(() => { liste.ortala(false); liste.hazir = true })

            NumberAnimation { id: kaydirma; target: liste; property: "contentY"; duration: 200; easing.type: Easing.OutCubic }

            delegate: Rectangle {
                id: satir
                required property var modelData
                required property int index
                readonly property bool aktifSatir: index === gorunum.ctl.aktifIndex
                objectName: aktifSatir ? "hoerenAktifCue" : "hoerenCue_" + index
                width: ListView.view.width
                implicitHeight: cueMetni.implicitHeight + 16
                radius: 10
                color: aktifSatir ? Qt.rgba(gorunum.theme.scheme.primaryContainer.r, gorunum.theme.scheme.primaryContainer.g,
                                            gorunum.theme.scheme.primaryContainer.b, 0.55)
                                  : "transparent"
                Text {
                    id: cueMetni
                    anchors.fill: parent
                    anchors.margins: 8
                    text: satir.modelData.text
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    LayoutMirroring.enabled: false
                    lineHeight: 1.35
                    font.pixelSize: gorunum.theme.textTheme.bodyLarge.size
                    font.weight: satir.aktifSatir ? Font.Bold : Font.Normal
                    color: satir.index < gorunum.ctl.aktifIndex
                           ? Qt.rgba(gorunum.theme.scheme.onSurfaceVariant.r, gorunum.theme.scheme.onSurfaceVariant.g,
                                     gorunum.theme.scheme.onSurfaceVariant.b, 0.55)
                           : gorunum.theme.scheme.onSurface
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: gorunum.ctl.cueSec(satir.index)
                }
            }
        }
    }

    Component {
        id: tekCue
        RowLayout {
            objectName: "hoerenTekCue"
            spacing: 8
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            DersAksiyonu {
                objectName: "hoerenCueOnceki"
                Layout.leftMargin: 20
                iconName: "chevron_left"
                iconColor: gorunum.theme.scheme.onSurface
                tip: "←"
                onClicked: gorunum.ctl.cueOnceki()
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                implicitHeight: tekMetin.implicitHeight + 32
                radius: 12
                color: Qt.rgba(gorunum.theme.scheme.primaryContainer.r, gorunum.theme.scheme.primaryContainer.g,
                               gorunum.theme.scheme.primaryContainer.b, 0.35)
                Text {
                    id: tekMetin
                    objectName: "hoerenTekCueMetni"
                    anchors.fill: parent
                    anchors.margins: 16
                    text: gorunum.ctl.tekCueMetni
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    lineHeight: 1.4
                    font.pixelSize: gorunum.theme.textTheme.titleLarge.size
                    color: gorunum.theme.scheme.onSurface
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: gorunum.ctl.cueBasi()
                }
            }
            DersAksiyonu {
                objectName: "hoerenCueSonraki"
                Layout.rightMargin: 20
                iconName: "chevron_right"
                iconColor: gorunum.theme.scheme.onSurface
                tip: "→"
                onClicked: gorunum.ctl.cueSonraki()
            }
        }
    }
}
