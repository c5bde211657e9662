import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The typed answer of the exam's word and production sections: one line and a send button;
// both work only while the question is open.
RowLayout {
    id: row
    property bool acik: true
    property alias alan: field
    signal gonder(string metin)
    readonly property var theme: ThemeScope.theme
    Layout.fillWidth: true
    spacing: 8
    TextField {
        id: field
        objectName: "prufungYaziAlani"
        Layout.fillWidth: true
        enabled: row.acik
        placeholderText: L10n.t ? L10n.t.prufungWrittenHint : "Cevabını yaz…"
        font.pixelSize: 16
        onAccepted: row.gonder(text)
    }
    FilledIconButton {
        objectName: "prufungGonder"
        enabled: row.acik
        iconName: "send"
        text: ""
        implicitWidth: 52
        Accessible.name: L10n.t ? L10n.t.prufungContinue : "Devam"
        onClicked: row.gonder(field.text)
    }
}
