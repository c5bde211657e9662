import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Tells that the word takes more than one article.
Item {
    id: dialog
    objectName: "resultArticleDialog"
    property var request: null
    /** The articles joined with " / ". */
    property string articles: ""
    readonly property var theme: ThemeScope.theme
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "info_outline"
            font.family: App.theme.iconFont
            font.pixelSize: 24
            color: dialog.theme.scheme.secondary
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "resultArticleText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: dialog.theme.scheme.onSurface
            text: L10n.t ? L10n.t.multiArticleInfo(dialog.articles)
                         : "Bu kelime birden fazla artikel alır: " + dialog.articles + "."
        }
        FlatTextButton {
            objectName: "resultArticleClose"
            Layout.alignment: Qt.AlignRight
            text: L10n.t ? L10n.t.lpContinue : "Tamam"
            onClicked: if (dialog.request) dialog.request.close()
        }
    }
}
