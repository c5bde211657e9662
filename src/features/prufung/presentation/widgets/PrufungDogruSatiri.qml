import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The correct-answer line under an answered exam question, coloured by the answer's score.
Label {
    property string cevap: ""
    /** "yesil", "turuncu" or "kirmizi". */
    property string renk: "kirmizi"
    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 16
    font.weight: Font.DemiBold
    color: renk === "yesil" ? theme.semantic.success : renk === "turuncu" ? theme.semantic.warning : theme.semantic.error
    text: L10n.t ? L10n.t.prufungCorrectIs(cevap) : "Doğru cevap: " + cevap
}
