import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The frame of an exercise's result sheet: a drag handle, the shared result panel, what the
// exercise adds to explain the answer (the `ekler` items), a continue button and, from 1.7 s
// on, a countdown line; when the countdown ends the sheet closes itself. With the learner's
// auto-advance off there is no countdown: the sheet waits for its button.
SheetSurface {
    id: sheet

    property int puan: 0
    property int bonus: 0
    property string seninCevabin: ""
    property string dogruCevap: ""
    /** The scale of the result panel's texts. */
    property real olcek: 1
    property int oncekiSoruSayisi: 0
    property real oncekiOrtalama: 0
    property int yeniPuan: 0
    property int beklemeSaniye: 2
    /** The learner's auto-advance switch: off, the sheet stays until its button is pressed. */
    property bool otomatikIlerleme: true
    property string butonMetni: L10n.t ? L10n.t.lpContinue : ""
    /** The countdown line's text for the seconds left. */
    property var geriSayimMetni: function(saniye) { return L10n.t ? L10n.t.autoContinue(saniye) : "" }
    /** The countdown's first delay and its tick (tests shorten them). */
    property int gecikmeMs: 1700
    property int tikMs: 1000
    /** The name prefix of the sheet's parts ("<prefix>Devam", "<prefix>GeriSayim", ...). */
    property string adOneki: "sonuc"

    readonly property alias kalanSaniye: countdown.kalanSaniye
    readonly property alias geriSayimGorunur: countdown.gosteriliyor
    /** What the exercise adds between the result panel and the button. */
    property alias ekler: extra.data

    fixedHeightFraction: 0.7
    pullUpFraction: 0.9
    spacing: 12

    SonucGeriSayimi {
        id: countdown
        bekleme: sheet.beklemeSaniye
        otomatik: sheet.otomatikIlerleme
        gecikmeMs: sheet.gecikmeMs
        tikMs: sheet.tikMs
        onKapat: sheet.close()
        Component.onCompleted: baslat()
    }

    SheetGrabber {
        barWidth: 36
        color: sheet.theme.scheme.outlineVariant
        opacity: 1
    }
    ResultViewHero {
        Layout.fillWidth: true
        score: sheet.puan
        bonus: sheet.bonus
        userAnswer: sheet.seninCevabin
        correctAnswer: sheet.dogruCevap
        artikeller: []
        alwaysShowCorrectAnswer: false
        fontScale: sheet.olcek
        previousCount: sheet.oncekiSoruSayisi
        previousAverage: sheet.oncekiOrtalama
        averagedScore: sheet.yeniPuan
    }
    ColumnLayout {
        id: extra
        Layout.fillWidth: true
        spacing: 12
    }
    FilledIconButton {
        objectName: sheet.adOneki + "Devam"
        Layout.fillWidth: true
        focus: true
        text: sheet.butonMetni
        onClicked: countdown.devam()
    }
    RowLayout {
        objectName: sheet.adOneki + "GeriSayim"
        visible: countdown.gosteriliyor
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        LoadingSpinner { size: 10 }
        Label {
            objectName: sheet.adOneki + "GeriSayimMetni"
            text: sheet.geriSayimMetni(countdown.kalanSaniye)
            font.pixelSize: 11
            color: sheet.theme.scheme.onSurfaceVariant
        }
    }
}
