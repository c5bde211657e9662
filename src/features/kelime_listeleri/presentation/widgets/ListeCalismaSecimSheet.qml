import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The choice of exercise for a word list: words in sentences or word from meaning. Closes with
// "cumle" or "anlam".
Item {
    id: sheet
    objectName: "listeCalismaSecimSheet"
    property var request: null
    property string listeAdi

    readonly property var theme: App.theme.current
    property Item initialFocus: cumleSecim
    implicitHeight: column.implicitHeight + 48
    LayoutMirroring.enabled: App.locale.rightToLeft
    LayoutMirroring.childrenInherit: true

    component Secim: AbstractButton {
        id: secim
        property string iconName
        property color accent
        property string baslik
        property string aciklama
        Layout.fillWidth: true
        Accessible.name: baslik
        Accessible.description: aciklama
        implicitHeight: satir.implicitHeight + 24
        background: Rectangle {
            radius: 14
            color: secim.down ? Qt.rgba(secim.accent.r, secim.accent.g, secim.accent.b, 0.12)
                              : Qt.rgba(secim.accent.r, secim.accent.g, secim.accent.b, 0.06)
            FocusRing { control: secim; controlRadius: 14 }
        }
        contentItem: RowLayout {
            id: satir
            spacing: 14
            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 12
                color: Qt.rgba(secim.accent.r, secim.accent.g, secim.accent.b, 0.15)
                IconGlyph { anchors.centerIn: parent; name: secim.iconName; size: 24; color: sheet.theme.textTone(secim.accent) }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: secim.baslik
                    font.bold: true
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                    color: sheet.theme.scheme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: secim.aciklama
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    color: sheet.theme.scheme.onSurfaceVariant
                }
            }
            IconGlyph { name: "chevron_right"; flipInRtl: true; size: 22; color: sheet.theme.scheme.onSurfaceVariant }
        }
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 40
        height: 4
        radius: 2
        color: sheet.theme.scheme.outlineVariant
    }

    ColumnLayout {
        id: column
        width: Math.min(parent.width - 40, 520)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        spacing: 12
        Label {
            objectName: "listeSecimBaslik"
            Layout.fillWidth: true
            text: sheet.listeAdi
            font.bold: true
            font.pixelSize: 18
            wrapMode: Text.Wrap
            color: sheet.theme.scheme.onSurface
        }
        Secim {
            id: cumleSecim
            objectName: "listeSecimCumle"
            iconName: "menu_book"
            accent: sheet.theme.scheme.primary
            baslik: L10n.t ? L10n.t.listPracticeSentenceTitle : "Cümle İçinde Kelime Çalışma"
            aciklama: L10n.t ? L10n.t.listPracticeSentenceDesc : "Cümle ve çeviri odaklı kelime çalışması"
            onClicked: if (sheet.request) sheet.request.close("cumle")
        }
        Secim {
            objectName: "listeSecimAnlam"
            iconName: "search"
            accent: sheet.theme.scheme.tertiary
            baslik: L10n.t ? L10n.t.listPracticeMeaningTitle : "Anlamıyla Kelime Çalışma"
            aciklama: L10n.t ? L10n.t.listPracticeMeaningDesc : "Çeviriden doğru kelimeyi bulma"
            onClicked: if (sheet.request) sheet.request.close("anlam")
        }
    }
}
