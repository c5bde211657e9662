import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The body of a loading screen while it has no content to show: the spinner, or the load's error
// with its retry. It fills its parent; the screen shows its content (and empty text) itself.
Item {
    id: gorunum
    /** A YuklemeDurumu. */
    property var yukleme
    readonly property var theme: ThemeScope.theme
    signal tekrarDene()

    LoadingSpinner {
        objectName: "yuklemeSpinner"
        anchors.centerIn: parent
        visible: gorunum.yukleme.durum === "yukleniyor"
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: gorunum.yukleme.durum === "hata"
        spacing: 12
        Label {
            objectName: "yuklemeHata"
            Layout.fillWidth: true
            text: gorunum.yukleme.hataMetni
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: gorunum.theme.errorText
        }
        Button {
            objectName: "yuklemeTekrarDene"
            Layout.alignment: Qt.AlignHCenter
            text: gorunum.yukleme.tekrarDeneMetni
            onClicked: gorunum.tekrarDene()
        }
    }
}
