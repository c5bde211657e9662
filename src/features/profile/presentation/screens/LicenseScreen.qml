import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The sources of the content and their licences: the dictionary's attribution, the open-source
// components, and the statement on AI-assisted content.
RoutePage {
    id: page
    objectName: "licenseScreen"
    readonly property var theme: App.theme.current

    header: ProfilAppBar { title: L10n.t ? L10n.t.licensesTitle : "Lisanslar ve Kaynaklar" }

    component LisansKarti: ElevatedCard {
        id: kart
        property string iconName
        property string title
        property string body
        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 32
        RowLayout {
            id: inner
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 14
            IconGlyph {
                Layout.alignment: Qt.AlignTop
                name: kart.iconName
                size: 26
                color: kart.theme.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: kart.title
                    font.bold: true
                    wrapMode: Text.Wrap
                    color: kart.theme.scheme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: kart.body
                    wrapMode: Text.Wrap
                    color: kart.theme.scheme.onSurfaceVariant
                }
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 32, 720)
            x: (flick.width - width) / 2
            y: 16
            spacing: 12

            LisansKarti {
                objectName: "wiktionaryCard"
                iconName: "menu_book"
                title: L10n.t ? L10n.t.licensesWiktionaryTitle : "Wiktionary (CC BY-SA 4.0)"
                body: L10n.t ? L10n.t.licensesWiktionaryBody
                             : "Dictionary word data is partly based on Wiktionary (wiktionary.org), licensed under CC BY-SA 4.0 (Wikimedia Foundation)."
            }
            LisansKarti {
                objectName: "freedictCard"
                iconName: "translate"
                title: L10n.t ? L10n.t.licensesFreedictTitle : "FreeDict (GPL)"
                body: L10n.t ? L10n.t.licensesFreedictBody
                             : "Further words of the German–English and German–Turkish dictionary come from the FreeDict dictionaries (freedict.org: Ding and Ferheng), licensed under the GNU GPL. The full licence texts are in the list of open-source licences."
            }
            AyarKarti {
                AyarSatiri {
                    objectName: "openSourceLicenses"
                    iconName: "description"
                    title: L10n.t ? L10n.t.licensesPackagesNote : "Açık kaynak paket lisansları"
                    trailing: "chevron"
                    onClicked: App.navigator.pushPage("OpenSourceLicensesScreen.qml")
                }
            }
            LisansKarti {
                objectName: "aiCard"
                iconName: "smart_toy"
                title: L10n.t ? L10n.t.licensesAiTitle : "Yapay zekâ üretimi içerik"
                body: L10n.t ? L10n.t.licensesAiBody
                             : "Dersler, örnek cümleler ve çeviriler yapay zekâ desteğiyle üretilir ve AB AI Act Md. 50 kapsamında beyan edilir."
            }
        }
    }
}
