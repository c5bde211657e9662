import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The path's body: the app bar over a spinner, a message (load error with a retry, or no path)
// or one tab per CEFR block.
ColumnLayout {
    id: govde
    objectName: "lernpfadGovde"
    required property LernpfadGovdeKontrol ctrl
    readonly property var theme: App.theme.current
    spacing: 0

    // The block codes the tabs are made of; replaced only when the blocks change, so that the
    // tabs keep their own state (line, scroll) over refreshes.
    property var kodlar: []
    function kodlariGuncelle() {
        var yeni = ctrl.bloklar.map(function (b) { return b.blok })
        if (yeni.join("|") !== kodlar.join("|"))
            kodlar = yeni
    }
    Connections {
        target: govde.ctrl
        function onChanged() { govde.kodlariGuncelle() }
    }
    Component.onCompleted: {
        kodlariGuncelle()
        // After the first frame: refresh the progress, or load the path when none is held.
        Qt.callLater(function () { if (govde.ctrl) govde.ctrl.ilkKare() })
    }

    LernpfadAppBar { Layout.fillWidth: true; ctrl: govde.ctrl }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        LoadingSpinner {
            objectName: "lernpfadYukleniyor"
            anchors.centerIn: parent
            visible: govde.ctrl.durum === "yukleniyor"
        }

        // A load error or no path: a message near the top of a list that can be pulled to refresh.
        Flickable {
            id: mesajListesi
            anchors.fill: parent
            visible: govde.ctrl.durum === "hata" || govde.ctrl.durum === "yolYok"
            contentWidth: width
            contentHeight: height + 1
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (contentY < -72) govde.ctrl.yenile()
            ColumnLayout {
                x: 24
                y: 96
                width: mesajListesi.width - 48
                spacing: 16
                LernpfadYenilemeGostergesi { Layout.alignment: Qt.AlignHCenter; ctrl: govde.ctrl }
                Label {
                    objectName: "lernpfadMesaj"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: govde.ctrl.durum === "hata"
                          ? (L10n.t ? L10n.t.lpLoadError : "Beim Laden ist ein Fehler aufgetreten.")
                          : (L10n.t ? L10n.t.lpNoPath : "Dir ist noch kein Lernpfad zugewiesen.")
                    color: govde.theme.scheme.onSurfaceVariant
                }
                Button {
                    id: tekrarButonu
                    objectName: "lernpfadTekrarDene"
                    Layout.alignment: Qt.AlignHCenter
                    visible: govde.ctrl.durum === "hata"
                    enabled: !govde.ctrl.yenileniyor
                    text: L10n.t ? L10n.t.tryAgain : "Try again"
                    onClicked: govde.ctrl.yenile()
                    contentItem: Label {
                        text: tekrarButonu.text
                        color: govde.theme.scheme.onPrimary
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitWidth: 140
                        implicitHeight: 40
                        radius: 20
                        color: govde.theme.scheme.primary
                        opacity: tekrarButonu.enabled ? 1 : 0.6
                        border.width: tekrarButonu.visualFocus ? 2 : 0
                        border.color: govde.theme.scheme.onSurface
                    }
                }
            }
        }

        ColumnLayout {
            anchors.fill: parent
            visible: govde.ctrl.durum === "sekmeler"
            spacing: 0

            // One tab per block. A row of our own rather than a TabBar: mirrored (right to
            // left), the TabBar's list laid its tabs out while the bar was still zero wide and
            // kept them out of sight.
            Rectangle {
                id: sekmeCubugu
                objectName: "lernpfadSekmeler"
                Layout.fillWidth: true
                implicitHeight: sekmeSirasi.implicitHeight
                color: govde.theme.appBar.background
                property int currentIndex: 0
                property bool ilkSecildi: false
                function setCurrentIndex(i) { currentIndex = i }

                Flickable {
                    anchors.fill: parent
                    contentWidth: Math.max(width, sekmeSirasi.implicitWidth)
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Row {
                        id: sekmeSirasi
                        anchors.left: parent.left
                        Repeater {
                            id: sekmeTekrari
                            model: govde.kodlar
                            TabButton {
                                id: sekme
                                required property int index
                                required property string modelData
                                readonly property var bilgi: govde.ctrl.bloklar[index] || ({})
                                objectName: "lernpfadSekme_" + modelData
                                width: implicitWidth
                                checkable: false
                                checked: index === sekmeCubugu.currentIndex
                                onClicked: sekmeCubugu.currentIndex = index
                                contentItem: RowLayout {
                                    spacing: 6
                                    Label {
                                        objectName: "lernpfadSekmeEtiketi"
                                        text: sekme.bilgi.etiket || sekme.modelData
                                        font.weight: sekme.checked ? Font.Bold : Font.Medium
                                        // Tones that read on the bar's colour (the brand cyan in the light theme).
                                        color: App.theme.readableTone(sekme.checked ? govde.theme.accent : govde.theme.scheme.onSurfaceVariant,
                                                                      govde.theme.appBar.background)
                                    }
                                    IconGlyph {
                                        objectName: "lernpfadSekmeTamam"
                                        visible: sekme.bilgi.tamam === true
                                        name: "check_circle"
                                        size: 16
                                        color: govde.theme.semantic.success
                                    }
                                }
                                background: Rectangle {
                                    implicitHeight: 44
                                    color: "transparent"
                                    Rectangle {
                                        anchors.bottom: parent.bottom
                                        width: parent.width
                                        height: 3
                                        visible: sekme.checked
                                        color: App.theme.readableTone(govde.theme.accent, govde.theme.appBar.background)
                                    }
                                    Rectangle {
                                        anchors.fill: parent
                                        color: govde.theme.scheme.onSurface
                                        opacity: sekme.hovered || sekme.visualFocus ? 0.06 : 0
                                    }
                                }
                            }
                            // The tab first shown is the active step's block.
                            onItemAdded: function (index, item) {
                                if (!sekmeCubugu.ilkSecildi && index === govde.ctrl.ilkSekme) {
                                    sekmeCubugu.ilkSecildi = true
                                    sekmeCubugu.setCurrentIndex(index)
                                }
                            }
                        }
                    }
                }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: sekmeCubugu.currentIndex
                Repeater {
                    model: govde.kodlar
                    LpfBlokSekmesi {
                        required property string modelData
                        blok: modelData
                        ctrl: govde.ctrl
                    }
                }
            }
        }
    }
}
