import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The result of a sentence-building answer: the verdict, the correct sentence when the order was
// not right, the read-aloud button and Next. Enter goes on to the next question.
FocusScope {
    id: view
    objectName: "cumleSonucGorunumu"

    required property CumleGorunum gorunum

    readonly property var theme: ThemeScope.theme
    readonly property var provider: gorunum.provider
    readonly property string tur: gorunum.sonucTuru
    readonly property color renk: tur === "dogru" ? "#4CAF50" : tur === "kismen" ? "#FF9800" : "#F44336"
    readonly property int puan: provider ? provider.sonPuan : 0
    readonly property int bonus: provider ? provider.sonBonus : 0
    readonly property bool okunuyor: provider ? provider.ttsCalisiyor : false

    implicitHeight: column.implicitHeight
    focus: true
    Keys.onPressed: (event) => { event.accepted = view.gorunum.tus(event.key, event.text) }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 14

        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            name: view.tur === "dogru" ? "check_circle" : view.tur === "kismen" ? "info" : "cancel"
            size: 56
            color: view.renk
        }
        Label {
            objectName: "cumleSonucMetni"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: !L10n.t ? ""
                : view.tur === "dogru" ? (view.bonus > 0 ? L10n.t.correctWithScoreAndBonus(String(view.puan), String(view.bonus))
                                                         : L10n.t.correctWithScore(String(view.puan)))
                : view.tur === "kismen" ? L10n.t.partiallyCorrectWithScore(String(view.puan))
                : L10n.t.incorrectZeroPoints
            font.pixelSize: view.theme.textTheme.titleMedium.size
            font.weight: Font.Bold
            color: view.renk
        }
        Text {
            objectName: "cumleDogruCumle"
            visible: view.tur !== "dogru"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: (L10n.t ? L10n.t.correctSentenceLabel : "").replace(/&/g, "&amp;").replace(/</g, "&lt;") + " "
                  + "<b><font color='" + App.theme.readableTone("#388E3C", view.theme.scheme.surface) + "'>"
                  + SharedViewRules.leftToRight(String(view.gorunum.soru.dogruCumle || "").replace(/&/g, "&amp;").replace(/</g, "&lt;"))
                  + "</font></b>"
            font.pixelSize: view.theme.textTheme.bodyLarge.size
            color: view.theme.scheme.onSurface
        }

        // The read-aloud button with its caption.
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            spacing: 6
            RoundButton {
                id: okuDugmesi
                objectName: "cumleOku"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 56
                implicitHeight: 56
                Accessible.name: okuYazisi.text
                contentItem: IconGlyph {
                    name: view.okunuyor ? "volume_up" : "play_arrow"
                    size: 28
                    color: view.okunuyor ? view.theme.scheme.onPrimaryContainer : view.theme.scheme.onPrimary
                }
                background: Rectangle {
                    radius: width / 2
                    color: view.okunuyor ? view.theme.scheme.primaryContainer : view.theme.scheme.primary
                    border.width: okuDugmesi.visualFocus ? 2 : 0
                    border.color: view.theme.scheme.onSurface
                    Behavior on color { ColorAnimation { duration: 300 } }
                }
                onClicked: view.gorunum._oku()
            }
            Label {
                id: okuYazisi
                objectName: "cumleOkuYazisi"
                Layout.alignment: Qt.AlignHCenter
                text: !L10n.t ? "" : view.okunuyor ? L10n.t.listening : L10n.t.cumleReadAloud
                font.pixelSize: view.theme.textTheme.labelMedium.size
                color: view.theme.scheme.onSurfaceVariant
            }
        }

        FilledIconButton {
            objectName: "cumleSonraki"
            Layout.fillWidth: true
            Layout.topMargin: 8
            iconName: "arrow_forward"
            iconFlipInRtl: true
            text: L10n.t ? L10n.t.nextQuestion : ""
            onClicked: view.gorunum.sonraki()
        }
    }
}
