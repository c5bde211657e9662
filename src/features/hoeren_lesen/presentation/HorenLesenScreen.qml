import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The listen-or-read task of a learning-path step: the content (audio and transcript, or text),
// one card per question and the result. Everything is the controller's.
RoutePage {
    id: page
    objectName: "horenLesenScreen"
    readonly property var theme: App.theme.current
    property bool transkriptAcik: false

    HorenLesenController { id: ctl }

    Timer {
        interval: 0
        running: true
        onTriggered: ctl.acilis(page.routeEntry ? page.routeEntry.arguments : undefined)
    }

    header: DersAppBar { title: ctl.baslik }

    Item {
        anchors.fill: parent

        LoadingSpinner {
            anchors.centerIn: parent
            visible: ctl.durum === "yukleniyor"
        }
        Label {
            objectName: "horenLesenDurum"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: ctl.durum === "argumanEksik" || ctl.durum === "icerikYok"
            text: ctl.durumMetni
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: page.theme.scheme.onSurfaceVariant
        }

        Flickable {
            objectName: "horenLesenListe"
            anchors.fill: parent
            visible: ctl.durum === "gorev"
            contentWidth: width
            contentHeight: govde.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: govde
                width: Math.min(parent.width - 32, 760)
                x: (parent.width - width) / 2
                y: 16
                spacing: 12

                Label {
                    objectName: "horenLesenBaslik"
                    Layout.fillWidth: true
                    text: ctl.icerikBasligi
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSurface
                }

                // Listening: the play control and the transcript behind its header.
                Button {
                    objectName: "horenLesenOynat"
                    visible: ctl.dinleme && ctl.sesVar
                    text: ctl.oynatMetni
                    onClicked: ctl.oynatDurdur()
                    contentItem: RowLayout {
                        spacing: 8
                        IconGlyph {
                            name: ctl.caliyor ? "stop" : "play_arrow"
                            size: 22
                            color: page.theme.scheme.onPrimary
                        }
                        Label { text: ctl.oynatMetni; color: page.theme.scheme.onPrimary; font.weight: Font.Bold }
                    }
                    leftPadding: 16
                    rightPadding: 20
                    background: Rectangle { implicitHeight: 44; radius: 22; color: page.theme.scheme.primary }
                }
                ColumnLayout {
                    visible: ctl.dinleme
                    Layout.fillWidth: true
                    spacing: 6
                    ItemDelegate {
                        objectName: "horenLesenTranskriptAc"
                        Layout.fillWidth: true
                        onClicked: page.transkriptAcik = !page.transkriptAcik
                        contentItem: RowLayout {
                            spacing: 8
                            Label {
                                Layout.fillWidth: true
                                text: ctl.transkriptBasligi
                                horizontalAlignment: Text.AlignLeft
                                font.weight: Font.Bold
                                color: page.theme.scheme.onSurface
                            }
                            IconGlyph {
                                name: page.transkriptAcik ? "expand_less" : "expand_more"
                                size: 22
                                color: page.theme.scheme.onSurfaceVariant
                            }
                        }
                    }
                    TextEdit {
                        objectName: "horenLesenTranskript"
                        visible: page.transkriptAcik
                        Layout.fillWidth: true
                        text: ctl.transkript
                        readOnly: true
                        selectByMouse: true
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: page.theme.scheme.onSurface
                        selectionColor: page.theme.scheme.primaryContainer
                        font.pixelSize: 16
                    }
                }

                // Reading: the text in a card.
                ElevatedCard {
                    visible: !ctl.dinleme
                    Layout.fillWidth: true
                    implicitHeight: metinAlani.implicitHeight + 32
                    TextEdit {
                        id: metinAlani
                        objectName: "horenLesenMetin"
                        anchors.fill: parent
                        anchors.margins: 16
                        text: ctl.metin
                        readOnly: true
                        selectByMouse: true
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: page.theme.scheme.onSurface
                        selectionColor: page.theme.scheme.primaryContainer
                        font.pixelSize: 16
                    }
                }

                Repeater {
                    model: ctl.sorular
                    delegate: ElevatedCard {
                        id: kart
                        required property var modelData
                        required property int index
                        objectName: "horenLesenSoru_" + index
                        Layout.fillWidth: true
                        implicitHeight: kartGovdesi.implicitHeight + 24
                        ColumnLayout {
                            id: kartGovdesi
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 8
                            Label {
                                Layout.fillWidth: true
                                text: kart.modelData.baslik
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                font.weight: Font.Bold
                                color: page.theme.scheme.onSurface
                            }
                            Repeater {
                                model: kart.modelData.kutucuklar
                                delegate: Rectangle {
                                    id: kutu
                                    required property var modelData
                                    required property int index
                                    objectName: "horenLesenSecenek_" + kart.index + "_" + index
                                    readonly property string durum: modelData.durum
                                    readonly property bool dogruMu: modelData.dogru
                                    Layout.fillWidth: true
                                    implicitHeight: secenekMetni.implicitHeight + 20
                                    radius: 10
                                    border.width: 1
                                    border.color: page.theme.scheme.outlineVariant
                                    color: kutu.durum === "dogru" ? Qt.rgba(0.18, 0.64, 0.3, 0.18)
                                         : kutu.durum === "yanlis" ? Qt.rgba(0.86, 0.2, 0.2, 0.18)
                                         : "transparent"
                                    Label {
                                        id: secenekMetni
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        anchors.margins: 12
                                        text: kutu.modelData.metin
                                        wrapMode: Text.Wrap
                                        horizontalAlignment: Text.AlignLeft
                                        color: page.theme.scheme.onSurface
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        enabled: !kart.modelData.cevapli
                                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                        onClicked: ctl.sec(kart.index, kutu.modelData.deger)
                                    }
                                }
                            }
                        }
                    }
                }

                // Once every question has an answer.
                ColumnLayout {
                    visible: ctl.sonucGorunur
                    Layout.fillWidth: true
                    spacing: 8
                    Label {
                        objectName: "horenLesenSonuc"
                        Layout.alignment: Qt.AlignHCenter
                        text: ctl.sonucMetni
                        font.pixelSize: 22
                        font.weight: Font.Bold
                        color: ctl.sonucTam ? "#2E7D32" : "#EF6C00"
                    }
                    Button {
                        objectName: "horenLesenTekrar"
                        visible: !ctl.sonucTam
                        Layout.alignment: Qt.AlignHCenter
                        onClicked: ctl.tekrarDene()
                        contentItem: RowLayout {
                            spacing: 8
                            IconGlyph { name: "refresh"; size: 20; color: page.theme.scheme.onPrimary }
                            Label { text: ctl.tekrarMetni; color: page.theme.scheme.onPrimary; font.weight: Font.Bold }
                        }
                        leftPadding: 16
                        rightPadding: 20
                        background: Rectangle { implicitHeight: 44; radius: 22; color: page.theme.scheme.primary }
                    }
                }
            }
        }
    }
}
