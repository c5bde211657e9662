import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// Three swipeable pages that introduce the app; skip or finish leads home.
RoutePage {
    id: page
    objectName: "onboardingScreen"
    OnboardingScreenController { id: ctrl }
    readonly property var theme: App.theme.current
    initialFocus: mainButton

    readonly property var pages: [
        { icon: "school", title: L10n.t.onbTitle1, body: L10n.t.onbBody1 },
        { icon: "translate", title: L10n.t.onbTitle2, body: L10n.t.onbBody2 },
        { icon: "devices", title: L10n.t.onbTitle4, body: L10n.t.onbBody4 }
    ]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            // Back to the welcome screen (Escape, Alt+Left and the mouse's back button do the same).
            AuthTextButton {
                id: backButton
                objectName: "backButton"
                implicitWidth: 44
                textColor: page.theme.scheme.onSurface
                Accessible.name: L10n.t.goBack
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: L10n.t.goBack
                contentItem: IconGlyph {
                    name: "arrow_back"
                    flipInRtl: true
                    size: 24
                    color: page.theme.scheme.onSurface
                }
                onClicked: App.navigator.pop()
            }
            Item { Layout.fillWidth: true }
            AuthTextButton {
                objectName: "skipButton"
                text: L10n.t.onbSkip
                onClicked: ctrl.finish()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SwipeView {
                id: swipe
                objectName: "pages"
                anchors.fill: parent
                clip: true
                // The controller holds the page: the dots, the button and the view all follow it.
                currentIndex: ctrl.pageIndex
                onCurrentIndexChanged: ctrl.pageIndex = currentIndex
                Component.onCompleted: contentItem.highlightMoveDuration = 250
                Repeater {
                    model: page.pages
                    Item {
                        required property var modelData
                        ColumnLayout {
                            anchors.centerIn: parent
                            width: Math.min(parent.width - 32, 520)
                            spacing: 18
                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                font.family: App.theme.iconFont
                                font.pixelSize: 96
                                color: page.theme.accent
                                text: modelData.icon
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: modelData.title
                                font.pixelSize: page.theme.textTheme.displaySmall.size
                                font.bold: true
                                color: page.theme.scheme.onSurface
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: modelData.body
                                font.pixelSize: page.theme.textTheme.bodyLarge.size
                                color: page.theme.scheme.onSurfaceVariant
                            }
                        }
                    }
                }
            }

            // Only the left button drags the pages. A press of another button reached the
            // view and left it waiting for a release it never took, after which it no
            // longer followed the dots and the button: such presses stop here.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton | Qt.MiddleButton
            }
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Repeater {
                model: ctrl.pageCount
                Rectangle {
                    required property int index
                    objectName: "dot_" + index
                    height: 8
                    radius: 4
                    width: index === ctrl.pageIndex ? 24 : 8
                    color: index === ctrl.pageIndex ? page.theme.accent : page.theme.scheme.outline
                    Behavior on width { NumberAnimation { duration: 200 } }
                    Behavior on color { ColorAnimation { duration: 200 } }
                }
            }
        }

        Button {
            id: mainButton
            objectName: "mainButton"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: 50
            text: ctrl.lastPage ? L10n.t.onbStart : L10n.t.onbNext
            contentItem: Item {
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 26; height: 26
                    running: ctrl.busy
                    visible: ctrl.busy
                }
                Label {
                    anchors.centerIn: parent
                    visible: !ctrl.busy
                    text: mainButton.text
                    color: page.theme.elevatedButton.foreground
                    font.pixelSize: page.theme.elevatedButton.labelStyle.size
                    font.bold: true
                }
            }
            background: Rectangle {
                radius: page.theme.elevatedButton.radius
                color: page.theme.elevatedButton.background
                FocusRing { control: mainButton; controlRadius: page.theme.elevatedButton.radius }
            }
            onClicked: ctrl.next() // the view slides over 250 ms
        }
    }
}
