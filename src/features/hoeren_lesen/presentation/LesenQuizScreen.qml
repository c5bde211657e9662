import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The reading quiz over the open text: one question at a time with its verdict and explanation,
// then the result with the score by kind and the wrong answers. The flow is the controller's.
RoutePage {
    id: page
    objectName: "lesenQuizScreen"
    readonly property var theme: App.theme.current

    LesenQuizController { id: ctl }

    header: DersAppBar { title: ctl.baslik }

    // The question view.
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        visible: !ctl.bitti
        spacing: 12

        ProgressBar { Layout.fillWidth: true; value: ctl.ilerleme }
        Label {
            objectName: "quizTurEtiketi"
            Layout.fillWidth: true
            text: ctl.turEtiketi
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignLeft
            color: page.theme.scheme.primary
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: soruSutunu.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ColumnLayout {
                id: soruSutunu
                width: parent.width
                spacing: 10
                Label {
                    objectName: "quizSoru"
                    Layout.fillWidth: true
                    text: ctl.soruSatiri
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: page.theme.textTheme.bodyLarge.size
                    color: page.theme.scheme.onSurface
                }
                Repeater {
                    model: ctl.kartlar
                    delegate: ElevatedCard {
                        id: kart
                        required property var modelData
                        required property int index
                        objectName: "quizSecenek_" + index
                        readonly property color vurgu: modelData.durum === "dogru" ? page.theme.semantic.success
                                                     : modelData.durum === "yanlis" ? page.theme.scheme.error
                                                     : "transparent"
                        Layout.fillWidth: true
                        implicitHeight: secenekSatiri.implicitHeight + 24
                        borderColor: vurgu
                        borderWidth: modelData.durum !== "" ? 2 : 0
                        Rectangle {
                            anchors.fill: parent
                            radius: 12
                            color: kart.vurgu
                            opacity: kart.modelData.durum !== "" ? 0.12 : 0
                        }
                        RowLayout {
                            id: secenekSatiri
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 10
                            Label {
                                Layout.fillWidth: true
                                text: kart.modelData.metin
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                color: page.theme.scheme.onSurface
                            }
                            IconGlyph {
                                visible: kart.modelData.durum !== ""
                                name: kart.modelData.durum === "dogru" ? "check_circle" : "cancel"
                                color: kart.vurgu
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: !ctl.cevaplandi
                            onClicked: ctl.cevapla(kart.modelData.deger)
                        }
                    }
                }
                Rectangle {
                    objectName: "quizGeriBildirim"
                    visible: ctl.cevaplandi
                    Layout.fillWidth: true
                    radius: 12
                    implicitHeight: geriSutun.implicitHeight + 24
                    readonly property color ton: ctl.sonDogru ? page.theme.semantic.success : page.theme.scheme.error
                    color: Qt.rgba(ton.r, ton.g, ton.b, 0.15)
                    ColumnLayout {
                        id: geriSutun
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 4
                        Label {
                            objectName: "quizHukum"
                            Layout.fillWidth: true
                            text: ctl.geriBildirim
                            font.weight: Font.Bold
                            horizontalAlignment: Text.AlignLeft
                            color: page.theme.scheme.onSurface
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: ctl.aciklama !== ""
                            text: ctl.aciklama
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            color: page.theme.scheme.onSurface
                        }
                    }
                }
            }
        }
        Button {
            objectName: "quizDevam"
            visible: ctl.cevaplandi
            Layout.fillWidth: true
            text: L10n.t ? L10n.t.lesenDevam : "Devam"
            onClicked: ctl.devam()
        }
    }

    // The result view.
    Flickable {
        anchors.fill: parent
        visible: ctl.bitti
        contentWidth: width
        contentHeight: sonucSutunu.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: sonucSutunu
            width: Math.min(parent.width - 32, 640)
            x: (parent.width - width) / 2
            y: 16
            spacing: 12
            IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "emoji_events"; size: 56; color: page.theme.semantic.warning }
            Label {
                objectName: "quizSkor"
                Layout.alignment: Qt.AlignHCenter
                text: ctl.skorMetni
                font.pixelSize: page.theme.textTheme.headlineSmall.size
                font.weight: Font.Bold
                color: page.theme.scheme.onSurface
            }
            Label {
                objectName: "quizTurSkorlari"
                Layout.alignment: Qt.AlignHCenter
                text: ctl.turSkorlari
                color: page.theme.scheme.onSurfaceVariant
            }
            Label {
                visible: ctl.yanlislar.length > 0
                Layout.fillWidth: true
                text: L10n.t ? L10n.t.lesenYanlislarin : "Yanlışların"
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignLeft
                color: page.theme.scheme.onSurface
            }
            Repeater {
                model: ctl.yanlislar
                delegate: ElevatedCard {
                    required property var modelData
                    objectName: "quizYanlis"
                    Layout.fillWidth: true
                    implicitHeight: yanlisSutun.implicitHeight + 20
                    ColumnLayout {
                        id: yanlisSutun
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: modelData.soru
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            color: page.theme.scheme.onSurface
                        }
                        Label {
                            Layout.fillWidth: true
                            text: modelData.cevap
                            horizontalAlignment: Text.AlignLeft
                            color: page.theme.semantic.success
                        }
                    }
                }
            }
            Rectangle {
                objectName: "quizAdimTamam"
                visible: ctl.adimTamam
                Layout.fillWidth: true
                radius: 12
                implicitHeight: adimSatiri.implicitHeight + 20
                color: page.theme.scheme.secondaryContainer
                RowLayout {
                    id: adimSatiri
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10
                    IconGlyph { name: "menu_book"; color: page.theme.scheme.onSecondaryContainer }
                    Label {
                        Layout.fillWidth: true
                        text: L10n.t ? L10n.t.lpLesenDoneToast : "Adım tamamlandı — istediğin kadar çalışmaya devam edebilirsin"
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: page.theme.scheme.onSecondaryContainer
                    }
                }
            }
            Button {
                objectName: "quizMetneDon"
                Layout.fillWidth: true
                text: L10n.t ? L10n.t.lesenMetneDon : "Metne dön"
                onClicked: ctl.metneDon()
            }
            Button {
                objectName: "quizKutuphaneyeDon"
                Layout.fillWidth: true
                flat: true
                text: L10n.t ? L10n.t.lesenKutuphaneyeDon : "Kütüphaneye dön"
                onClicked: ctl.kutuphaneyeDon()
            }
        }
    }
}
