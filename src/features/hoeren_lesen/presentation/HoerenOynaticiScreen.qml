import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The listening player of the open content: the listen tab (seek row, time, speed, subtitle mode,
// play/pause, synchronised subtitles), the text tab, the translation tab and the quiz entry. The
// audio, the position writes and the cue under the playhead are the controller's.
RoutePage {
    id: page
    objectName: "hoerenOynaticiScreen"
    readonly property var theme: App.theme.current
    readonly property bool kompakt: width < 380

    HoerenOynaticiController { id: ctl }
    Component.onCompleted: ctl.baslat()

    header: DersAppBar {
        title: ctl.durum === "icerik" ? ctl.baslik : ""
        DersAksiyonu {
            objectName: "hoerenAyarlarAc"
            visible: ctl.durum === "icerik"
            iconName: "settings"
            tip: L10n.t ? L10n.t.hoerenAyarlar : "Ayarlar"
            onClicked: ctl.ayarlarAc()
        }
        Rectangle {
            objectName: "hoerenCefr"
            visible: ctl.durum === "icerik" && ctl.cefr !== ""
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: cefrEtiketi.implicitWidth + 16
            implicitHeight: cefrEtiketi.implicitHeight + 6
            radius: 10
            color: page.theme.scheme.primaryContainer
            Label {
                id: cefrEtiketi
                anchors.centerIn: parent
                text: ctl.cefr
                font.pixelSize: 12
                font.weight: Font.Bold
                color: page.theme.scheme.onPrimaryContainer
            }
        }
    }

    LoadingSpinner { anchors.centerIn: parent; visible: ctl.durum === "yukleniyor" }
    Label {
        objectName: "hoerenOynaticiBos"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: ctl.durum === "bos"
        text: ctl.bosMetni
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: page.theme.scheme.onSurfaceVariant
    }

    ColumnLayout {
        anchors.fill: parent
        visible: ctl.durum === "icerik"
        spacing: 0

        // The listen tab.
        Item {
            objectName: "hoerenDinleSekmesi"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: ctl.sekme === 0

            Label {
                objectName: "hoerenDinleMesaji"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                visible: !ctl.oynaticiVar
                text: ctl.dinleMesaji
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: page.theme.scheme.onSurfaceVariant
            }

            // Media controls and the German subtitles keep their left-to-right order in every language.
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 8
                visible: ctl.oynaticiVar
                spacing: 4
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    DersAksiyonu {
                        objectName: "hoerenGeriSar"
                        iconName: "replay_10"
                        iconColor: page.theme.scheme.onSurface
                        tip: L10n.t ? L10n.t.hoerenOnSar : "10 sn geri"
                        onClicked: ctl.geriSar()
                    }
                    DbSlider {
                        objectName: "hoerenKonumSlider"
                        Layout.fillWidth: true
                        from: 0
                        to: ctl.sliderMax
                        value: ctl.sliderDeger
                        enabled: ctl.sure > 0
                        displayValue: ctl.konumEtiketi
                        onMoved: ctl.seek(value)
                    }
                    DersAksiyonu {
                        objectName: "hoerenIleriSar"
                        iconName: "forward_10"
                        iconColor: page.theme.scheme.onSurface
                        tip: L10n.t ? L10n.t.hoerenIleriSar : "10 sn ileri"
                        onClicked: ctl.ileriSar()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Label {
                        objectName: "hoerenKonumEtiketi"
                        text: ctl.konumEtiketi
                        LayoutMirroring.enabled: false
                        color: page.theme.scheme.onSurfaceVariant
                    }
                    Item { Layout.fillWidth: true }
                    AbstractButton {
                        id: hizCipi
                        objectName: "hoerenHizCipi"
                        implicitHeight: 32
                        implicitWidth: hizSatiri.implicitWidth + 20
                        onClicked: ctl.hizDongusu()
                        Accessible.name: ctl.hizEtiketi
                        background: Rectangle {
                            radius: 8
                            color: "transparent"
                            border.width: 1
                            border.color: page.theme.scheme.outline
                        }
                        contentItem: RowLayout {
                            id: hizSatiri
                            spacing: 4
                            IconGlyph { Layout.leftMargin: 8; name: "speed"; size: 18; color: page.theme.scheme.onSurface }
                            Label {
                                Layout.rightMargin: 8
                                text: ctl.hizEtiketi
                                LayoutMirroring.enabled: false
                                color: page.theme.scheme.onSurface
                            }
                        }
                    }
                    DersAksiyonu {
                        objectName: "hoerenAltyaziModu"
                        iconName: ctl.altyaziListeModu ? "list" : "subtitles"
                        iconColor: page.theme.scheme.onSurface
                        tip: ctl.altyaziListeModu ? (L10n.t ? L10n.t.hoerenAyarAltyaziListe : "Liste görünümü")
                                                  : (L10n.t ? L10n.t.hoerenAyarAltyaziListeDesc : "Tek cümle")
                        onClicked: ctl.altyaziModuDegistir()
                    }
                    RoundButton {
                        id: oynatButonu
                        objectName: "hoerenOynat"
                        readonly property string ikon: ctl.caliyor ? "pause" : "play_arrow"
                        implicitWidth: 56
                        implicitHeight: 56
                        ToolTip.visible: hovered
                        ToolTip.delay: 500
                        ToolTip.text: ctl.caliyor ? (L10n.t ? L10n.t.hoerenDuraklat : "Duraklat")
                                                  : (L10n.t ? L10n.t.hoerenOynat : "Oynat")
                        Accessible.name: ToolTip.text
                        onClicked: ctl.oynatDuraklat()
                        background: Rectangle { radius: 28; color: page.theme.scheme.primary }
                        contentItem: IconGlyph { name: oynatButonu.ikon; size: 32; color: page.theme.scheme.onPrimary }
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        objectName: "hoerenSureEtiketi"
                        text: ctl.sureEtiketi
                        LayoutMirroring.enabled: false
                        color: page.theme.scheme.onSurfaceVariant
                    }
                }

                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: page.theme.scheme.outlineVariant }

                HoerenAltyaziGorunumu {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: ctl.cueler.length > 0
                    ctl: ctl
                }
                Label {
                    objectName: "hoerenAltyaziYok"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: ctl.cueler.length === 0
                    text: L10n.t ? L10n.t.hoerenAltyaziYok : "Altyazı yok"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: page.theme.scheme.onSurfaceVariant
                }
            }
        }

        // The text tab.
        Flickable {
            objectName: "hoerenMetinSekmesi"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: ctl.sekme === 1
            contentWidth: width
            contentHeight: metinSutunu.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}
            Column {
                id: metinSutunu
                width: Math.min(parent.width - 32, 760)
                x: (parent.width - width) / 2
                y: 16
                spacing: 16
                Text {
                    width: parent.width
                    text: ctl.baslik
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    LayoutMirroring.enabled: false
                    font.pixelSize: page.theme.textTheme.headlineSmall.size
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSurface
                }
                AnalizliMetinGorunumu {
                    width: parent.width
                    paragraflar: ctl.sekme === 1 ? ctl.paragraflar : []
                    onKelimeTiklandi: (kelime, pos) => ctl.kelimeAc(kelime, pos)
                }
            }
        }

        // The translation tab.
        Item {
            objectName: "hoerenCeviriSekmesi"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: ctl.sekme === 2

            LoadingSpinner { anchors.centerIn: parent; visible: ctl.ceviriYukleniyor }
            Label {
                objectName: "hoerenCeviriYok"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                visible: !ctl.ceviriYukleniyor && ctl.ceviriParagraflari.length === 0
                text: L10n.t ? L10n.t.hoerenCeviriYok : "Bu metnin çevirisi henüz yok"
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: page.theme.scheme.onSurfaceVariant
            }
            Flickable {
                anchors.fill: parent
                visible: !ctl.ceviriYukleniyor && ctl.ceviriParagraflari.length > 0
                contentWidth: width
                contentHeight: ceviriSutunu.implicitHeight + 32
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column {
                    id: ceviriSutunu
                    width: Math.min(parent.width - 32, 760)
                    x: (parent.width - width) / 2
                    y: 16
                    spacing: 14
                    Repeater {
                        model: ctl.ceviriParagraflari
                        delegate: TextEdit {
                            required property string modelData
                            objectName: "hoerenCeviriParagrafi"
                            width: ceviriSutunu.width
                            text: modelData
                            readOnly: true
                            selectByMouse: true
                            wrapMode: Text.Wrap
                            font.pixelSize: page.theme.textTheme.bodyMedium.size
                            color: page.theme.scheme.onSurface
                        }
                    }
                }
            }
        }

        // The bottom bar: the three tabs and the quiz.
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: page.theme.scheme.outlineVariant }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 8
            SegmentedChoice {
                objectName: "hoerenSekmeler"
                Layout.fillWidth: true
                showCheck: false
                currentValue: ctl.sekme
                model: [
                    { value: 0, icon: "headphones", label: page.kompakt ? "" : (L10n.t ? L10n.t.hoerenSekmeDinle : "Dinle") },
                    { value: 1, icon: "notes", label: page.kompakt ? "" : (L10n.t ? L10n.t.hoerenSekmeMetin : "Metin") },
                    { value: 2, icon: "translate", label: page.kompakt ? "" : (L10n.t ? L10n.t.hoerenSekmeCeviri : "Çeviri") }
                ]
                onActivated: (value) => ctl.sekme = value
            }
            FilledIconButton {
                objectName: "hoerenQuizBasla"
                visible: !page.kompakt
                Layout.maximumWidth: 200
                iconName: "quiz"
                text: ctl.quizMetni
                enabled: ctl.soruSayisi > 0
                onClicked: ctl.quizAc()
            }
            RoundButton {
                id: kompaktQuiz
                objectName: "hoerenQuizBaslaKompakt"
                visible: page.kompakt
                enabled: ctl.soruSayisi > 0
                implicitWidth: 44
                implicitHeight: 44
                ToolTip.visible: hovered
                ToolTip.text: ctl.quizMetni
                Accessible.name: ctl.quizMetni
                onClicked: ctl.quizAc()
                background: Rectangle {
                    radius: 22
                    color: kompaktQuiz.enabled ? page.theme.scheme.primary : page.theme.scheme.surfaceContainerHighest
                }
                contentItem: IconGlyph {
                    name: "quiz"
                    size: 22
                    color: kompaktQuiz.enabled ? page.theme.scheme.onPrimary : page.theme.scheme.onSurfaceVariant
                }
            }
        }
    }
}
