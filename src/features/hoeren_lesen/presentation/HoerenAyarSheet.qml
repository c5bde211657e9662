import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The player's settings: subtitle list, playback speed, word colouring and meaning tooltips,
// applied at once behind the sheet.
Item {
    id: sheet
    objectName: "hoerenAyarSheet"
    property var request: null
    property var ctl: null
    readonly property var theme: App.theme.current
    implicitWidth: 480
    implicitHeight: sutun.implicitHeight + 32

    ColumnLayout {
        id: sutun
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        Label {
            text: L10n.t ? L10n.t.hoerenAyarlar : "Ayarlar"
            font.pixelSize: sheet.theme.textTheme.titleMedium.size
            font.weight: Font.Bold
            color: sheet.theme.scheme.onSurface
        }
        SwitchListRow {
            objectName: "hoerenAyarAltyazi"
            Layout.fillWidth: true
            title: L10n.t ? L10n.t.hoerenAyarAltyaziListe : "Altyazı liste görünümü"
            subtitle: L10n.t ? L10n.t.hoerenAyarAltyaziListeDesc : "Kapalı: yalnız aktif cümle büyük görünür"
            checked: sheet.ctl ? sheet.ctl.altyaziListeModu : true
            onSwitched: (deger) => sheet.ctl.altyaziListeModuAyarla(deger)
        }
        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: L10n.t ? L10n.t.hoerenAyarHiz : "Oynatma hızı"
                horizontalAlignment: Text.AlignLeft
                color: sheet.theme.scheme.onSurface
            }
            Label {
                objectName: "hoerenAyarHizDegeri"
                text: sheet.ctl ? sheet.ctl.hizEtiketi : ""
                font.weight: Font.Bold
                LayoutMirroring.enabled: false
                color: sheet.theme.scheme.onSurface
            }
        }
        DbSlider {
            objectName: "hoerenAyarHizSlider"
            Layout.fillWidth: true
            from: 0.5
            to: 1.5
            divisions: 20
            value: sheet.ctl ? Math.max(0.5, Math.min(1.5, sheet.ctl.hiz)) : 1.0
            displayValue: sheet.ctl ? sheet.ctl.hizEtiketi : ""
            onMoved: sheet.ctl.hiziUygula(Math.round(value * 100) / 100)
        }
        // The marks run the way the slider does: from its start edge (the right one in a
        // right-to-left language) to its end.
        RowLayout {
            Layout.fillWidth: true
            Label { objectName: "hoerenHizEnAz"; text: "0.50×"; font.pixelSize: 11; color: sheet.theme.scheme.onSurfaceVariant }
            Item { Layout.fillWidth: true }
            Label { text: "1.00×"; font.pixelSize: 11; color: sheet.theme.scheme.onSurfaceVariant }
            Item { Layout.fillWidth: true }
            Label { objectName: "hoerenHizEnCok"; text: "1.50×"; font.pixelSize: 11; color: sheet.theme.scheme.onSurfaceVariant }
        }
        SwitchListRow {
            objectName: "hoerenAyarRenk"
            Layout.fillWidth: true
            title: L10n.t ? L10n.t.hoerenAyarRenk : "Kelime renklendirme (Analiz)"
            subtitle: L10n.t ? L10n.t.hoerenAyarRenkDesc : "Cümle ögesine göre renkler"
            checked: sheet.ctl ? sheet.ctl.renkliMetin : true
            onSwitched: (deger) => sheet.ctl.renkliMetinAyarla(deger)
        }
        SwitchListRow {
            objectName: "hoerenAyarAnlam"
            Layout.fillWidth: true
            title: L10n.t ? L10n.t.hoerenAyarAnlam : "Kelime anlamı ipucu"
            subtitle: L10n.t ? L10n.t.hoerenAyarAnlamDesc : "Altı çizili kelimelerde anlam tooltipi"
            checked: sheet.ctl ? sheet.ctl.kelimeAnlamIpucu : true
            onSwitched: (deger) => sheet.ctl.anlamIpucuAyarla(deger)
        }
    }
}
