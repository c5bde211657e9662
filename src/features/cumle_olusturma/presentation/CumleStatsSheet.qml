import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The counts of the current sentence-building session: questions, correct, wrong and accuracy.
SheetSurface {
    id: sheet
    objectName: "cumleStatsSheet"

    /** The sentence-building state holder (CumleOlusturmaProvider). */
    property var provider: null

    CumleGorunum {
        id: veri
        Component.onCompleted: if (sheet.provider) veri.provider = sheet.provider
    }

    spacing: 12

    SheetGrabber { barWidth: 40 }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: L10n.t ? L10n.t.cardStatistics : ""
        font.pixelSize: sheet.theme.textTheme.titleLarge.size
        font.weight: Font.Bold
        color: sheet.theme.scheme.onSurface
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        text: L10n.t ? L10n.t.thisSession : ""
        font.pixelSize: sheet.theme.textTheme.titleMedium.size
        font.weight: Font.Bold
        color: sheet.theme.scheme.onSurface
    }
    Repeater {
        model: [
            { ad: "cumleStatSoru", ikon: "help", etiket: L10n.t ? L10n.t.cumleQuestionCount : "",
              deger: String(veri.provider ? veri.provider.cevaplanan : 0) },
            { ad: "cumleStatDogru", ikon: "check_circle", etiket: L10n.t ? L10n.t.correctLabel : "",
              deger: String(veri.provider ? veri.provider.dogruSayisi : 0) },
            { ad: "cumleStatYanlis", ikon: "cancel", etiket: L10n.t ? L10n.t.incorrectLabel : "",
              deger: String(veri.provider ? veri.provider.yanlisSayisi : 0) },
            { ad: "cumleStatDogruluk", ikon: "percent", etiket: L10n.t ? L10n.t.accuracy : "",
              deger: veri.dogrulukMetni }
        ]
        RowLayout {
            required property var modelData
            Layout.fillWidth: true
            spacing: 12
            IconGlyph { name: modelData.ikon; size: 20; color: sheet.theme.accent }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: modelData.etiket
                font.pixelSize: sheet.theme.textTheme.bodyLarge.size
                color: sheet.theme.scheme.onSurface
            }
            Label {
                objectName: modelData.ad
                text: modelData.deger
                font.pixelSize: sheet.theme.textTheme.bodyLarge.size
                font.weight: Font.Bold
                color: sheet.theme.scheme.onSurface
            }
        }
    }
}
