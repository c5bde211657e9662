import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The offline dictionary: a search field and the matches as cards, exact matches first.
// Guests see the members-only panel instead of results.
RoutePage {
    id: page
    objectName: "dictionaryScreen"
    readonly property var theme: App.theme.current
    // Opened with a word, the results take the eye and the field stays unfocused.
    initialFocus: ctrl.ilkSorguVar ? temizleDugmesi : alan

    DictionaryScreenController { id: ctrl }
    Component.onCompleted: {
        ctrl.rotaGirdisi(page.routeEntry)
        alan.text = ctrl.metin
        Qt.callLater(ctrl.baslat)
    }

    header: ProfilAppBar { title: L10n.t ? L10n.t.cardDictionary : "Sözlük" }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 12

        TextField {
            id: alan
            objectName: "dictionarySearchField"
            Layout.fillWidth: true
            Layout.maximumWidth: 720
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.alignment: Qt.AlignHCenter
            leftPadding: 44
            rightPadding: 44
            implicitHeight: 52
            placeholderText: L10n.t ? L10n.t.dictModuleSearchHint : "Almanca kelime arayın..."
            placeholderTextColor: page.theme.scheme.onSurfaceVariant
            color: page.theme.scheme.onSurface
            inputMethodHints: Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeySearch
            background: Rectangle {
                radius: 12
                color: "transparent"
                border.width: alan.activeFocus ? 2 : 1
                border.color: alan.activeFocus ? page.theme.accent : page.theme.scheme.outline
            }
            onTextEdited: ctrl._onChanged(text)
            // Anchors follow the layout's direction (a text field has no `mirrored` of its own).
            IconGlyph {
                objectName: "dictionarySearchIcon"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 12
                name: "search"
                size: 22
                color: page.theme.scheme.onSurfaceVariant
            }
            ToolButton {
                id: temizleDugmesi
                objectName: "dictionaryClear"
                visible: ctrl.metin.length > 0
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 4
                implicitWidth: 40
                implicitHeight: 40
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: L10n.t ? L10n.t.derslerAramaTemizle : "Temizle"
                Accessible.name: ToolTip.text
                contentItem: IconGlyph { name: "close"; size: 20; color: page.theme.scheme.onSurfaceVariant }
                background: Rectangle { radius: 20; color: page.theme.scheme.onSurface; opacity: parent.hovered ? 0.08 : 0 }
                onClicked: {
                    alan.clear()
                    ctrl.temizle()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flickable {
                objectName: "dictionaryGuest"
                anchors.fill: parent
                anchors.margins: 24
                visible: ctrl.govde === "guest"
                contentHeight: kilit.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                GuestLockSheet {
                    id: kilit
                    width: parent.width
                    title: L10n.t ? L10n.t.guestDictLockTitle : "Members only"
                    message: L10n.t ? L10n.t.guestDictLockBody
                                    : "The dictionary is available to registered members. Sign up free to unlock it."
                    onCancelled: App.navigator.pop()
                }
            }
            LoadingSpinner {
                objectName: "dictionarySpinner"
                anchors.centerIn: parent
                size: 32
                visible: ctrl.govde === "loading" || ctrl.govde === "searching"
            }
            ColumnLayout {
                objectName: "dictionaryEmptyHint"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: ctrl.govde === "empty"
                spacing: 12
                IconGlyph {
                    Layout.alignment: Qt.AlignHCenter
                    name: "menu_book"
                    size: 64
                    color: page.theme.scheme.outline
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.dictEmptyHint : "Aramak için bir Almanca kelime yazın"
                    color: page.theme.scheme.onSurfaceVariant
                }
            }
            ColumnLayout {
                objectName: "dictionaryNoResults"
                anchors.centerIn: parent
                width: parent.width - 48
                visible: ctrl.govde === "none"
                spacing: 12
                IconGlyph {
                    Layout.alignment: Qt.AlignHCenter
                    name: "search_off"
                    size: 64
                    color: page.theme.scheme.outline
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.dictNoResults : "Sonuç bulunamadı"
                    color: page.theme.scheme.onSurfaceVariant
                }
            }
            ListView {
                id: liste
                objectName: "dictionaryResults"
                anchors.fill: parent
                visible: ctrl.govde === "list"
                model: ctrl.govde === "list" ? ctrl.sonuclar : []
                spacing: 10
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: DictionaryEntryCard {
                    required property var modelData
                    width: Math.min(liste.width - 32, 720)
                    x: (liste.width - width) / 2
                    entry: modelData
                }
                footer: Label {
                    objectName: "dictionaryAiNote"
                    width: liste.width
                    topPadding: 16
                    bottomPadding: 16
                    leftPadding: 24
                    rightPadding: 24
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.aiGeneratedNote : "Bu içerik yapay zekâ desteğiyle üretilmiştir (AB AI Act Md. 50)."
                    font.pixelSize: page.theme.textTheme.bodySmall.size
                    color: page.theme.scheme.onSurfaceVariant
                }
            }
        }
    }
}
