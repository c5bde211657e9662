import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The vocabulary exercise's three ways of answering: written, choice with sub-options,
// choice without; a tap on another tile changes the answer type at once.
ColumnLayout {
    id: secici
    objectName: "v2CevaplamaTuruSecici"
    property KelimeOgrenmeV2Provider provider: null
    property bool baslikGoster: true

    readonly property var theme: ThemeScope.theme
    readonly property string kod: provider ? provider.cevaplamaKodu : "m2"
    spacing: 8

    function sec(code) {
        if (provider && code !== kod)
            provider.updateCevaplamaTercihi(code)
    }

    Label {
        visible: secici.baslikGoster
        text: L10n.t ? L10n.t.answerMethod : "Answer Method"
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: secici.theme.scheme.onSurface
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        WizardMethodOption {
            objectName: "cevaplamaY"
            iconName: "edit"
            label: L10n.t ? L10n.t.writtenAnswer : "Written Answer"
            selected: secici.kod === "y"
            onClicked: secici.sec("y")
        }
        WizardMethodOption {
            objectName: "cevaplamaC"
            iconName: "list"
            label: L10n.t ? L10n.t.multipleChoice : "Multiple Choice"
            selected: secici.kod === "c"
            onClicked: secici.sec("c")
        }
        WizardMethodOption {
            objectName: "cevaplamaM2"
            iconName: "check_circle"
            label: L10n.t ? L10n.t.answerWithoutOptions : "Alt Şıksız"
            selected: secici.kod === "m2"
            onClicked: secici.sec("m2")
        }
    }
}
