import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sheet after a vocabulary answer: the result panel, the continue button and the
// countdown that closes the sheet by itself.
SheetSurface {
    id: sheet
    objectName: "v2ResultSheet"

    property int score: 0
    property int bonus: 0
    property string userAnswer: ""
    property string correctAnswer: ""
    property real fontScale: 1.0
    property int previousCount: 0
    property real previousAverage: 0
    property int averagedScore: 0
    property int waitSeconds: 2
    property string continueLabel: "DEVAM ET"
    property string look: "klasik"

    ThemeScope.look: look
    fixedHeightFraction: 0.7
    pullUpFraction: 0.9

    function countdownText(seconds) {
        return L10n.t ? L10n.t.autoContinue(seconds) : seconds + " sn sonra otomatik geçiliyor"
    }

    SonucGeriSayimi {
        id: countdown
        bekleme: sheet.waitSeconds
        onKapat: sheet.close()
        Component.onCompleted: baslat()
    }
    Component.onDestruction: countdown.durdur()

    SheetGrabber { Layout.alignment: Qt.AlignHCenter }
    ResultViewHero {
        Layout.fillWidth: true
        score: sheet.score
        bonus: sheet.bonus
        userAnswer: sheet.userAnswer
        correctAnswer: sheet.correctAnswer
        fontScale: sheet.fontScale
        previousCount: sheet.previousCount
        previousAverage: sheet.previousAverage
        averagedScore: sheet.averagedScore
    }
    Button {
        id: continueButton
        objectName: "v2ResultContinue"
        Layout.fillWidth: true
        focus: true
        text: sheet.continueLabel
        onClicked: countdown.devam()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        contentItem: Label {
            verticalAlignment: Text.AlignVCenter
            text: continueButton.text
            horizontalAlignment: Text.AlignHCenter
            font.weight: Font.Bold
            color: sheet.theme.scheme.onPrimary
        }
        background: Rectangle {
            radius: 12
            color: sheet.theme.scheme.primary
            implicitHeight: 48
            FocusRing { control: continueButton; controlRadius: 12; ringColor: sheet.theme.scheme.onSurface }
        }
    }
    RowLayout {
        objectName: "v2ResultCountdown"
        visible: countdown.gosteriliyor
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        BusyIndicator { implicitWidth: 16; implicitHeight: 16; running: parent.visible }
        Label {
            text: sheet.countdownText(countdown.kalanSaniye)
            font.pixelSize: sheet.theme.textTheme.bodySmall.size
            color: sheet.theme.scheme.onSurfaceVariant
        }
    }
}
