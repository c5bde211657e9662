import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// This session's figures: questions, correct, wrong and the accuracy.
SheetSurface {
    id: sheet
    objectName: "sayiIstatistikSheet"
    property var ctl: null

    component Satir: RowLayout {
        property string iconName
        property string label
        property string value
        property color renk: sheet.theme.scheme.primary
        Layout.fillWidth: true
        spacing: 12
        IconGlyph { name: parent.iconName; size: 22; color: sheet.theme.textTone(parent.renk) }
        Label { Layout.fillWidth: true; text: parent.label; color: sheet.theme.scheme.onSurface }
        Label { text: parent.value; font.bold: true; color: sheet.theme.scheme.onSurface }
    }

    SheetGrabber {}
    Label { text: L10n.t ? L10n.t.cardStatistics : ""; font.bold: true; font.pixelSize: 18; color: sheet.theme.scheme.onSurface }
    Label { text: L10n.t ? L10n.t.thisSession : ""; color: sheet.theme.scheme.onSurfaceVariant }
    Satir { iconName: "quiz"; label: L10n.t ? L10n.t.questionCountStat : ""; value: sheet.ctl ? sheet.ctl.cevaplanan : 0 }
    Satir { iconName: "check_circle"; label: L10n.t ? L10n.t.statCorrect : ""; value: sheet.ctl ? sheet.ctl.dogru : 0; renk: sheet.theme.semantic.success }
    Satir { iconName: "cancel"; label: L10n.t ? L10n.t.statIncorrect : ""; value: sheet.ctl ? sheet.ctl.yanlis : 0; renk: sheet.theme.scheme.error }
    Satir { iconName: "percent"; label: L10n.t ? L10n.t.accuracyRateStat : ""; value: L10n.t ? L10n.t.percentValue(sheet.ctl ? sheet.ctl.isabet : 0) : "%" + (sheet.ctl ? sheet.ctl.isabet : 0) }
}
