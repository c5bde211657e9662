import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The question area of the sentence-element exercise: a spinner while a question loads, a retry
// when none is found, else the session strip above the question in the chosen look.
Item {
    id: area
    objectName: "satzgliedSoruAlani"
    property CumleOgesiBelirlemeScreenState ekran: null

    readonly property var theme: ThemeScope.theme
    readonly property string durum: ekran ? ekran.soruDurumu : "yukleniyor"

    SatzgliedGorunum {
        id: veri
        provider: area.ekran ? area.ekran.provider : null
    }

    LoadingSpinner {
        objectName: "satzgliedYukleniyor"
        visible: area.durum === "yukleniyor"
        anchors.centerIn: parent
        size: 32
    }

    ColumnLayout {
        objectName: "satzgliedCumleYok"
        visible: area.durum === "bos"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: "search_off"
            size: 64
            color: area.theme.scheme.outline
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.satzgliedNoSentence : ""
            color: area.theme.scheme.onSurfaceVariant
        }
        Button {
            id: retry
            objectName: "satzgliedTekrarDene"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.tryAgain : ""
            onClicked: area.ekran.tekrarDene()
            contentItem: Label { text: retry.text; color: area.theme.accent; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
            background: Rectangle {
                implicitHeight: 40
                implicitWidth: 120
                radius: 20
                color: "transparent"
                border.width: retry.visualFocus ? 2 : 1
                border.color: retry.visualFocus ? area.theme.accent : area.theme.scheme.outline
            }
        }
    }

    ColumnLayout {
        visible: area.durum === "soru"
        anchors.fill: parent
        spacing: 0
        SessionStrip {
            objectName: "satzgliedSerit"
            Layout.fillWidth: true
            stripData: area.ekran ? area.ekran.stripData : undefined
            onDark: false
        }
        Loader {
            id: govde
            objectName: "satzgliedSoruGovde"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: area.durum === "soru"
            focus: true
            readonly property string tur: area.ekran ? area.ekran.gorunum : "klasik"
            sourceComponent: tur === "quizGame" ? quizLook : tur === "immersion" ? immersionLook : klasikLook
        }
    }

    Component {
        id: soruBileseni
        SatzgliedQuestionLayout {
            soru: veri.soru
            seciliGruplar: veri.seciliGruplar
            cevaplandi: veri.cevaplandi
            ceviri: veri.ceviri
            onSeslendir: area.ekran.soruyuSeslendir()
            onGrupDegistir: (grup) => veri.grupDegistir(grup)
            onTemizle: veri.temizle()
            onKontrol: area.ekran.cevapla()
        }
    }
    Component {
        id: klasikLook
        Flickable {
            id: flick
            objectName: "satzgliedKlasik"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: icerik.height + 48
            Loader {
                id: icerik
                sourceComponent: soruBileseni
                width: Math.min(flick.width - 32, 720)
                x: (flick.width - width) / 2
                y: 24
            }
        }
    }
    Component {
        id: quizLook
        QuizGameShell {
            objectName: "satzgliedQuizGame"
            stageCard: true
            scrollable: true
            safeAreaTop: false
            content: soruBileseni
        }
    }
    Component {
        id: immersionLook
        ImmersionShell {
            objectName: "satzgliedImmersion"
            paperCard: true
            safeAreaTop: false
            content: soruBileseni
        }
    }
}
