import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The open text's translation in the content language: loading, failure with a retry, the
// paragraphs, or the note that there is none.
RoutePage {
    id: page
    objectName: "lesenCeviriScreen"
    readonly property var theme: App.theme.current

    LesenCeviriController { id: ctl }
    Timer { interval: 0; running: true; onTriggered: ctl.getir() }

    header: DersAppBar {
        titleItem: ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            spacing: 0
            Label {
                objectName: "ceviriBaslik"
                Layout.fillWidth: true
                text: L10n.t ? L10n.t.lesenCeviriTitle : "Çeviri"
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: page.theme.appBar.titleStyle.size
                font.weight: Font.Bold
                color: page.theme.appBar.foreground
            }
            Label {
                objectName: "ceviriKonu"
                Layout.fillWidth: true
                visible: ctl.konu !== ""
                text: ctl.konu
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: page.theme.textTheme.bodySmall.size
                color: page.theme.appBar.foreground
                opacity: 0.7
            }
        }
    }

    LoadingSpinner { anchors.centerIn: parent; visible: ctl.durum === "yukleniyor" }
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: ctl.durum === "hata"
        spacing: 12
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "cloud_off"; size: 48; color: page.theme.errorText }
        Label {
            objectName: "ceviriHata"
            Layout.fillWidth: true
            text: ctl.hataMetni
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: page.theme.scheme.onSurface
        }
        Button {
            objectName: "ceviriTekrarDene"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.lesenTekrarDene : "Tekrar dene"
            onClicked: ctl.getir()
        }
    }
    Label {
        objectName: "ceviriYok"
        anchors.centerIn: parent
        visible: ctl.durum === "bos"
        text: L10n.t ? L10n.t.lesenCeviriYok : "Bu metnin çevirisi henüz yok"
        horizontalAlignment: Text.AlignHCenter
        color: page.theme.scheme.onSurfaceVariant
    }
    Flickable {
        anchors.fill: parent
        visible: ctl.durum === "ceviri"
        contentWidth: width
        contentHeight: sutun.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: sutun
            width: Math.min(parent.width - 32, 760)
            x: (parent.width - width) / 2
            y: 16
            spacing: 14
            Repeater {
                model: ctl.paragraflar
                delegate: Text {
                    required property string modelData
                    objectName: "ceviriParagrafi"
                    width: sutun.width
                    text: modelData
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    lineHeight: 1.7
                    font.pixelSize: page.theme.textTheme.bodyLarge.size
                    color: page.theme.scheme.onSurface
                }
            }
        }
    }
}
