import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The number drill's three settings: the pad, auto-next and its delay. Shared by the set-up's
// second step and the settings sheet; every change goes to the controller at once.
ColumnLayout {
    id: root
    property var ctl: null
    readonly property var theme: ThemeScope.theme
    spacing: 8

    SwitchListRow {
        objectName: "sayiPadAyari"
        title: L10n.t ? L10n.t.numberPad : ""
        subtitle: L10n.t ? L10n.t.numberPadDesc : ""
        checked: root.ctl ? root.ctl.padGoster : true
        onSwitched: (value) => root.ctl.padAyarla(value)
    }
    SwitchListRow {
        objectName: "sayiOtomatikAyari"
        title: L10n.t ? L10n.t.autoProgress : ""
        subtitle: L10n.t ? L10n.t.autoProgressDesc : ""
        checked: root.ctl ? root.ctl.otomatik : true
        onSwitched: (value) => root.ctl.otomatikAyarla(value)
    }
    Label {
        visible: root.ctl && root.ctl.otomatik
        text: L10n.t ? L10n.t.autoLoadDelay : ""
        color: root.theme.scheme.onSurface
    }
    DbSlider {
        objectName: "sayiGecikme"
        Layout.fillWidth: true
        visible: root.ctl && root.ctl.otomatik
        from: 1
        to: 10
        divisions: 9
        value: root.ctl ? root.ctl.gecikme : 2
        displayValue: (root.ctl ? root.ctl.gecikme : 2) + " " + (L10n.t ? L10n.t.secondsSuffix : "")
        onMoved: root.ctl.gecikmeKaydir(value)
    }
}
