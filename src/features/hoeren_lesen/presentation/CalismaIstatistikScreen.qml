import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The listening or reading statistics ("tur" in the page's arguments): summary card, level and
// category progress, and the seven-day chart. Everything is the controller's.
RoutePage {
    id: page
    objectName: "calismaIstatistikScreen"
    readonly property var theme: App.theme.current
    readonly property var args: page.routeEntry && page.routeEntry.arguments ? page.routeEntry.arguments : ({})

    CalismaIstatistikController { id: ctl; tur: page.args.tur || "hoeren" }

    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis()
    }

    header: DersAppBar { title: ctl.baslik }

    component IlerlemeCubugu: Rectangle {
        readonly property bool progressTrack: true
        property real value: 0
        implicitHeight: 4
        radius: 2
        color: page.theme.scheme.outline
        Rectangle {
            anchors.left: parent.left
            width: parent.width * Math.max(0, Math.min(1, parent.value))
            height: parent.height
            radius: 2
            color: page.theme.scheme.primary
        }
    }

    component BolumBasligi: Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 17
        font.weight: Font.Bold
        color: page.theme.scheme.onSurface
    }

    component IlerlemeSatiri: ColumnLayout {
        id: satir
        required property var modelData
        Layout.fillWidth: true
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "istatistikSatirEtiketi"
                Layout.fillWidth: true
                text: satir.modelData.etiket
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                color: page.theme.scheme.onSurface
            }
            Label {
                objectName: "istatistikSatirSayisi"
                text: satir.modelData.sayi
                font.pixelSize: 12
                color: page.theme.scheme.onSurfaceVariant
            }
        }
        IlerlemeCubugu {
            Layout.fillWidth: true
            value: satir.modelData.oran
        }
    }

    Item {
        anchors.fill: parent

        YuklemeGorunumu {
            anchors.fill: parent
            yukleme: ctl.yukleme
            onTekrarDene: ctl.tekrarDene()
        }

        Flickable {
            objectName: "istatistikListe"
            anchors.fill: parent
            visible: ctl.yukleme.durum === "liste"
            contentWidth: width
            contentHeight: govde.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: govde
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                y: 16
                spacing: 10

                ElevatedCard {
                    objectName: "istatistikOzetKarti"
                    Layout.fillWidth: true
                    implicitHeight: ozet.implicitHeight + 32
                    ColumnLayout {
                        id: ozet
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 8
                        Label {
                            Layout.fillWidth: true
                            text: ctl.ozetBasligi
                            horizontalAlignment: Text.AlignLeft
                            color: page.theme.scheme.onSurfaceVariant
                        }
                        Label {
                            objectName: "istatistikOzetMetni"
                            Layout.fillWidth: true
                            text: ctl.ozetMetni
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: 28
                            font.weight: Font.Bold
                            color: page.theme.scheme.onSurface
                        }
                        IlerlemeCubugu {
                            objectName: "istatistikOzetCubugu"
                            Layout.fillWidth: true
                            implicitHeight: 6
                            value: ctl.ozetOrani
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            Repeater {
                                model: ctl.figurler
                                delegate: ColumnLayout {
                                    id: figur
                                    required property var modelData
                                    required property int index
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    spacing: 2
                                    Label {
                                        objectName: "istatistikFigur_" + figur.index
                                        Layout.fillWidth: true
                                        text: figur.modelData.deger
                                        horizontalAlignment: Text.AlignHCenter
                                        font.pixelSize: 18
                                        font.weight: Font.Bold
                                        color: page.theme.scheme.onSurface
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: figur.modelData.etiket
                                        wrapMode: Text.Wrap
                                        horizontalAlignment: Text.AlignHCenter
                                        font.pixelSize: 12
                                        color: page.theme.scheme.onSurfaceVariant
                                    }
                                }
                            }
                        }
                    }
                }

                Repeater {
                    model: ctl.ilerlemeBolumleri
                    delegate: ColumnLayout {
                        id: bolum
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: govde.spacing
                        BolumBasligi { text: bolum.modelData.baslik }
                        Repeater {
                            model: bolum.modelData.satirlar
                            delegate: IlerlemeSatiri {}
                        }
                    }
                }

                BolumBasligi { text: ctl.grafikBasligi }
                // The seven-day chart: per day the titles (primary) and the quizzes (tertiary).
                RowLayout {
                    objectName: "istatistikGrafik"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 110
                    spacing: 0
                    Repeater {
                        model: ctl.sutunlar
                        delegate: ColumnLayout {
                            id: sutun
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            spacing: 4
                            Item {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Row {
                                    anchors.bottom: parent.bottom
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 3
                                    Rectangle {
                                        objectName: "grafikCubuk"
                                        anchors.bottom: parent.bottom
                                        width: 10
                                        height: sutun.modelData.sayiYukseklik
                                        radius: 3
                                        color: page.theme.scheme.primary
                                        opacity: sutun.modelData.sayi === 0 ? 0.25 : 1
                                    }
                                    Rectangle {
                                        objectName: "grafikQuizCubuk"
                                        anchors.bottom: parent.bottom
                                        width: 10
                                        height: sutun.modelData.quizYukseklik
                                        radius: 3
                                        color: page.theme.scheme.tertiary
                                        opacity: sutun.modelData.quiz === 0 ? 0.25 : 1
                                    }
                                }
                            }
                            Label {
                                objectName: "grafikGun_" + sutun.index
                                Layout.fillWidth: true
                                text: sutun.modelData.gun
                                horizontalAlignment: Text.AlignHCenter
                                font.pixelSize: 11
                                color: page.theme.scheme.onSurfaceVariant
                            }
                        }
                    }
                }
            }
        }
    }
}
