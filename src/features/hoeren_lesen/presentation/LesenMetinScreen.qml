import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The reader: the open text with its facts, the analysed view, the settings, the translation and
// the quiz. The text and its settings are the reading state holder's.
RoutePage {
    id: page
    objectName: "lesenMetinScreen"
    readonly property var theme: App.theme.current

    LesenMetinController { id: ctl }

    header: DersAppBar {
        title: ctl.durum === "metin" ? ctl.konu : ""
        DersAksiyonu {
            objectName: "lesenAyarlarAc"
            visible: ctl.durum === "metin"
            iconName: "settings"
            tip: L10n.t ? L10n.t.lesenAyarlar : "Ayarlar"
            onClicked: ctl.ayarlarAc()
        }
        DersAksiyonu {
            objectName: "lesenCeviriAc"
            visible: ctl.durum === "metin"
            iconName: "translate"
            tip: L10n.t ? L10n.t.lesenCeviriGoster : "Çeviriyi göster"
            onClicked: ctl.ceviriAc()
        }
    }

    LoadingSpinner { anchors.centerIn: parent; visible: ctl.durum === "yukleniyor" }
    Label {
        objectName: "lesenMetinBos"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: ctl.durum === "bos"
        text: ctl.bosMetni
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: page.theme.scheme.onSurfaceVariant
    }

    ColumnLayout {
        anchors.fill: parent
        visible: ctl.durum === "metin"
        spacing: 0

        Label {
            objectName: "lesenOlgular"
            Layout.fillWidth: true
            Layout.margins: 12
            text: ctl.olgular
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: page.theme.textTheme.bodySmall.size
            color: page.theme.scheme.onSurfaceVariant
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: page.theme.scheme.outlineVariant }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: metinSutunu.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}
            Column {
                id: metinSutunu
                width: Math.min(parent.width - 32, 760)
                x: (parent.width - width) / 2
                y: 16
                spacing: 16
                Text {
                    objectName: "lesenBaslik"
                    width: parent.width
                    text: ctl.baslik
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    LayoutMirroring.enabled: false
                    font.pixelSize: page.theme.textTheme.headlineSmall.size
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSurface
                }
                AnalizliMetinGorunumu {
                    width: parent.width
                    paragraflar: ctl.paragraflar
                    onKelimeTiklandi: (kelime, pos) => ctl.kelimeAc(kelime, pos)
                }
            }
        }

        Button {
            id: quizButonu
            objectName: "lesenQuizBasla"
            Layout.fillWidth: true
            Layout.margins: 12
            enabled: ctl.soruSayisi > 0
            text: ctl.quizMetni
            onClicked: ctl.quizAc()
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                IconGlyph { name: "quiz"; size: 20; color: quizButonu.enabled ? page.theme.scheme.onPrimary : page.theme.scheme.onSurfaceVariant }
                Label {
                    text: quizButonu.text
                    color: quizButonu.enabled ? page.theme.scheme.onPrimary : page.theme.scheme.onSurfaceVariant
                    font.weight: Font.Bold
                }
                Item { Layout.fillWidth: true }
            }
            background: Rectangle {
                implicitHeight: 48
                radius: 24
                color: quizButonu.enabled ? page.theme.scheme.primary : page.theme.scheme.surfaceContainerHighest
            }
        }
    }
}
