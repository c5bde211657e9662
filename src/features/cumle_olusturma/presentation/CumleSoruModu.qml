import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The running session of sentence building: the guest's limit panel, the loading spinner, the
// status strip over the chosen look with the question area or the result view (a 300 ms
// cross-fade between them), or the note that the level has no sentence. The keyboard goes to the
// question area or to the result, whichever is shown.
FocusScope {
    id: view
    objectName: "cumleSoruModu"
    focus: true

    required property CumleGorunum gorunum
    /** The session is to end and the page to close (go back, or the guest's cancel). */
    signal oturumuBitir()

    readonly property var provider: gorunum.provider
    readonly property var theme: ThemeScope.theme
    readonly property string durum: !provider ? "bos"
                                   : provider.misafirLimitDoldu ? "misafirLimit"
                                   : provider.yukleniyor ? "yukleniyor"
                                   : gorunum.soru.almancaCumle !== undefined ? "soru"
                                   : "bos"
    readonly property bool cevaplandi: provider ? provider.cevaplandi : false

    // 1. A guest's daily limit.
    Flickable {
        objectName: "cumleMisafirLimit"
        visible: view.durum === "misafirLimit"
        anchors.fill: parent
        contentHeight: lock.implicitHeight + 48
        GuestLockSheet {
            id: lock
            x: (parent.width - width) / 2
            y: 24
            width: Math.min(parent.width - 32, 520)
            title: L10n.t ? L10n.t.cumleGuestLimitTitle : ""
            message: L10n.t ? L10n.t.guestCumleQuotaBody : ""
            onCancelled: view.oturumuBitir()
        }
    }

    // 2. Loading.
    LoadingSpinner {
        objectName: "cumleYukleniyor"
        visible: view.durum === "yukleniyor"
        anchors.centerIn: parent
        size: 32
    }

    // 3. The question in the chosen look.
    ColumnLayout {
        visible: view.durum === "soru"
        anchors.fill: parent
        spacing: 0
        SessionStrip {
            Layout.fillWidth: true
            stripData: view.gorunum.seritVerisi
            onDark: false
        }
        Loader {
            id: govde
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: view.durum === "soru"
            focus: true
            readonly property string tur: view.provider ? view.provider.gorunumTuru : "klasik"
            sourceComponent: tur === "quizGame" ? quiz : tur === "immersion" ? immersion : klasik
        }
    }

    // 4. No sentence for the selection.
    ColumnLayout {
        objectName: "cumleCumleYok"
        visible: view.durum === "bos"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: "sentiment_dissatisfied"
            size: 64
            color: view.theme.scheme.outline
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t ? L10n.t.noSentenceForLevel : ""
            color: view.theme.scheme.onSurfaceVariant
        }
        FilledIconButton {
            objectName: "cumleGeriDon"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.goBack : ""
            onClicked: view.oturumuBitir()
        }
    }

    Component {
        id: icerik
        FocusScope {
            id: fade
            // The keyboard goes to whichever of the two is shown, but never from an open sheet or
            // dialog: the page takes it back when the last one closes.
            readonly property Item odak: view.cevaplandi ? sonuc : soruAlani
            function odakla() {
                if (fade && fade.odak && App.popups.openCount === 0)
                    fade.odak.forceActiveFocus()
            }
            onOdakChanged: Qt.callLater(fade.odakla)
            Component.onCompleted: Qt.callLater(fade.odakla)
            implicitHeight: view.cevaplandi ? sonuc.implicitHeight : soruAlani.implicitHeight
            CumleSoruAlani {
                id: soruAlani
                width: parent.width
                gorunum: view.gorunum
                yaziBoyutu: view.provider ? view.provider.yaziBoyutu : 1
                focus: !view.cevaplandi
                opacity: view.cevaplandi ? 0 : 1
                visible: opacity > 0
                enabled: !view.cevaplandi
                Behavior on opacity { NumberAnimation { duration: 300 } }
            }
            CumleSonucGorunumu {
                id: sonuc
                width: parent.width
                gorunum: view.gorunum
                focus: view.cevaplandi
                opacity: view.cevaplandi ? 1 : 0
                visible: opacity > 0
                enabled: view.cevaplandi
                Behavior on opacity { NumberAnimation { duration: 300 } }
            }
        }
    }
    Component {
        id: klasik
        CumleKlasikLayout {
            content: icerik
        }
    }
    Component {
        id: quiz
        CumleQuizLayout {
            soruSayisi: view.provider ? view.provider.cevaplanan : 0
            dogruSayisi: view.provider ? view.provider.dogruSayisi : 0
            content: icerik
        }
    }
    Component {
        id: immersion
        CumleImmersionLayout {
            content: icerik
        }
    }
}
