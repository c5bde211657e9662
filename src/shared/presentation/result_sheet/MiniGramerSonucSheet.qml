import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The answer-result sheet of the grammar drills: a round badge, right or wrong, the form given
// (when wrong) and the right form, a make-up badge, the cell's and the session's accuracy, and
// the continue button, which counts down and closes the sheet when auto-advance is on.
SheetSurface {
    id: sheet
    objectName: "miniGramerSonucSheet"
    // Shown after every answer: kept between answers rather than made each time.
    reusable: true
    onShownAgain: countdown.baslat()
    onKeptAway: countdown.durdur()

    property bool dogru: false
    property int bonus: 0
    property string soruMetni: ""
    property string dogruForm: ""
    property string verilenForm: ""
    property int hucreYuzde: 0
    property int hucreSoru: 0
    property int oturumYuzde: 0
    property string butonMetni: L10n.t ? L10n.t.continueLabel : "Devam et"
    /** A form asked inside a phrase: the cell's label and the phrase with the right form. */
    property string etiket: ""
    property string cumle: ""
    /** A typed answer's similarity to the right form (−1: no line), shown when it is wrong. */
    property int benzerlik: -1
    /** A hint chip under a wrong answer; empty: none. */
    property string ipucu: ""
    /** The cell column's caption; empty: the default. */
    property string hucreBasligi: ""
    property bool otomatik: true
    property int bekleme: 2
    /** The countdown's tick (tests shorten it). */
    property int tikMs: 1000

    readonly property color yesil: "#43A047"
    readonly property color kirmizi: "#E53935"
    readonly property alias kalanSaniye: countdown.kalanSaniye

    horizontalPadding: 20
    topPadding: 24
    bottomPadding: 20
    spacing: 0

    SonucGeriSayimi {
        id: countdown
        bekleme: sheet.bekleme
        otomatik: sheet.otomatik
        gecikmeMs: 0
        tikMs: sheet.tikMs
        onKapat: sheet.close()
        Component.onCompleted: baslat()
    }

    Rectangle {
        objectName: "mgSonucRozet"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 72
        implicitHeight: 72
        radius: 36
        color: sheet.dogru ? sheet.yesil : sheet.kirmizi
        IconGlyph {
            anchors.centerIn: parent
            name: sheet.dogru ? "check" : "close"
            size: 40
            color: "white"
        }
    }
    Label {
        objectName: "mgSonucBaslik"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 16
        text: sheet.dogru ? "Richtig!" : "Leider falsch"
        font.pixelSize: sheet.theme.textTheme.headlineSmall.size
        font.bold: true
        color: sheet.theme.scheme.onSurface
    }
    Label {
        objectName: "mgSonucVerilen"
        visible: !sheet.dogru
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        text: sheet.cumle !== "" ? "Deine Antwort: " + sheet.verilenForm : sheet.soruMetni + " → " + sheet.verilenForm
        color: sheet.theme.errorText
    }
    Label {
        objectName: "mgSonucBenzerlik"
        visible: !sheet.dogru && sheet.benzerlik >= 0 && sheet.verilenForm !== ""
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        text: L10n.t ? L10n.t.similarity(sheet.benzerlik) : "Benzerlik: %" + sheet.benzerlik
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
    Rectangle {
        objectName: "mgSonucIpucu"
        visible: !sheet.dogru && sheet.ipucu !== "" && sheet.verilenForm !== ""
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        radius: 16
        color: sheet.theme.scheme.errorContainer
        implicitWidth: ipucuSatiri.implicitWidth + 24
        implicitHeight: ipucuSatiri.implicitHeight + 12
        // Made only when shown: most answers have no hint.
        Loader {
            id: ipucuSatiri
            anchors.centerIn: parent
            active: !sheet.dogru && sheet.ipucu !== "" && sheet.verilenForm !== ""
            sourceComponent: RowLayout {
                spacing: 6
                IconGlyph {
                    name: "school"
                    size: 16
                    color: sheet.theme.scheme.onErrorContainer
                }
                Label {
                    Layout.maximumWidth: Math.max(sheet.width - 110, 120)
                    text: sheet.ipucu
                    wrapMode: Text.Wrap
                    font.pixelSize: sheet.theme.textTheme.bodySmall.size
                    color: sheet.theme.scheme.onErrorContainer
                }
            }
        }
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 14
        text: "Richtige Form"
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
    Label {
        objectName: "mgSonucEtiket"
        visible: sheet.etiket !== ""
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        text: sheet.etiket
        font.pixelSize: sheet.theme.textTheme.bodySmall.size
        color: sheet.theme.scheme.onSurfaceVariant
    }
    Label {
        objectName: "mgSonucDogruForm"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 4
        text: sheet.cumle !== "" ? sheet.cumle : sheet.soruMetni + " → " + sheet.dogruForm
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.weight: Font.ExtraBold
        color: sheet.theme.accent
    }
    Rectangle {
        objectName: "mgSonucTelafi"
        visible: sheet.bonus > 0
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 14
        radius: 20
        color: sheet.theme.scheme.tertiaryContainer
        implicitWidth: telafiSatiri.implicitWidth + 28
        implicitHeight: telafiSatiri.implicitHeight + 16
        // Made only when shown, as the line under it: a make-up point is rare.
        Loader {
            id: telafiSatiri
            anchors.centerIn: parent
            active: sheet.bonus > 0
            sourceComponent: RowLayout {
                spacing: 6
                IconGlyph {
                    name: "add_circle"
                    size: 18
                    color: sheet.theme.scheme.onTertiaryContainer
                }
                Label {
                    objectName: "mgSonucTelafiMetni"
                    text: L10n.t ? L10n.t.mgTelafiRozet(sheet.bonus) : "+" + sheet.bonus + " Telafi"
                    font.bold: true
                    color: sheet.theme.scheme.onTertiaryContainer
                }
            }
        }
    }
    Loader {
        visible: sheet.bonus > 0
        active: sheet.bonus > 0
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        sourceComponent: Label {
            text: L10n.t ? L10n.t.mgTelafiAciklama : "Doğruluğun %100'e geri döner"
            font.pixelSize: sheet.theme.textTheme.bodySmall.size
            color: sheet.theme.scheme.onSurfaceVariant
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 18
        radius: 14
        color: sheet.theme.scheme.surfaceContainerHighest
        implicitHeight: panel.implicitHeight + 24
        RowLayout {
            id: panel
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            component Sutun: ColumnLayout {
                id: sutun
                property string baslik
                property string deger
                property string dipnot
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 2
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: sutun.baslik
                    font.pixelSize: sheet.theme.textTheme.labelSmall.size
                    color: sheet.theme.scheme.onSurfaceVariant
                }
                Label {
                    objectName: sutun.objectName + "Deger"
                    Layout.alignment: Qt.AlignHCenter
                    text: sutun.deger
                    font.bold: true
                    font.pixelSize: sheet.theme.textTheme.titleMedium.size
                    color: sheet.theme.scheme.onSurface
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: sutun.dipnot
                    font.pixelSize: 11
                    color: sheet.theme.scheme.onSurfaceVariant
                }
            }
            Sutun {
                objectName: "mgSonucHucre"
                baslik: sheet.hucreBasligi !== "" ? sheet.hucreBasligi
                        : sheet.cumle !== "" ? (L10n.t ? L10n.t.mgHucre : "Hücre") : (L10n.t ? L10n.t.mgCekim : "Çekim")
                deger: sheet.hucreSoru > 0
                       ? (L10n.t ? L10n.t.percentValue(sheet.hucreYuzde) : "%" + sheet.hucreYuzde) : "—"
                dipnot: L10n.t ? L10n.t.nQuestions(sheet.hucreSoru) : sheet.hucreSoru + " soru"
            }
            Rectangle {
                implicitWidth: 1
                Layout.fillHeight: true
                color: sheet.theme.scheme.outlineVariant
            }
            Sutun {
                objectName: "mgSonucOturum"
                baslik: L10n.t ? L10n.t.mgOturum : "Oturum"
                deger: L10n.t ? L10n.t.percentValue(sheet.oturumYuzde) : "%" + sheet.oturumYuzde
                dipnot: L10n.t ? L10n.t.mgTelafiDahil : "telafi dahil"
            }
        }
    }
    FilledIconButton {
        objectName: "mgSonucDevam"
        Layout.fillWidth: true
        Layout.topMargin: 18
        focus: true
        text: sheet.otomatik && countdown.calisiyor
              ? (L10n.t ? L10n.t.autoContinue(countdown.kalanSaniye) : countdown.kalanSaniye + " sn sonra otomatik geçiliyor")
              : sheet.butonMetni
        onClicked: countdown.devam()
    }
}
