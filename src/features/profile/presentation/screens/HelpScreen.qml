import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Help: how speech output works, and the row that downloads the dictionary again.
RoutePage {
    id: page
    objectName: "helpScreen"
    readonly property var theme: App.theme.current

    header: ProfilAppBar { title: L10n.t ? L10n.t.helpTitle : "Yardım" }

    DictionaryRefreshController { id: sozluk }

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
            spacing: 0

            AyarKarti {
                AyarSatiri {
                    id: ttsEntry
                    objectName: "ttsHelpEntry"
                    iconName: "help_outline"
                    title: L10n.t ? L10n.t.ttsHelpTitle : "Seslendirme (TTS)"
                    onClicked: expanded = !expanded
                    trailing: "expand"
                }
                ColumnLayout {
                    objectName: "ttsHelpBody"
                    visible: ttsEntry.expanded
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 16
                    spacing: 10
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: L10n.t ? L10n.t.ttsHelpIntro : "Kelimeleri ve cümleleri sesli duyabilirsin."
                        wrapMode: Text.Wrap
                        color: page.theme.scheme.onSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: L10n.t ? L10n.t.ttsHelpAndroidTitle : "Android'de ses dosyası ekleme (isteğe bağlı)"
                        wrapMode: Text.Wrap
                        font.bold: true
                        color: page.theme.scheme.onSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: L10n.t ? L10n.t.ttsHelpAndroidSteps : ""
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        lineHeight: 1.6
                        color: page.theme.scheme.onSurfaceVariant
                    }
                }
            }
            AyarKarti {
                Layout.topMargin: 12
                AyarSatiri {
                    objectName: "dictRefreshRow"
                    iconName: "sync"
                    title: L10n.t ? L10n.t.dictRefresh : "Refresh Dictionary"
                    trailing: "chevron"
                    onClicked: sozluk.yenile()
                }
            }
        }
    }
}
