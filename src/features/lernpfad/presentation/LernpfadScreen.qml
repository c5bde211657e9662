import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The learning path, for administrators: a spinner while the role loads, the path's body for an
// administrator, and for anyone else a page that says why it is closed, with a way back.
RoutePage {
    id: page
    objectName: "lernpfadScreen"
    readonly property var theme: App.theme.current

    LernpfadGovdeKontrol { id: kontrol }

    // Back from a page over it (a step, the weak spot's practice): the weak-point card follows
    // what was practised there.
    property bool _ortulu: false
    StackView.onDeactivated: _ortulu = true
    StackView.onActivated: if (_ortulu) { _ortulu = false; kontrol.yenidenGorundu() }

    // F5 reloads, in place of pulling the list down (the page or a control on it has the keyboard).
    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_F5 && kontrol.sayfa === "govde") {
            kontrol.yenile()
            event.accepted = true
        }
    }

    LoadingSpinner {
        objectName: "lernpfadRolYukleniyor"
        anchors.centerIn: parent
        visible: kontrol.sayfa === "yukleniyor"
    }

    Loader {
        anchors.fill: parent
        active: kontrol.sayfa === "govde"
        sourceComponent: LernpfadGovde { ctrl: kontrol }
    }

    Loader {
        anchors.fill: parent
        active: kontrol.sayfa === "kapali"
        sourceComponent: ColumnLayout {
            spacing: 0
            LernpfadAppBar { Layout.fillWidth: true; ctrl: kontrol; ilerlemeGoster: false }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ColumnLayout {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 48, 440)
                    spacing: 16
                    IconGlyph {
                        Layout.alignment: Qt.AlignHCenter
                        name: "lock"
                        size: 48
                        color: page.theme.accent
                    }
                    Label {
                        objectName: "lernpfadKapaliBaslik"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: L10n.t ? L10n.t.lpClosedTitle : "The learning path is not open yet"
                        font.pixelSize: page.theme.textTheme.titleLarge.size
                        font.weight: Font.Bold
                        color: page.theme.scheme.onSurface
                    }
                    Label {
                        objectName: "lernpfadKapaliMetin"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: L10n.t ? L10n.t.lpClosedBody
                                     : "This page is being tried out and is open to administrators only."
                        color: page.theme.scheme.onSurfaceVariant
                    }
                    Button {
                        id: geriButonu
                        objectName: "lernpfadKapaliGeri"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 8
                        text: L10n.t ? L10n.t.goBack : "Go Back"
                        Component.onCompleted: forceActiveFocus()
                        onClicked: kontrol.geri()
                        contentItem: Label {
                            text: geriButonu.text
                            color: page.theme.scheme.onPrimary
                            font.weight: Font.Medium
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            implicitWidth: 120
                            implicitHeight: 40
                            radius: 20
                            color: page.theme.scheme.primary
                            border.width: geriButonu.visualFocus ? 2 : 0
                            border.color: page.theme.scheme.onSurface
                        }
                    }
                }
            }
        }
    }
}
