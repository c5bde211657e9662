import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The reader's settings: word colouring and meaning tooltips, applied at once behind the sheet.
Item {
    id: sheet
    objectName: "lesenAyarSheet"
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
            text: L10n.t ? L10n.t.lesenAyarlar : "Ayarlar"
            font.pixelSize: sheet.theme.textTheme.titleMedium.size
            font.weight: Font.Bold
            color: sheet.theme.scheme.onSurface
        }
        SwitchListRow {
            objectName: "lesenAyarRenk"
            Layout.fillWidth: true
            title: L10n.t ? L10n.t.lesenAyarRenk : "Kelime renklendirme"
            subtitle: L10n.t ? L10n.t.lesenAyarRenkDesc : "Kelime türlerine göre renkler"
            checked: sheet.ctl ? sheet.ctl.renkliMetin : true
            onSwitched: (deger) => sheet.ctl.renkliMetinAyarla(deger)
        }
        SwitchListRow {
            objectName: "lesenAyarAnlam"
            Layout.fillWidth: true
            title: L10n.t ? L10n.t.lesenAyarAnlam : "Kelime anlamı ipucu"
            subtitle: L10n.t ? L10n.t.lesenAyarAnlamDesc : "Altı çizili kelimelerde anlam tooltipi"
            checked: sheet.ctl ? sheet.ctl.kelimeAnlamIpucu : true
            onSwitched: (deger) => sheet.ctl.anlamIpucuAyarla(deger)
        }
    }
}
