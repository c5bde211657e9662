import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The language sheet of the welcome screen: interface languages and, for a
// German interface, content languages. Its own labels keep the language in
// which it was opened.
Item {
    id: sheet
    objectName: "languageSheet"
    property var request
    property WelcomeScreenController controller
    readonly property var pal: controller.palette
    property AppLocalizations t: null
    readonly property bool ownBackground: true
    Component.onCompleted: t = L10n.t
    // The labels are capitalised by the rules of the language they are written in.
    readonly property string textLocale: t ? t.localeName : "tr"
    // The keyboard starts on the language in use.
    property Item initialFocus: null

    // At most 78 % of the window's height.
    implicitHeight: Math.min(content.implicitHeight + 40, (Window.window ? Window.window.height : 800) * 0.78)

    property real stagger: 0
    NumberAnimation on stagger { from: 0; to: 1; duration: 1300; running: true }
    function cardIn(k) {
        const a = Math.min(0.045 * k, 0.55), b = Math.min(0.045 * k + 0.35, 1.0)
        const x = Math.max(0, Math.min(1, (stagger - a) / (b - a)))
        return 1 - Math.pow(1 - x, 3)
    }

    Rectangle {
        anchors.fill: parent
        color: sheet.pal.background
        radius: 20
        border.color: sheet.pal.border
    }

    Rectangle {
        id: handle
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 44; height: 5; radius: 2.5
        color: sheet.pal.border
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 26
        anchors.bottomMargin: 14
        contentHeight: content.implicitHeight
        clip: true

        ColumnLayout {
            id: content
            width: parent.width - 40
            x: 20
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: sheet.controller.upper(sheet.t ? sheet.t.welcomeScreenLanguageLabel : "Arayüz dili", sheet.textLocale)
                color: sheet.pal.mutedText
                font.pixelSize: 12; font.bold: true; font.letterSpacing: SharedViewRules.letterSpacing(text, 1.2)
            }
            Repeater {
                model: sheet.controller.interfaceLanguages
                LanguageCard {
                    required property var modelData
                    required property int index
                    objectName: "interfaceCard_" + modelData.code
                    Layout.fillWidth: true
                    palette_: sheet.pal
                    name: modelData.name
                    flag: modelData.flag
                    selected: sheet.controller.selectedInterfaceCode === modelData.code
                    appear: sheet.cardIn(index)
                    onTapped: sheet.controller.chooseInterfaceLanguage(modelData.code)
                    Component.onCompleted: if (selected) sheet.initialFocus = this
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 10
                visible: sheet.controller.showsContentLanguages
                Label {
                    Layout.fillWidth: true
                    text: sheet.controller.upper(sheet.t ? sheet.t.contentLanguageLabel : "İçerik dili", sheet.textLocale)
                    color: sheet.pal.mutedText
                    font.pixelSize: 12; font.bold: true; font.letterSpacing: SharedViewRules.letterSpacing(text, 1.2)
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: sheet.t ? sheet.t.contentLanguageHint : "Çevirileri ve açıklamaları hangi dilde istiyorsunuz?"
                    color: sheet.pal.mutedText
                    font.pixelSize: 13
                }
                Repeater {
                    model: sheet.controller.contentLanguages
                    LanguageCard {
                        required property var modelData
                        required property int index
                        objectName: "contentCard_" + modelData.code
                        Layout.fillWidth: true
                        palette_: sheet.pal
                        name: modelData.name
                        flag: modelData.flag
                        selected: sheet.controller.selectedContentCode === modelData.code
                        appear: sheet.cardIn(8 + index)
                        onTapped: sheet.controller.chooseContentLanguage(modelData.code)
                    }
                }
            }
        }
    }
}
