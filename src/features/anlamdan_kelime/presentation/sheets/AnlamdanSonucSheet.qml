import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The result of one word-from-meaning answer: the shared result panel, a continue button and,
// from 1.7 s on, a countdown after which the sheet closes itself. It wears the current look's theme.
SheetSurface {
    id: sheet
    objectName: "anlamdanSonucSheet"
    property int score: 0
    property int bonus: 0
    property string userAnswer
    property string correctAnswer
    property var artikeller: []
    property real fontScale: 1.0
    property int previousCount: 0
    property real previousAverage: 0
    property int total: 0
    property int waitSeconds: 2
    /** The look of the question ("klasik", "quizGame", "immersion"). */
    property string look: "klasik"

    ThemeScope.look: sheet.look
    fixedHeightFraction: 0.7
    pullUpFraction: 0.9
    spacing: 12

    SonucGeriSayimi {
        id: countdown
        bekleme: sheet.waitSeconds
        onKapat: sheet.close()
        Component.onCompleted: baslat()
    }

    SheetGrabber {
        barWidth: 32
        color: sheet.theme.scheme.outlineVariant
        opacity: 1
    }
    ResultViewHero {
        Layout.fillWidth: true
        score: sheet.score
        bonus: sheet.bonus
        userAnswer: sheet.userAnswer
        correctAnswer: sheet.correctAnswer
        artikeller: sheet.artikeller
        alwaysShowCorrectAnswer: true
        fontScale: sheet.fontScale
        previousCount: sheet.previousCount
        previousAverage: sheet.previousAverage
        averagedScore: sheet.total
    }
    Button {
        id: continueButton
        objectName: "sonucDevam"
        Layout.fillWidth: true
        focus: true
        text: L10n.t ? L10n.t.lpContinue : "DEVAM ET"
        onClicked: countdown.devam()
        contentItem: Label {
            verticalAlignment: Text.AlignVCenter
            text: continueButton.text
            horizontalAlignment: Text.AlignHCenter
            font.weight: Font.Bold
            color: sheet.theme.scheme.onPrimary
        }
        background: Rectangle {
            implicitHeight: 50
            radius: 14
            color: sheet.theme.scheme.primary
            opacity: continueButton.down ? 0.85 : 1
            border.width: continueButton.visualFocus ? 2 : 0
            border.color: sheet.theme.scheme.onSurface
        }
    }
    RowLayout {
        objectName: "sonucGeriSayim"
        visible: countdown.gosteriliyor
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        LoadingSpinner { size: 14 }
        Label {
            text: L10n.t ? L10n.t.autoContinue(countdown.kalanSaniye) : countdown.kalanSaniye + " sn sonra otomatik geçiliyor"
            font.pixelSize: 12
            color: sheet.theme.scheme.onSurfaceVariant
        }
    }
}
