import QtQuick
import QtQuick.Controls.Basic
import Quillavar

// The welcome screen's content: logo, heading, language choice and Continue. The screen makes
// it from this file once its first picture is shown, so that neither its making nor the loading
// of the types it uses (labels, the busy indicator, the scroll area) comes before that picture.
//
// Not clipped: it fills the page, and the page the window, so what lies outside it lies
// outside the window too; a clip would only double the drawing states of every kind of
// item on the screen (inside and outside the scroll area).
Flickable {
    id: root
    required property WelcomeScreen page
    required property WelcomeScreenController ctrl
    readonly property Item firstFocus: continueButton
    anchors.fill: parent
    contentHeight: Math.max(column.implicitHeight + 64, height)

    Column {
        id: column
        width: Math.min(root.page.width - 48, 440)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(32, (parent.height - implicitHeight) / 2)
        spacing: 18

        // Logo in a ringed circle, breathing after the entrance.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 124; implicitHeight: 124
            opacity: root.page.logoIn
            scale: 1 + 0.02 * root.page.breath
            Rectangle {
                anchors.centerIn: parent
                width: 136; height: 136; radius: 68
                color: root.page.pal.logoGlow
                opacity: 0.6
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: root.page.pal.surface
                border.color: root.page.pal.logoBorder
                border.width: 3
                RasterImage {
                    anchors.fill: parent
                    anchors.margins: 14
                    // Drawn at twice the 96 px it is shown at (a copy of the logo in that size).
                    source: "qrc:/assets/logo/logo_v2_192.png"
                    preserveAspectFit: true
                }
            }
        }

        // Heading.
        Column {
            width: parent.width
            spacing: 8
            opacity: root.page.titleIn
            transform: Translate { y: 0.15 * 120 * (1 - root.page.titleIn) }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Quillavar"
                color: root.page.pal.text
                font.pixelSize: 38; font.bold: true
            }
            Item {
                id: tagline
                objectName: "tagline"
                width: parent.width
                implicitHeight: 30
                clip: true
                property int shown: root.ctrl.taglineIndex
                property string current: root.ctrl.taglines[shown]
                property string previous: ""
                onShownChanged: { previous = taglineA.text; swap.restart() }
                Label {
                    id: taglineB
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: tagline.previous
                    color: root.page.pal.accent
                    font.pixelSize: 20; font.italic: true
                    opacity: 0
                }
                Label {
                    id: taglineA
                    objectName: "taglineText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: tagline.current
                    color: root.page.pal.accent
                    font.pixelSize: 20; font.italic: true
                }
                ParallelAnimation {
                    id: swap
                    NumberAnimation { target: taglineA; property: "opacity"; from: 0; to: 1; duration: 450; easing.type: Easing.OutCubic }
                    NumberAnimation { target: taglineA; property: "y"; from: taglineA.height * 0.35; to: 0; duration: 450; easing.type: Easing.OutCubic }
                    NumberAnimation { target: taglineB; property: "opacity"; from: 1; to: 0; duration: 450; easing.type: Easing.InCubic }
                    NumberAnimation { target: taglineB; property: "y"; from: 0; to: taglineB.height * 0.35; duration: 450; easing.type: Easing.InCubic }
                }
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: (root.page.t ? root.page.t.welcomeAllInOne : "Everything you need to learn German — in one app")
                color: root.page.pal.text
                font.pixelSize: 16
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: (root.page.t ? root.page.t.welcomeScreenSubtitle : "Devam etmek için arayüz dilini seç.")
                color: root.page.pal.mutedText
                font.pixelSize: 14
            }
        }

        // Language button.
        Column {
            width: parent.width
            topPadding: 10
            spacing: 8
            opacity: root.page.langIn
            transform: Translate { y: 0.2 * 110 * (1 - root.page.langIn) }
            Label {
                width: parent.width
                text: root.ctrl.upper(root.page.t ? root.page.t.welcomeScreenLanguageLabel : "Arayüz dili", root.page.textLocale)
                color: root.page.pal.mutedText
                font.pixelSize: 12; font.letterSpacing: SharedViewRules.letterSpacing(text, 1.2); font.bold: true
            }
            AbstractButton {
                id: languageButton
                objectName: "languageButton"
                width: parent.width
                implicitHeight: langCol.implicitHeight + 28
                hoverEnabled: true
                Accessible.name: (root.page.t ? root.page.t.welcomeScreenLanguageLabel : "Arayüz dili") + ": "
                                 + root.ctrl.interfaceLanguages[root.ctrl.currentLanguageIndex].name
                onClicked: root.ctrl.openLanguageSheet()
                background: Rectangle {
                    radius: 16
                    color: root.page.pal.surface
                    border.color: languageButton.hovered ? root.page.pal.mutedText : root.page.pal.border
                    FocusRing { control: languageButton; ringColor: root.page.pal.text; controlRadius: 16 }
                }
                contentItem: Item {}
                Column {
                    id: langCol
                    anchors.centerIn: parent
                    width: parent.width - 28
                    spacing: 10
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 8
                        Repeater {
                            model: root.ctrl.interfaceLanguages
                            Column {
                                spacing: 4
                                required property var modelData
                                required property int index
                                // Each mini flag grows in with a little overshoot, one after another.
                                readonly property real p: Math.max(0, Math.min(1, (root.page.flagsRun - Math.min(0.6 + 0.04 * index, 0.96)) / 0.12))
                                opacity: p
                                scale: 0.3 + 0.7 * p
                                RasterImage {
                                    width: 30; height: 20
                                    // Drawn at twice the mark's size (a copy of each flag in that size).
                                    source: modelData.miniFlag
                                }
                                Rectangle {
                                    width: 30; height: 3; radius: 1.5
                                    color: index === root.ctrl.currentLanguageIndex ? root.page.pal.accent : "transparent"
                                }
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 6
                        Label {
                            objectName: "currentLanguageName"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.ctrl.interfaceLanguages[root.ctrl.currentLanguageIndex].name
                            color: root.page.pal.text
                            font.pixelSize: 16; font.bold: true
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            font.family: App.theme.iconFont
                            font.pixelSize: 20
                            color: root.page.pal.mutedText
                            text: "expand_more"
                        }
                    }
                }
            }
        }

        // Continue.
        Column {
            width: parent.width
            topPadding: 8
            AbstractButton {
                id: continueButton
                objectName: "continueButton"
                width: parent.width
                implicitHeight: 54
                opacity: root.page.buttonIn
                transform: Translate { y: 0.25 * 54 * (1 - root.page.buttonIn) }
                hoverEnabled: true
                text: root.page.t ? root.page.t.startButton : "Devam et"
                onClicked: root.ctrl.tapContinue()
                background: Rectangle {
                    radius: 16
                    color: root.page.pal.buttonFill
                    border.color: root.page.pal.buttonBorder
                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: 6
                        z: -1
                        radius: parent.radius
                        color: root.page.pal.buttonHoverShadow
                        opacity: continueButton.hovered ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 180 } }
                    }
                    FocusRing { control: continueButton; ringColor: root.page.pal.text; controlRadius: 16 }
                }
                contentItem: Item {
                    // Made only while Continue works: the first picture of the screen does without it.
                    Loader {
                        objectName: "continueBusyLoader"
                        anchors.centerIn: parent
                        active: root.ctrl.busy
                        sourceComponent: BusyIndicator {
                            objectName: "continueBusyIndicator"
                            width: 28; height: 28
                            running: true
                            palette.dark: root.page.pal.buttonText
                        }
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        visible: !root.ctrl.busy
                        Label {
                            text: continueButton.text
                            color: root.page.pal.buttonText
                            font.pixelSize: 17; font.bold: true
                        }
                        Label {
                            id: arrow
                            text: "→"
                            color: root.page.pal.buttonText
                            font.pixelSize: 17; font.bold: true
                            // The arrow points the way the interface reads.
                            transform: [
                                Scale { xScale: root.page.LayoutMirroring.enabled ? -1 : 1; origin.x: arrow.width / 2 },
                                Translate { x: (continueButton.hovered ? 4 : 0) * (root.page.LayoutMirroring.enabled ? -1 : 1) }
                            ]
                        }
                    }
                }
            }
        }

        // A member kept without "remember me": Continue goes on as a guest, so the account
        // is named and its sign-in offered beside it.
        Column {
            objectName: "welcomeAccount"
            visible: root.ctrl.uyeEposta !== ""
            width: parent.width
            spacing: 4
            opacity: root.page.buttonIn
            Label {
                objectName: "welcomeAccountText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.page.t ? root.page.t.welcomeAccountKept(root.ctrl.uyeEposta) : root.ctrl.uyeEposta
                color: root.page.pal.mutedText
                font.pixelSize: 13
            }
            AbstractButton {
                id: accountLogin
                objectName: "welcomeAccountLogin"
                anchors.horizontalCenter: parent.horizontalCenter
                implicitHeight: 44
                implicitWidth: accountLoginText.implicitWidth + 32
                hoverEnabled: true
                text: root.page.t ? root.page.t.welcomeAccountLogin : "Hesabıma giriş yap"
                Accessible.role: Accessible.Button
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: root.ctrl.uyeGirisi()
                background: Rectangle {
                    radius: 14
                    color: "transparent"
                    border.color: root.page.pal.border
                    border.width: accountLogin.hovered ? 2 : 1
                    FocusRing { control: accountLogin; ringColor: root.page.pal.text; controlRadius: 14 }
                }
                contentItem: Label {
                    id: accountLoginText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: accountLogin.text
                    color: root.page.pal.accent
                    font.pixelSize: 15; font.bold: true
                }
            }
        }
    }
}
