import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The number drill's on-screen pad: digits, the category's separator, 0 and delete, then Send.
// A key changes the bound answer field and leaves the cursor at its end.
ColumnLayout {
    id: pad
    property var alan: null
    property string kategori: ""
    property var gonder: null
    readonly property var theme: ThemeScope.theme
    readonly property string ayirac: SayiV2Gorunum.ayirac(kategori)
    width: Math.min(360, parent ? parent.width : 360)
    Layout.preferredWidth: Math.min(360, parent ? parent.width : 360)
    spacing: 8

    function bas(tus) {
        if (!alan)
            return
        alan.text = SayiV2Gorunum.tusaBas(alan.text, tus)
        alan.cursorPosition = alan.text.length
    }

    component Tus: AbstractButton {
        id: tus
        property string etiket
        property color zemin: pad.theme.scheme.surfaceContainerHigh
        property color yazi: pad.theme.scheme.onSurface
        objectName: "sayiTus_" + etiket
        // A click leaves the keyboard in the answer field, where typed digits go too.
        focusPolicy: Qt.TabFocus
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 52
        Accessible.name: etiket
        onClicked: pad.bas(etiket)
        background: Rectangle { radius: 12; color: tus.down ? Qt.darker(tus.zemin, 1.1) : tus.zemin }
        contentItem: Label {
            text: tus.etiket
            font.pixelSize: 22
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: tus.yazi
        }
    }

    Repeater {
        model: [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"]]
        RowLayout {
            required property var modelData
            Layout.fillWidth: true
            // The keys keep 1-2-3 from the left in every interface language, as a telephone's pad does.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            spacing: 8
            Tus { etiket: modelData[0] }
            Tus { etiket: modelData[1] }
            Tus { etiket: modelData[2] }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        spacing: 8
        Tus {
            visible: pad.ayirac !== ""
            etiket: pad.ayirac
            zemin: pad.theme.scheme.primaryContainer
            yazi: pad.theme.scheme.onPrimaryContainer
        }
        Item { visible: pad.ayirac === ""; Layout.fillWidth: true; Layout.preferredWidth: 1; implicitHeight: 52 }
        Tus { etiket: "0" }
        Tus {
            objectName: "sayiTus_sil"
            etiket: "⌫"
            zemin: pad.theme.scheme.errorContainer
            yazi: pad.theme.scheme.onErrorContainer
        }
    }
    FilledIconButton {
        objectName: "sayiPadGonder"
        Layout.fillWidth: true
        implicitHeight: 48
        iconName: "check"
        text: L10n.t ? L10n.t.send : ""
        onClicked: if (typeof pad.gonder === "function") pad.gonder()
    }
}
