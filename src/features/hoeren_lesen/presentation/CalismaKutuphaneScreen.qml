import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The library of listening or reading ("tur"): categories with their progress, the last content,
// the guest banner, the daily-tour bar and the learning-path band. Everything is the controller's.
RoutePage {
    id: page
    objectName: "calismaKutuphaneScreen"
    property string tur: "lesen"
    readonly property var theme: App.theme.current

    CalismaKutuphaneController { id: ctl; tur: page.tur }

    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }
    Component.onDestruction: ctl.ayrilirken()

    header: DersAppBar {
        title: ctl.baslik
        DersAksiyonu {
            objectName: "kutuphaneIstatistik"
            visible: ctl.istatistikGorunur
            iconName: "bar_chart"
            tip: ctl.istatistikIpucu
            onClicked: ctl.istatistikAc()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MisafirBanner {
            objectName: "kutuphaneMisafirBanner"
            visible: ctl.misafir
            Layout.fillWidth: true
        }
        GcTurGostergesi {
            objectName: "kutuphaneGcGostergesi"
            visible: ctl.bantlar.gcAktif
            Layout.fillWidth: true
            cozulen: ctl.bantlar.gcCozulen
            hedef: ctl.bantlar.gcHedef
        }
        Rectangle {
            objectName: "kutuphaneLpfBandi"
            visible: ctl.bantlar.lpfAktif
            Layout.fillWidth: true
            Layout.margins: 12
            implicitHeight: bantSatiri.implicitHeight + 20
            radius: 12
            color: ctl.bantlar.lpfGuclendirme ? page.theme.scheme.tertiaryContainer : page.theme.scheme.secondaryContainer
            RowLayout {
                id: bantSatiri
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10
                IconGlyph {
                    name: ctl.bantlar.bantIkonu
                    size: 22
                    color: ctl.bantlar.lpfGuclendirme ? page.theme.scheme.onTertiaryContainer : page.theme.scheme.onSecondaryContainer
                }
                Label {
                    objectName: "kutuphaneBantMetni"
                    Layout.fillWidth: true
                    text: ctl.bantlar.bantMetni
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    color: ctl.bantlar.lpfGuclendirme ? page.theme.scheme.onTertiaryContainer : page.theme.scheme.onSecondaryContainer
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            YuklemeGorunumu {
                anchors.fill: parent
                yukleme: ctl.yukleme
                onTekrarDene: ctl.tekrarDene()
            }
            Label {
                objectName: "kutuphaneBos"
                anchors.centerIn: parent
                visible: ctl.yukleme.durum === "bos"
                text: ctl.bosMetni
                color: page.theme.scheme.onSurfaceVariant
            }

            Flickable {
                anchors.fill: parent
                visible: ctl.yukleme.durum === "liste"
                contentWidth: width
                contentHeight: govde.implicitHeight + 32
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: govde
                    width: Math.max(0, Math.min(parent.width - 32, 980))
                    x: (parent.width - width) / 2
                    y: 16
                    spacing: 16

                    ElevatedCard {
                        objectName: "kutuphaneDevamKarti"
                        visible: ctl.sonVar
                        Layout.fillWidth: true
                        implicitHeight: devamSatiri.implicitHeight + 24
                        surfaceColor: page.theme.scheme.primaryContainer
                        // The whole card opens the last content, as every card of the library opens
                        // what it shows; the play button stays the keyboard's way to it.
                        MouseArea {
                            objectName: "kutuphaneDevamAlani"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: ctl.sonuAc()
                        }
                        RowLayout {
                            id: devamSatiri
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 12
                            IconGlyph { name: ctl.devamIkonu; size: 28; color: page.theme.scheme.onPrimaryContainer }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    Layout.fillWidth: true
                                    text: ctl.devamBaslik
                                    font.weight: Font.Bold
                                    horizontalAlignment: Text.AlignLeft
                                    color: page.theme.scheme.onPrimaryContainer
                                }
                                Label {
                                    objectName: "kutuphaneSonBaslik"
                                    Layout.fillWidth: true
                                    text: ctl.sonBaslik
                                    elide: Text.ElideRight
                                    horizontalAlignment: Text.AlignLeft
                                    color: page.theme.scheme.onPrimaryContainer
                                }
                            }
                            FilledIconButton {
                                objectName: "kutuphaneDevamOynat"
                                iconName: "play_arrow"
                                onClicked: ctl.sonuAc()
                            }
                        }
                    }

                    // The tiles take their size from the column's own width, never from the grid
                    // that places them: a grid built while its model is already there (a second
                    // visit, a path step, the daily tour) lays them out as on the first visit.
                    Grid {
                        id: izgara
                        readonly property int sutun: Math.max(2, Math.ceil(govde.width / 240))
                        readonly property real hucre: Math.max(0, (govde.width - (sutun - 1) * spacing) / sutun)
                        // Fewer kinds than columns (four at 1100 px) leave columns empty: the tiles
                        // in use stand in the middle, whichever side the layout starts on.
                        readonly property int dolu: Math.max(1, Math.min(sutun, ctl.kategoriler.length))
                        objectName: "kategoriIzgarasi"
                        Layout.preferredWidth: dolu * hucre + (dolu - 1) * spacing
                        Layout.alignment: Qt.AlignHCenter
                        columns: sutun
                        spacing: 12
                        Repeater {
                            model: ctl.kategoriler
                            delegate: ElevatedCard {
                                id: kart
                                required property var modelData
                                required property int index
                                objectName: "kategoriKarti_" + index
                                width: izgara.hucre
                                height: izgara.hucre / 1.15
                                ColumnLayout {
                                    anchors.fill: parent
                                    anchors.margins: 12
                                    spacing: 6
                                    IconGlyph { name: kart.modelData.ikon; size: 32; color: page.theme.accent }
                                    Label {
                                        Layout.fillWidth: true
                                        text: kart.modelData.baslik
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        font.weight: Font.Bold
                                        horizontalAlignment: Text.AlignLeft
                                        color: page.theme.scheme.onSurface
                                    }
                                    Item { Layout.fillHeight: true }
                                    Label {
                                        Layout.fillWidth: true
                                        text: kart.modelData.sayiMetni
                                        horizontalAlignment: Text.AlignLeft
                                        color: page.theme.scheme.onSurfaceVariant
                                    }
                                    Rectangle {
                                        objectName: "kategoriIlerleme"
                                        readonly property bool progressTrack: true
                                        readonly property real value: kart.modelData.oran
                                        Layout.fillWidth: true
                                        implicitHeight: 4
                                        radius: 2
                                        color: page.theme.scheme.outline
                                        Rectangle {
                                            anchors.left: parent.left
                                            width: parent.width * parent.value
                                            height: parent.height
                                            radius: 2
                                            color: page.theme.scheme.primary
                                        }
                                    }
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: ctl.kategoriAc(kart.modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
