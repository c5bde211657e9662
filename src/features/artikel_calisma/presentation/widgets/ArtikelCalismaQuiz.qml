import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The article question: a noun (its ending coloured as a hint), Der / Die / Das, and after an
// answer the result sheet; in the classic, quiz-game or immersion look.
Item {
    id: quiz
    objectName: "artikelQuiz"
    property ArtikelCalismaProvider provider: null
    property var gcArgs: null
    signal kapat()

    readonly property var theme: ThemeScope.theme
    readonly property alias controller: ctl

    function showTutorial() { Qt.callLater(quiz.tutorialGoster, false) }

    function tutorialGoster(sadeceYeni) {
        if (sadeceYeni && quiz.provider && quiz.provider.coachMarkGosterildi)
            return
        const targets = []
        const kelime = area.item ? area.item.kelimeItem : null
        const butonlar = area.item ? area.item.butonlarItem : null
        if (kelime && CoachMarkHelper.hasContext(kelime))
            targets.push({ target: kelime, align: "bottom", title: L10n.t.tutorialArtikelWordTitle, body: L10n.t.tutorialArtikelWordBody })
        if (butonlar && CoachMarkHelper.hasContext(butonlar))
            targets.push({ target: butonlar, align: "top", title: L10n.t.tutorialArtikelButtonsTitle, body: L10n.t.tutorialArtikelButtonsBody })
        if (targets.length === 0)
            return
        const mark = function() { if (quiz.provider) quiz.provider.markCoachMarkGosterildi() }
        CoachMarkHelper.show(quiz, mark, mark, L10n.t.tutorialSkip, targets)
    }

    function raporSor() {
        if (!ctl.kelimeVar)
            return
        const request = App.popups.open("ConfirmationDialog.qml", {
            title: L10n.t.reportMeaning,
            message: "\"" + ctl.kelime + "\" \u2014 " + L10n.t.reportSubtitle,
            icon: "outlined_flag",
            confirmText: L10n.t.reportSubmit
        }, PopupRequest.Dialog)
        request.finished.connect(function(result) { if (result === true) ctl.raporGonder() })
    }

    ArtikelCalismaQuizController {
        id: ctl
        provider: quiz.provider
        gcArgs: quiz.gcArgs
        onSonucGoster: {
            const request = App.popups.open("ArtikelCalismaSonucSheet.qml", ctl.sonucDegerleri())
            // The sheet may close with the page already gone (a route replaced under it).
            request.finished.connect(function() { if (ctl) ctl.sonucKapandi() })
        }
        onTutorialIste: (sadeceYeni) => Qt.callLater(quiz.tutorialGoster, sadeceYeni)
        onKapat: quiz.kapat()
    }

    Timer { interval: 0; running: true; onTriggered: ctl.baslat() }

    LoadingSpinner {
        objectName: "artikelYukleniyor"
        anchors.centerIn: parent
        size: 32
        visible: ctl.yukleniyor
    }
    Label {
        objectName: "artikelKelimeYok"
        anchors.centerIn: parent
        visible: !ctl.yukleniyor && !ctl.kelimeVar && !ctl.yuklemeHatasi
        text: L10n.t ? L10n.t.wordNotFound : ""
        color: quiz.theme.scheme.onSurfaceVariant
    }

    // No next noun: what went wrong, a retry and, in a daily-tour visit, the way back to the tour.
    ColumnLayout {
        objectName: "artikelHata"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: !ctl.yukleniyor && ctl.yuklemeHatasi
        spacing: 16
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "cloud_off"; size: 48; color: quiz.theme.scheme.onSurfaceVariant }
        Label {
            objectName: "artikelHataMetni"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: !L10n.t ? "" : ctl.kelimeVar ? L10n.t.lpLoadError : L10n.t.wordNotFound
            color: quiz.theme.scheme.onSurfaceVariant
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            Button {
                id: cikis
                objectName: "artikelHataCikis"
                visible: ctl.cikisVar
                text: L10n.t ? L10n.t.goBack : "Go Back"
                onClicked: ctl.cik()
                contentItem: Label { text: cikis.text; font.weight: Font.DemiBold; color: quiz.theme.accent; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                background: Rectangle {
                    implicitHeight: 44
                    implicitWidth: 140
                    radius: 22
                    color: "transparent"
                    border.width: cikis.visualFocus ? 2 : 1
                    border.color: quiz.theme.scheme.primary
                }
            }
            Button {
                id: tekrar
                objectName: "artikelHataTekrar"
                text: L10n.t ? L10n.t.tryAgain : "Try again"
                focus: true
                onClicked: ctl.tekrarDene()
                contentItem: Label { text: tekrar.text; font.weight: Font.DemiBold; color: quiz.theme.scheme.onPrimary; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                background: Rectangle {
                    implicitHeight: 44
                    implicitWidth: 140
                    radius: 22
                    color: quiz.theme.scheme.primary
                    border.width: tekrar.visualFocus ? 2 : 0
                    border.color: quiz.theme.scheme.onSurface
                }
            }
        }
    }

    Loader {
        id: area
        objectName: "artikelSoruAlani"
        anchors.fill: parent
        visible: !ctl.yukleniyor && ctl.kelimeVar && !ctl.yuklemeHatasi
        active: ctl.kelimeVar
        sourceComponent: !quiz.provider ? null
                       : quiz.provider.gorunumTuru === "quizGame" ? quizLook
                       : quiz.provider.gorunumTuru === "immersion" ? immersionLook : classicLook
    }

    // The noun, the level chip and the three buttons, shared by the three looks.
    component SoruIcerigi: ColumnLayout {
        id: icerik
        property bool koyu: false
        readonly property alias kelimeItem: kelimeKutusu
        readonly property alias butonlarItem: butonlar
        readonly property real olcek: quiz.provider ? quiz.provider.yaziBoyutu : 1
        readonly property var t: ThemeScope.theme
        spacing: 20

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            visible: ctl.duzey !== ""
            implicitWidth: duzeyLabel.implicitWidth + 16
            implicitHeight: duzeyLabel.implicitHeight + 6
            radius: 10
            color: Qt.rgba(icerik.t.scheme.primary.r, icerik.t.scheme.primary.g, icerik.t.scheme.primary.b, 0.14)
            Label { id: duzeyLabel; anchors.centerIn: parent; text: ctl.duzey; font.pixelSize: 12; color: icerik.koyu ? "white" : icerik.t.accent }
        }
        Item {
            id: kelimeKutusu
            objectName: "artikelKelime"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: kelimeLabel.implicitWidth
            implicitHeight: kelimeLabel.implicitHeight
            Label {
                id: kelimeLabel
                readonly property color duz: icerik.koyu ? "white" : icerik.t.scheme.onSurface
                readonly property color ekRengi: ctl.ekArtikel === "Der" ? icerik.t.artikel.der
                                              : ctl.ekArtikel === "Die" ? icerik.t.artikel.die
                                              : ctl.ekArtikel === "Das" ? icerik.t.artikel.das : duz
                textFormat: Text.StyledText
                text: ctl.ek === "" ? ctl.kelime
                      : ctl.kok + "<font color=\"" + ekRengi + "\"><b>" + ctl.ek + "</b></font>"
                color: duz
                font.pixelSize: 28 * icerik.olcek
                font.weight: Font.Bold
                font.letterSpacing: 1.0
            }
            ToolTip { id: anlamIpucu; text: ctl.anlam; timeout: 3000 }
            MouseArea {
                anchors.fill: parent
                onClicked: anlamIpucu.open()
                onPressAndHold: quiz.raporSor()
            }
        }
        RowLayout {
            id: butonlar
            objectName: "artikelButonlari"
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            // A new noun puts the keyboard on the first article.
            function ilkineOdaklan() {
                if (!ctl.cevaplandi && artikelRepeater.count > 0)
                    FocusHelper.give(artikelRepeater.itemAt(0))
            }
            property string gorulenKelime: ""
            Connections {
                target: ctl
                function onChanged() {
                    if (ctl.kelime !== butonlar.gorulenKelime) {
                        butonlar.gorulenKelime = ctl.kelime
                        Qt.callLater(butonlar.ilkineOdaklan)
                    }
                }
            }
            Component.onCompleted: { gorulenKelime = ctl.kelime; Qt.callLater(butonlar.ilkineOdaklan) }
            OptionKeys { options: artikelRepeater }
            Repeater {
                id: artikelRepeater
                model: ["Der", "Die", "Das"]
                Button {
                    id: artikelButon
                    required property string modelData
                    required property int index
                    objectName: "artikelButon_" + modelData
                    readonly property string durum: ctl.cevaplandi ? ctl.butonDurumu(modelData) : "normal"
                    enabled: !ctl.cevaplandi
                    text: modelData
                    focus: modelData === "Der"
                    onClicked: ctl.artikelSec(modelData)
                    Keys.onPressed: (event) => {
                        event.accepted = FocusHelper.arrowMove(artikelRepeater, index, artikelRepeater.count, event.key,
                                                               artikelButon.LayoutMirroring.enabled)
                    }
                    contentItem: Label {
                        text: artikelButon.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 20 * icerik.olcek
                        font.weight: Font.Bold
                        color: artikelButon.durum === "hata" ? icerik.t.semantic.error
                             : artikelButon.durum === "basari" ? icerik.t.semantic.success
                             : icerik.koyu ? "white" : icerik.t.scheme.onSurface
                    }
                    background: Rectangle {
                        implicitWidth: 96 * icerik.olcek
                        implicitHeight: 56 * icerik.olcek
                        radius: 14
                        color: artikelButon.durum === "hata" ? icerik.t.semantic.errorBackground
                             : artikelButon.durum === "basari" ? icerik.t.semantic.successBackground
                             : icerik.koyu ? Qt.rgba(1, 1, 1, 0.14) : icerik.t.scheme.surfaceContainerHigh
                        border.width: artikelButon.visualFocus ? 2 : 1
                        border.color: artikelButon.visualFocus ? icerik.t.accent : icerik.t.scheme.outlineVariant
                        opacity: artikelButon.down ? 0.8 : 1
                        FocusRing { control: artikelButon; controlRadius: 14; ringColor: kelimeLabel.duz }
                    }
                }
            }
        }
    }

    Component {
        id: classicLook
        ColumnLayout {
            objectName: "artikelKlasik"
            readonly property Item kelimeItem: klasikIcerik.kelimeItem
            readonly property Item butonlarItem: klasikIcerik.butonlarItem
            spacing: 0
            ArtikelCalismaSessionStrip { Layout.fillWidth: true; provider: quiz.provider; onDark: false }
            Flickable {
                id: flick
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: Math.max(klasikIcerik.implicitHeight + 48, height)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                SoruIcerigi {
                    id: klasikIcerik
                    width: Math.min(flick.width - 32, 500)
                    x: (flick.width - width) / 2
                    y: Math.max(24, (flick.height - implicitHeight) / 2)
                }
            }
        }
    }
    Component {
        id: quizLook
        QuizGameShell {
            id: shell
            objectName: "artikelQuizGame"
            property Item kelimeItem: null
            property Item butonlarItem: null
            safeAreaTop: false
            header: Component { ArtikelCalismaSessionStrip { provider: quiz.provider; onDark: true } }
            content: Component {
                SoruIcerigi {
                    koyu: true
                    Component.onCompleted: { shell.kelimeItem = kelimeItem; shell.butonlarItem = butonlarItem }
                }
            }
        }
    }
    Component {
        id: immersionLook
        ImmersionShell {
            id: kitap
            objectName: "artikelImmersion"
            property Item kelimeItem: null
            property Item butonlarItem: null
            header: Component { ArtikelCalismaSessionStrip { provider: quiz.provider; onDark: false } }
            content: Component {
                SoruIcerigi {
                    Component.onCompleted: { kitap.kelimeItem = kelimeItem; kitap.butonlarItem = butonlarItem }
                }
            }
        }
    }
}
