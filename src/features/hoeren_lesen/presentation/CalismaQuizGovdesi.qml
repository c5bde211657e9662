import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The body of a listening or reading quiz: one question at a time with its verdict and
// explanation, then the result with the score by kind and the wrong answers. The flow is the
// controller's (a CalismaQuizTemeli); the kind gives its button texts.
Item {
    id: govde
    required property var ctl
    property string devamMetni
    property string yanlislarMetni
    property string donMetni
    property string kutuphaneMetni
    property string adimTamamMetni
    property string adimIkonu: "menu_book"
    /** The result shows a box when the quiz completed the learning-path step. */
    property bool adimKutusu: true
    readonly property var theme: App.theme.current

    // The question view.
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        visible: !govde.ctl.bitti
        spacing: 12

        ProgressBar {
            id: quizIlerleme
            Layout.fillWidth: true
            value: govde.ctl.ilerleme
            background: Rectangle { readonly property bool progressTrack: true; implicitHeight: 6; radius: 3; color: govde.theme.scheme.outline }
            contentItem: Item {
                implicitHeight: 6
                Rectangle {
                    // Fills from the start edge: the right one in right-to-left languages.
                    x: quizIlerleme.mirrored ? parent.width - width : 0
                    width: parent.width * quizIlerleme.position
                    height: parent.height
                    radius: 3
                    color: govde.theme.scheme.primary
                }
            }
        }
        Label {
            objectName: "quizTurEtiketi"
            Layout.fillWidth: true
            text: govde.ctl.turEtiketi
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignLeft
            color: govde.theme.accent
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
                    text: govde.ctl.soruSatiri
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: govde.theme.textTheme.bodyLarge.size
                    color: govde.theme.scheme.onSurface
                }
                OptionKeys { options: secenekRepeater }
                Repeater {
                    id: secenekRepeater
                    model: govde.ctl.kartlar
                    // Each option is a button: the mouse, Tab and Enter, and its number key pick it.
                    delegate: AbstractButton {
                        id: kart
                        required property var modelData
                        required property int index
                        objectName: "quizSecenek_" + index
                        readonly property color vurgu: modelData.durum === "dogru" ? govde.theme.semantic.success
                                                     : modelData.durum === "yanlis" ? govde.theme.scheme.error
                                                     : "transparent"
                        Layout.fillWidth: true
                        padding: 12
                        enabled: !govde.ctl.cevaplandi
                        Accessible.name: modelData.metin
                        onClicked: govde.ctl.cevapla(kart.modelData.deger)
                        background: ElevatedCard {
                            borderColor: kart.vurgu
                            borderWidth: kart.modelData.durum !== "" ? 2 : 0
                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: kart.vurgu
                                opacity: kart.modelData.durum !== "" ? 0.12 : 0
                            }
                            FocusRing { control: kart; controlRadius: 12 }
                        }
                        contentItem: RowLayout {
                            spacing: 10
                            Label {
                                Layout.fillWidth: true
                                text: kart.modelData.metin
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                color: govde.theme.scheme.onSurface
                            }
                            IconGlyph {
                                visible: kart.modelData.durum !== ""
                                name: kart.modelData.durum === "dogru" ? "check_circle" : "cancel"
                                color: kart.vurgu
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "quizGeriBildirim"
                    visible: govde.ctl.cevaplandi
                    Layout.fillWidth: true
                    radius: 12
                    implicitHeight: geriSutun.implicitHeight + 24
                    readonly property color ton: govde.ctl.sonDogru ? govde.theme.semantic.success : govde.theme.scheme.error
                    color: Qt.rgba(ton.r, ton.g, ton.b, 0.15)
                    ColumnLayout {
                        id: geriSutun
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 4
                        Label {
                            objectName: "quizHukum"
                            Layout.fillWidth: true
                            text: govde.ctl.geriBildirim
                            font.weight: Font.Bold
                            horizontalAlignment: Text.AlignLeft
                            color: govde.theme.scheme.onSurface
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: govde.ctl.aciklama !== ""
                            text: govde.ctl.aciklama
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
                            color: govde.theme.scheme.onSurface
                        }
                    }
                }
            }
        }
        // The shared filled action: it shows its ring under the keyboard, and after an answer the
        // keyboard goes on from it (the answered options are disabled and let the focus go).
        FilledIconButton {
            objectName: "quizDevam"
            visible: govde.ctl.cevaplandi
            Layout.fillWidth: true
            text: govde.devamMetni
            onVisibleChanged: if (visible) forceActiveFocus(Qt.OtherFocusReason)
            onClicked: { KeyHold.moved(); govde.ctl.devam() }
        }
    }

    // The result view.
    Flickable {
        anchors.fill: parent
        visible: govde.ctl.bitti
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
            IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "emoji_events"; size: 56; color: govde.theme.semantic.warning }
            Label {
                objectName: "quizSkor"
                Layout.alignment: Qt.AlignHCenter
                text: govde.ctl.skorMetni
                font.pixelSize: govde.theme.textTheme.headlineSmall.size
                font.weight: Font.Bold
                color: govde.theme.scheme.onSurface
            }
            Label {
                objectName: "quizTurSkorlari"
                Layout.alignment: Qt.AlignHCenter
                text: govde.ctl.turSkorlari
                color: govde.theme.scheme.onSurfaceVariant
            }
            Label {
                visible: govde.ctl.yanlislar.length > 0
                Layout.fillWidth: true
                text: govde.yanlislarMetni
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignLeft
                color: govde.theme.scheme.onSurface
            }
            Repeater {
                model: govde.ctl.yanlislar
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
                            color: govde.theme.scheme.onSurface
                        }
                        Label {
                            Layout.fillWidth: true
                            text: modelData.cevap
                            horizontalAlignment: Text.AlignLeft
                            color: govde.theme.semantic.success
                        }
                    }
                }
            }
            Rectangle {
                objectName: "quizAdimTamam"
                visible: govde.adimKutusu && govde.ctl.adimTamam
                Layout.fillWidth: true
                radius: 12
                implicitHeight: adimSatiri.implicitHeight + 20
                color: govde.theme.scheme.secondaryContainer
                RowLayout {
                    id: adimSatiri
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10
                    IconGlyph { name: govde.adimIkonu; color: govde.theme.scheme.onSecondaryContainer }
                    Label {
                        Layout.fillWidth: true
                        text: govde.adimTamamMetni
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        color: govde.theme.scheme.onSecondaryContainer
                    }
                }
            }
            Button {
                objectName: "quizMetneDon"
                Layout.fillWidth: true
                text: govde.donMetni
                onClicked: govde.ctl.metneDon()
            }
            Button {
                objectName: "quizKutuphaneyeDon"
                Layout.fillWidth: true
                flat: true
                text: govde.kutuphaneMetni
                onClicked: govde.ctl.kutuphaneyeDon()
            }
        }
    }
}
