import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The word-list chooser: search, category chips, and one card per list with the learner's
// progress in both exercises; a card opens the choice of exercise.
RoutePage {
    id: page
    objectName: "listeSecimScreen"
    readonly property var theme: ThemeScope.theme

    ListeSecimController { id: ctl }
    Component.onCompleted: ctl.acilis()

    header: ExerciseAppBar { title: L10n.t ? L10n.t.cardWordLists : "Kelime Listeleri" }

    // A small progress ring with its per cent in the middle and its name as a tooltip.
    component MiniHalka: Item {
        id: halka
        property real value: 0
        property int yuzde: 0
        property color renk
        property string etiket
        implicitWidth: 44
        implicitHeight: 44
        readonly property string yuzdeMetni: L10n.t ? L10n.t.percentValue(yuzde) : "%" + yuzde
        Accessible.name: etiket + " " + yuzdeMetni
        ProgressRing {
            anchors.fill: parent
            value: halka.value
            strokeWidth: 5
            trackColor: page.theme.scheme.outline
            arcColor: halka.renk
        }
        Label {
            anchors.centerIn: parent
            objectName: "listeHalkaYuzde"
            text: halka.yuzdeMetni
            font.bold: true
            font.pixelSize: 10
            color: page.theme.scheme.onSurface
        }
        HoverHandler { id: hover }
        TapHandler { id: uzun; onLongPressed: {} }
        ToolTip.visible: hover.hovered || uzun.pressed
        ToolTip.text: etiket
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 10

        // No user at all: the invitation to log in.
        Pane {
            objectName: "listeGirisDaveti"
            visible: ctl.girisDaveti
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(page.width - 32, 720)
            padding: 14
            background: Rectangle { radius: 14; color: page.theme.scheme.primaryContainer }
            RowLayout {
                anchors.fill: parent
                spacing: 12
                IconGlyph { name: "login"; size: 24; color: page.theme.scheme.onPrimaryContainer }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.listeDavet : ""
                    color: page.theme.scheme.onPrimaryContainer
                }
                Button {
                    objectName: "listeGirisButonu"
                    flat: true
                    text: L10n.t ? L10n.t.loginButton : "Giriş"
                    onClicked: ctl.girisYap()
                }
            }
        }

        TextField {
            id: arama
            objectName: "listeArama"
            visible: ctl.listeVar
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(page.width - 32, 720)
            leftPadding: LayoutMirroring.enabled ? 12 : 40
            rightPadding: LayoutMirroring.enabled ? 40 : 12
            placeholderText: L10n.t ? L10n.t.listeAramaHint : ""
            text: ctl.aramaMetni
            onTextEdited: ctl.aramaMetni = text
            IconGlyph {
                anchors.verticalCenter: parent.verticalCenter
                x: arama.LayoutMirroring.enabled ? parent.width - width - 12 : 12
                name: "search"
                size: 20
                color: page.theme.scheme.onSurfaceVariant
            }
        }

        ListView {
            objectName: "listeKategoriSeridi"
            visible: ctl.kategoriler.length > 0
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(page.width - 32, 720)
            Layout.preferredHeight: 40
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: [{ anahtar: "", baslik: L10n.t ? L10n.t.allDifficulty : "Tümü", secili: ctl.tumuSecili }].concat(ctl.kategoriler)
            delegate: Button {
                id: cip
                required property var modelData
                required property int index
                objectName: "listeKategori_" + (modelData.anahtar === "" ? "tumu" : modelData.anahtar)
                height: 36
                checkable: false
                text: modelData.baslik
                onClicked: ctl.kategoriSec(modelData.anahtar)
                contentItem: Label {
                    text: cip.text
                    color: cip.modelData.secili ? App.theme.readableTone(page.theme.scheme.onPrimaryContainer, page.theme.scheme.primaryContainer)
                                                : page.theme.scheme.onSurface
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 18
                    color: cip.modelData.secili ? page.theme.scheme.primaryContainer : page.theme.scheme.surfaceContainerHigh
                    border.width: 1
                    border.color: cip.modelData.secili ? page.theme.scheme.primary : page.theme.scheme.outlineVariant
                    FocusRing { control: cip; controlRadius: 18 }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoadingSpinner {
                objectName: "listeYukleniyor"
                anchors.centerIn: parent
                visible: ctl.govde === "loading"
                size: 32
            }
            ColumnLayout {
                objectName: "listeBos"
                anchors.centerIn: parent
                visible: ctl.govde === "bos" || ctl.govde === "filtreBos"
                spacing: 8
                IconGlyph {
                    Layout.alignment: Qt.AlignHCenter
                    visible: ctl.govde === "bos"
                    name: "inbox"
                    size: 64
                    color: page.theme.scheme.onSurfaceVariant
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: L10n.t ? L10n.t.noListsYet : ""
                    color: page.theme.scheme.onSurfaceVariant
                }
            }
            ListView {
                id: liste
                objectName: "listeKartlari"
                anchors.fill: parent
                visible: ctl.govde === "liste"
                model: ctl.govde === "liste" ? ctl.kartlar : []
                spacing: 10
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                onDragEnded: if (contentY < originY - 64) ctl.yenile()
                footer: Item { height: 16 }
                delegate: AbstractButton {
                    id: kart
                    required property var modelData
                    required property int index
                    objectName: "listeKarti_" + index
                    width: Math.min(liste.width - 32, 720)
                    x: (liste.width - width) / 2
                    implicitHeight: icerik.implicitHeight + 28
                    leftPadding: 14
                    rightPadding: 10
                    Accessible.name: modelData.ad
                    onClicked: ctl.listeSec(index)
                    background: Rectangle {
                        radius: 16
                        color: kart.down ? page.theme.scheme.surfaceContainerHigh : page.theme.scheme.surfaceContainerLow
                        border.width: 1
                        border.color: page.theme.scheme.outlineVariant
                        FocusRing { control: kart; controlRadius: 16 }
                    }
                    contentItem: RowLayout {
                        id: icerik
                        spacing: 12
                        MiniHalka {
                            objectName: "listeHalkaCumle"
                            visible: ctl.halkalar
                            value: kart.modelData.cumle
                            yuzde: kart.modelData.cumleYuzde
                            renk: page.theme.scheme.primary
                            etiket: L10n.t ? L10n.t.listPracticeSentenceTitle : ""
                        }
                        MiniHalka {
                            objectName: "listeHalkaAnlam"
                            visible: ctl.halkalar
                            value: kart.modelData.anlam
                            yuzde: kart.modelData.anlamYuzde
                            renk: page.theme.scheme.tertiary
                            etiket: L10n.t ? L10n.t.listPracticeMeaningTitle : ""
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            Label {
                                objectName: "listeKartAdi"
                                Layout.fillWidth: true
                                text: kart.modelData.ad
                                font.bold: true
                                font.pixelSize: 16
                                wrapMode: Text.Wrap
                                color: page.theme.scheme.onSurface
                            }
                            Label {
                                objectName: "listeKartAlt"
                                Layout.fillWidth: true
                                text: (L10n.t ? L10n.t.hoerenKelimeSayisi(kart.modelData.kelimeSayisi) : kart.modelData.kelimeSayisi)
                                      + (kart.modelData.kategori !== "" ? " · " + kart.modelData.kategori : "")
                                font.pixelSize: 13
                                color: page.theme.scheme.onSurfaceVariant
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: kart.modelData.aciklama !== ""
                                text: kart.modelData.aciklama
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                color: page.theme.scheme.onSurfaceVariant
                            }
                        }
                        IconGlyph { name: "chevron_right"; flipInRtl: true; size: 22; color: page.theme.scheme.onSurfaceVariant }
                    }
                }
            }
        }
    }
}
