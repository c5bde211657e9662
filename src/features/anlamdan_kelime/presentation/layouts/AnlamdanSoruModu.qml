import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The questions of a running session: loading, no question (with a way back), the written
// answer or one of the three looks of a choice answer, each in its own theme.
Item {
    id: mode
    objectName: "anlamdanSoruModu"
    required property AnlamdanKelimeScreenController controller
    readonly property AnlamdanKelimeProvider provider: controller.provider
    readonly property var theme: ThemeScope.theme

    LoadingSpinner {
        objectName: "anlamdanYukleniyor"
        anchors.centerIn: parent
        size: 32
        visible: mode.provider.yukleniyor
    }

    ColumnLayout {
        objectName: "anlamdanSoruYok"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: !mode.provider.yukleniyor && !mode.provider.mevcutSoru
        spacing: 16
        IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "sentiment_dissatisfied"; size: 48; color: "#9E9E9E" }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.t.noQuestionFoundFilters
            color: mode.theme.scheme.onSurfaceVariant
        }
        Button {
            id: back
            objectName: "anlamdanGeriDon"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t.goBack
            onClicked: mode.provider.oturumuBitir()
            contentItem: Label { text: back.text; font.weight: Font.DemiBold; color: mode.theme.scheme.onPrimary; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
            background: Rectangle {
                implicitHeight: 44
                implicitWidth: 160
                radius: 22
                color: mode.theme.scheme.primary
                border.width: back.visualFocus ? 2 : 0
                border.color: mode.theme.scheme.onSurface
            }
        }
    }

    Loader {
        id: area
        objectName: "anlamdanSoruAlani"
        anchors.fill: parent
        // While the next question loads only the spinner shows: the answered one cannot be answered again.
        active: !!mode.provider.mevcutSoru
        visible: !mode.provider.yukleniyor
        sourceComponent: !mode.provider.cevaplamaCoktanSecme ? written
                       : mode.provider.gorunumTuru === "quizGame" ? quiz
                       : mode.provider.gorunumTuru === "immersion" ? immersion : classic
    }
    Component { id: written; AnlamdanYaziliMod { controller: mode.controller } }
    Component { id: classic; AnlamdanKlasikLayout { controller: mode.controller } }
    Component { id: quiz; AnlamdanQuizLayout { controller: mode.controller } }
    Component { id: immersion; AnlamdanImmersionLayout { controller: mode.controller } }
}
