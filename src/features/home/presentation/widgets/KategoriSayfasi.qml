import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// A category's page: its coloured header and one card per module; administrators see a
// second, headed section of administrator modules.
RoutePage {
    id: page
    objectName: "kategoriSayfasi"
    readonly property var theme: App.theme.current
    /** The header's writing: white or near-black, whichever reads on its gradient. */
    readonly property color ink: theme.dark ? ctrl.darkText : ctrl.lightText
    initialFocus: list.count > 0 ? null : backButton

    KategoriSayfasiController {
        id: ctrl
        arguments: page.routeEntry ? page.routeEntry.arguments : undefined
    }

    // The 700 ms stagger of the cards, started when the page is made.
    property real stagger: 0
    NumberAnimation on stagger { from: 0; to: 1; duration: 700; running: true }
    function modulAnim(index) {
        const range = ctrl.modulAnim(index)
        const x = Math.min(1, Math.max(0, (stagger - range[0]) / (range[1] - range[0])))
        return 1 - Math.pow(1 - x, 3)
    }

    // The tapped card flies into the header; the header shows once it has landed.
    GecisUcusu {
        id: ucus
        kaynak: ctrl.ucusKaynagi
        hedef: baslikKutusu
        sayfa: page
        kaynakYaricap: 20
        hedefYaricap: 24
        HomeGradientBox {
            anchors.fill: parent
            radius: ucus.yaricap
            from: page.theme.dark ? ctrl.dark1 : ctrl.light1
            to: page.theme.dark ? ctrl.dark2 : ctrl.light2
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            spacing: 10
            IconGlyph { objectName: "gecisUcusuSimge"; name: ctrl.icon; size: 26; color: page.ink }
            Label {
                objectName: "gecisUcusuBaslik"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: ctrl.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: page.ink
                font.pixelSize: 19
                font.weight: Font.Bold
            }
        }
    }
    StackView.onActivating: ucus.basla()

    header: Item {
        objectName: "kategoriBaslik"
        implicitHeight: 120
        opacity: ucus.ucuyor ? 0 : 1
        HomeGradientBox {
            id: baslikKutusu
            objectName: "kategoriBaslikKutusu"
            anchors.fill: parent
            anchors.margins: 12
            radius: 24
            from: page.theme.dark ? ctrl.dark1 : ctrl.light1
            to: page.theme.dark ? ctrl.dark2 : ctrl.light2
        }
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            anchors.leftMargin: 16
            anchors.rightMargin: 20
            spacing: 8
            ToolButton {
                id: backButton
                objectName: "kategoriGeri"
                implicitWidth: 48
                implicitHeight: 48
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: L10n.t ? L10n.t.backButton : "Geri"
                Accessible.name: ToolTip.text
                onClicked: ctrl.geri()
                contentItem: IconGlyph { name: "arrow_back"; flipInRtl: true; size: 24; color: page.ink }
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        radius: 24
                        color: "white"
                        opacity: backButton.down ? 0.2 : (backButton.hovered || backButton.visualFocus) ? 0.12 : 0
                    }
                    FocusRing { control: backButton; controlRadius: 24; gap: -4; ringColor: page.ink }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "kategoriSayfaBaslik"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: ctrl.title
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    color: page.ink
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: ctrl.subtitle
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    font.pixelSize: 14
                    color: page.ink
                }
            }
            // Subdued, yet an icon that reads at 3:1 on the lightest of the gradients (Integration's green).
            IconGlyph { name: ctrl.icon; size: 36; color: Qt.rgba(page.ink.r, page.ink.g, page.ink.b, 0.75) }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MisafirBanner {
            visible: ctrl.misafir
            Layout.fillWidth: true
            Layout.maximumWidth: 720
            Layout.alignment: Qt.AlignHCenter
            margin: 12
        }
        ListView {
            id: list
            objectName: "kategoriModulleri"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            topMargin: 8
            bottomMargin: 16
            // The gap between rows is each row's own (below it, but for the last): a heading
            // without a text takes no room, so the cards around it keep the gap of any other two.
            spacing: 0
            readonly property real gap: 10
            model: ctrl.girdiler
            delegate: Item {
                id: entry
                required property var modelData
                required property int index
                readonly property bool bosBaslik: modelData.tur === "baslik" && !modelData.title
                readonly property real altBosluk: bosBaslik || index === list.count - 1 ? 0 : list.gap
                width: Math.min(list.width - 24, 720)
                x: (list.width - width) / 2
                height: bosBaslik ? 0
                        : (modelData.tur === "baslik" ? heading.implicitHeight + 12 : card.implicitHeight) + altBosluk
                Label {
                    id: heading
                    objectName: "kategoriAdminBaslik"
                    visible: entry.modelData.tur === "baslik" && !entry.bosBaslik
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: entry.altBosluk
                    anchors.left: parent.left
                    anchors.right: parent.right
                    horizontalAlignment: Text.AlignLeft
                    text: entry.modelData.title || ""
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    color: page.theme.scheme.onSurfaceVariant
                }
                ModulKarti {
                    id: card
                    objectName: "modulKarti_" + (entry.modelData.route || "")
                    visible: entry.modelData.tur === "modul"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: implicitHeight
                    iconName: entry.modelData.icon || ""
                    title: entry.modelData.title || ""
                    subtitle: entry.modelData.subtitle || ""
                    // The category's hue in a tone that reads as text on the card.
                    accent: App.theme.readableTone(ctrl.light1, page.theme.scheme.surface)
                    kullanilamaz: entry.modelData.kullanilamaz === true
                    bugun: entry.modelData.bugun === true
                    anim: page.modulAnim(entry.index)
                    focus: entry.ListView.isCurrentItem
                    onClicked: ctrl.modulAc(entry.modelData.route)
                }
            }
        }
    }
}
