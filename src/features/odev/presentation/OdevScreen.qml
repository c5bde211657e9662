import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Homework (route "/odev", with a homework id or a learning-path word step): a spinner while the
// run starts (none when nothing was asked for); then a progress band over one question at a time
// (the sentence with its blank and translation, the options or a typed answer) or a production
// task, the result after an answer and a continue button; the error card (with a retry for a question that failed); the done card,
// and once the completion dialog, after which the screen closes.
RoutePage {
    id: page
    objectName: "odevScreen"

    readonly property var theme: ThemeScope.theme
    readonly property OdevProvider motor: page.routeEntry ? page.routeEntry.holder : null
    readonly property string durum: motor ? motor.durumAdi : "yukleniyor"

    OdevEkran {
        id: ekran
        motor: page.motor
        onKapat: App.navigator.pop()
    }

    // The start, after the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: if (page.motor) page.motor.argsIsle(page.routeEntry.arguments, App.locale.contentLanguage)
    }

    header: ExerciseAppBar {
        title: ekran.baslik !== "" ? ekran.baslik : (L10n.t ? L10n.t.odevTitle : "Hausaufgabe")
    }

    Loader {
        anchors.fill: parent
        sourceComponent: page.durum === "hazir" ? hazirComp
                       : page.durum === "hata" ? hataSayfasiComp
                       : page.durum === "tamamlandi" ? tamamComp : yukleniyorComp
    }

    // The spinner only while a run starts: opened without a homework or step, nothing loads
    // and nothing turns.
    Component {
        id: yukleniyorComp
        Item {
            LoadingSpinner {
                objectName: "odevYukleniyor"
                anchors.centerIn: parent
                visible: page.motor !== null && page.motor.baslatildi
            }
        }
    }

    Component {
        id: hataSayfasiComp
        HataKarti { mesaj: ekran.hataMesaji }
    }

    Component {
        id: tamamComp
        Item {
            ColumnLayout {
                objectName: "odevTamamKarti"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 12
                IconGlyph {
                    Layout.alignment: Qt.AlignHCenter
                    name: "emoji_events"
                    size: 64
                    color: page.theme.accent
                }
                // Done, but not stored: the card claims no success either.
                Label {
                    objectName: "odevTamamBaslik"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.motor && !page.motor.tamamKaydedildi
                          ? (L10n.t ? L10n.t.mgKayitHataTitle : "Hedefe ulaşıldı")
                          : (L10n.t ? L10n.t.odevDoneTitle : "Hausaufgabe erledigt!")
                    font.pixelSize: page.theme.textTheme.titleLarge.size
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSurface
                }
                Label {
                    objectName: "odevTamamSayi"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.motor ? (L10n.t ? L10n.t.odevSolvedCount(page.motor.cozulen, page.motor.hedef)
                                               : page.motor.cozulen + " / " + page.motor.hedef + " Fragen gelöst") : ""
                    color: page.theme.scheme.onSurfaceVariant
                }
                FilledIconButton {
                    objectName: "odevBitir"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 200
                    text: L10n.t ? L10n.t.odevFinish : "Fertig"
                    onClicked: App.navigator.pop()
                }
            }
        }
    }

    // The run goes on: the progress band over the question area.
    Component {
        id: hazirComp
        ColumnLayout {
            spacing: 0
            IlerlemeBandi {
                Layout.fillWidth: true
                etiket: page.motor ? page.motor.kursAdi : ""
                cozulen: page.motor ? page.motor.cozulen : 0
                hedef: page.motor ? page.motor.hedef : 0
            }
            Loader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: !page.motor ? null
                               : page.motor.hata !== "" ? soruHatasiComp
                               : !page.motor.soruVar && !page.motor.uretimVar ? yukleniyorComp
                               : page.motor.uretimVar ? uretimComp : soruComp
            }
        }
    }

    Component {
        id: soruHatasiComp
        HataKarti {
            mesaj: ekran.hataMesaji
            yenidenDene: true
        }
    }

    // A fill-the-gap question.
    Component {
        id: soruComp
        Flickable {
            id: soruAkisi
            contentHeight: soruSutunu.implicitHeight + 32
            clip: true
            ScrollBar.vertical: ScrollBar {}
            ColumnLayout {
                id: soruSutunu
                width: Math.min(soruAkisi.width - 32, 720)
                x: (soruAkisi.width - width) / 2
                y: 16
                spacing: 12
                ElevatedCard {
                    Layout.fillWidth: true
                    radius: 16
                    implicitHeight: cumleSutunu.implicitHeight + 40
                    ColumnLayout {
                        id: cumleSutunu
                        anchors.fill: parent
                        anchors.margins: 20
                        spacing: 8
                        Flow {
                            objectName: "odevCumle"
                            Layout.fillWidth: true
                            // Each token brings the space that follows it (none before punctuation).
                            spacing: 0
                            // A German sentence runs left to right in every interface language.
                            LayoutMirroring.enabled: false
                            LayoutMirroring.childrenInherit: true
                            Repeater {
                                model: page.motor ? page.motor.tokenler : []
                                delegate: Item {
                                    required property var modelData
                                    implicitWidth: (modelData.bosluk ? bosluk.implicitWidth : metin.implicitWidth)
                                                   + (modelData.boslukSonra ? aralik.advanceWidth : 0)
                                    implicitHeight: 36
                                    width: implicitWidth
                                    height: implicitHeight
                                    Rectangle {
                                        id: bosluk
                                        visible: modelData.bosluk
                                        anchors.verticalCenter: parent.verticalCenter
                                        implicitWidth: boslukMetni.implicitWidth + 16
                                        implicitHeight: 32
                                        width: implicitWidth
                                        height: implicitHeight
                                        radius: 6
                                        border.width: 1.5
                                        border.color: page.theme.scheme.primary
                                        color: Qt.rgba(page.theme.scheme.primaryContainer.r,
                                                       page.theme.scheme.primaryContainer.g,
                                                       page.theme.scheme.primaryContainer.b, 0.3)
                                        Label {
                                            id: boslukMetni
                                            anchors.centerIn: parent
                                            text: "_______"
                                            font.pixelSize: 18
                                            font.weight: Font.Bold
                                            color: page.theme.scheme.onSurface
                                        }
                                    }
                                    Label {
                                        id: metin
                                        visible: !modelData.bosluk
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData.metin
                                        font.pixelSize: 20
                                        color: page.theme.scheme.onSurface
                                    }
                                    // The width of the space after the token.
                                    TextMetrics {
                                        id: aralik
                                        font: metin.font
                                        text: " "
                                    }
                                }
                            }
                        }
                        Label {
                            objectName: "odevCeviri"
                            visible: text !== ""
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            font.italic: true
                            text: page.motor ? page.motor.ceviri : ""
                            color: page.theme.scheme.onSurfaceVariant
                        }
                        Label {
                            visible: text !== ""
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            font.pixelSize: page.theme.textTheme.bodySmall.size
                            text: page.motor ? page.motor.digerCeviriler : ""
                            color: page.theme.scheme.onSurfaceVariant
                        }
                    }
                }
                OptionKeys { options: sikRepeater }
                Repeater {
                    id: sikRepeater
                    model: page.motor && page.motor.secenekli ? page.motor.secenekler : []
                    delegate: CevapSikButonu {
                        required property var modelData
                        required property int index
                        objectName: "odevSik_" + index
                        text: modelData.metin
                        dogru: modelData.dogru
                        secildi: modelData.secildi
                        cevaplandi: page.motor ? page.motor.cevaplandi : false
                        onClicked: if (page.motor && !page.motor.cevaplandi && !page.motor.soruYukleniyor)
                                       ekran.anaSikSecildi(modelData.almanca)
                    }
                }
                YaziSatiri { visible: page.motor !== null && !page.motor.secenekli }
                CevapAlti {}
            }
        }
    }

    // A production task.
    Component {
        id: uretimComp
        Flickable {
            id: uretimAkisi
            contentHeight: uretimSutunu.implicitHeight + 32
            clip: true
            ScrollBar.vertical: ScrollBar {}
            ColumnLayout {
                id: uretimSutunu
                width: Math.min(uretimAkisi.width - 32, 720)
                x: (uretimAkisi.width - width) / 2
                y: 16
                spacing: 12
                ElevatedCard {
                    Layout.fillWidth: true
                    radius: 16
                    implicitHeight: gorevSutunu.implicitHeight + 40
                    ColumnLayout {
                        id: gorevSutunu
                        anchors.fill: parent
                        anchors.margins: 20
                        spacing: 8
                        Rectangle {
                            objectName: "odevUretimEtiket"
                            implicitWidth: etiketMetni.implicitWidth + 20
                            implicitHeight: 28
                            radius: 8
                            color: page.theme.scheme.secondaryContainer
                            Label {
                                id: etiketMetni
                                objectName: "odevUretimEtiketMetni"
                                anchors.centerIn: parent
                                text: page.motor ? page.motor.uretimEtiket : ""
                                font.pixelSize: page.theme.textTheme.labelLarge.size
                                color: page.theme.scheme.onSecondaryContainer
                            }
                        }
                        Label {
                            objectName: "odevUretimIstem"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: page.motor ? page.motor.uretimIstem : ""
                            font.pixelSize: 26
                            font.weight: Font.Bold
                            color: page.theme.scheme.onSurface
                        }
                        Label {
                            visible: text !== ""
                            Layout.fillWidth: true
                            text: page.motor ? page.motor.uretimAltMetin : ""
                            font.pixelSize: 16
                            color: page.theme.scheme.onSurfaceVariant
                        }
                    }
                }
                YaziSatiri {}
                CevapAlti {}
            }
        }
    }

    // The typed answer: a field and a send button, both open while the item has no answer.
    component YaziSatiri: RowLayout {
        Layout.fillWidth: true
        spacing: 8
        TextField {
            id: alan
            objectName: "odevYaziAlani"
            Layout.fillWidth: true
            enabled: page.motor !== null && !page.motor.cevaplandi
            placeholderText: L10n.t ? L10n.t.prufungWrittenHint : "Antwort schreiben…"
            font.pixelSize: 16
            onAccepted: ekran.yaziliGonder(text)
            Connections {
                target: ekran
                function onAlaniTemizle() { alan.clear() }
            }
        }
        FilledIconButton {
            objectName: "odevGonder"
            enabled: page.motor !== null && !page.motor.cevaplandi
            iconName: "send"
            text: ""
            implicitWidth: 52
            Accessible.name: L10n.t ? L10n.t.send : "Senden"
            onClicked: ekran.yaziliGonder(alan.text)
        }
    }

    // Under the answer: the result and the continue button after it, a small spinner while the next item comes.
    component CevapAlti: ColumnLayout {
        Layout.fillWidth: true
        spacing: 12
        SonucBandi {
            visible: page.motor !== null && page.motor.cevaplandi
            Layout.fillWidth: true
            puan: page.motor ? page.motor.puan : 0
            dogruCevap: page.motor ? page.motor.dogruCevap : ""
        }
        LoadingSpinner {
            visible: page.motor !== null && !page.motor.cevaplandi && page.motor.soruYukleniyor
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 24
            implicitHeight: 24
        }
        Button {
            id: devam
            objectName: "odevDevam"
            visible: page.motor !== null && page.motor.cevaplandi
            Layout.fillWidth: true
            text: L10n.t ? L10n.t.next : "Weiter"
            onClicked: ekran.devamBas()
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                Label {
                    text: devam.text
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSecondaryContainer
                }
                IconGlyph {
                    name: "arrow_forward"
                    flipInRtl: true
                    size: 20
                    color: page.theme.scheme.onSecondaryContainer
                }
                Item { Layout.fillWidth: true }
            }
            background: Rectangle {
                implicitHeight: 48
                radius: 12
                color: page.theme.scheme.secondaryContainer
                border.width: devam.visualFocus ? 2 : 0
                border.color: page.theme.scheme.primary
            }
        }
    }

    // The task's course (or "Homework"), solved of target, and a thin bar.
    component IlerlemeBandi: Rectangle {
        id: band
        objectName: "odevIlerlemeBandi"
        property string etiket: ""
        property int cozulen: 0
        property int hedef: 0
        readonly property real oran: hedef < 1 ? 0 : Math.max(0, Math.min(1, cozulen / hedef))
        implicitHeight: bandSutunu.implicitHeight + 20
        color: page.theme.scheme.secondaryContainer
        ColumnLayout {
            id: bandSutunu
            anchors.fill: parent
            anchors.margins: 10
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                IconGlyph { name: "school"; size: 20; color: page.theme.scheme.onSecondaryContainer }
                Label {
                    objectName: "odevBandEtiket"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: band.etiket !== "" ? band.etiket : (L10n.t ? L10n.t.odevTitle : "Hausaufgabe")
                    color: page.theme.scheme.onSecondaryContainer
                }
                Label {
                    objectName: "odevBandSayi"
                    text: "\u2066" + band.cozulen + " / " + band.hedef + "\u2069"
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSecondaryContainer
                }
            }
            ProgressBar {
                objectName: "odevBandCubuk"
                Layout.fillWidth: true
                implicitHeight: 4
                from: 0
                to: 1
                value: band.oran
                background: Rectangle { readonly property bool progressTrack: true; radius: 2; color: page.theme.scheme.outline }
                contentItem: Item {
                    Rectangle {
                        width: parent.width * band.oran
                        height: parent.height
                        radius: 2
                        color: page.theme.scheme.primary
                    }
                }
            }
        }
    }

    // The score of the answer; the right answer in German quotes when it was wrong (these texts stay German).
    component SonucBandi: Rectangle {
        id: sonuc
        objectName: "odevSonucBandi"
        property int puan: 0
        property string dogruCevap: ""
        readonly property color renk: puan >= 10 ? page.theme.semantic.success
                                    : puan >= 7 ? page.theme.semantic.warning : page.theme.semantic.error
        implicitHeight: sonucSatiri.implicitHeight + 24
        radius: 12
        color: Qt.rgba(renk.r, renk.g, renk.b, 0.12)
        border.width: 1.5
        border.color: renk
        RowLayout {
            id: sonucSatiri
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8
            IconGlyph {
                name: sonuc.puan >= 10 ? "check_circle" : sonuc.puan >= 7 ? "remove_circle" : "cancel"
                size: 22
                color: sonuc.renk
            }
            Label {
                objectName: "odevSonucMetni"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: sonuc.puan >= 10 ? "Richtig! " + sonuc.puan + "/10"
                    : sonuc.puan >= 7 ? "Fast richtig — " + sonuc.puan + "/10"
                    : "Leider falsch. Richtig: „" + sonuc.dogruCevap + "“"
                font.weight: Font.DemiBold
                color: sonuc.renk
            }
        }
    }

    // An error: the message, and a retry for a question that failed.
    component HataKarti: Item {
        id: kart
        property string mesaj: ""
        property bool yenidenDene: false
        ColumnLayout {
            objectName: "odevHataKarti"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 16
            IconGlyph {
                Layout.alignment: Qt.AlignHCenter
                name: "error_outline"
                size: 56
                color: page.theme.errorText
            }
            Label {
                objectName: "odevHataMetni"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: kart.mesaj
                color: page.theme.scheme.onSurface
            }
            FilledIconButton {
                objectName: "odevTekrar"
                visible: kart.yenidenDene
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 220
                iconName: "refresh"
                text: L10n.t ? L10n.t.odevRetry : "Erneut versuchen"
                onClicked: ekran.yenidenDene()
            }
        }
    }
}
