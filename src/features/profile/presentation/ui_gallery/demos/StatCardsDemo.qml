import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Four session stat cards and three accuracy bars.
ColumnLayout {
    objectName: "statCardsDemo"
    readonly property var theme: ThemeScope.theme
    DemoSection {
        label: L10n.t ? L10n.t.galleryStatCards : "SessionStatCard"
        Flow {
            width: parent.width
            spacing: 12
            SessionStatCard { width: 140; icon: "flag"; label: "Toplam"; value: "48" }
            SessionStatCard { width: 140; icon: "check_circle"; label: "Doğru"; value: "32"; accent: ThemeScope.theme.semantic.success }
            SessionStatCard { width: 140; icon: "close"; label: "Yanlış"; value: "9"; accent: ThemeScope.theme.semantic.error }
            SessionStatCard { width: 140; icon: "timer"; label: "Süre"; value: "12:30"; accent: ThemeScope.theme.semantic.info }
        }
    }
    DemoSection {
        label: L10n.t ? L10n.t.galleryAccuracyBar : "SessionAccuracyBar"
        Column {
            width: parent.width
            spacing: 12
            SessionAccuracyBar { width: parent.width; correctWeight: 32; partialWeight: 7; wrongWeight: 9 }
            SessionAccuracyBar { width: parent.width; correctWeight: 10; partialWeight: 0; wrongWeight: 0 }
            SessionAccuracyBar { width: parent.width; correctWeight: 0; partialWeight: 0; wrongWeight: 0 }
        }
    }
}
