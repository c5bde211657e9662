import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The administrators' gallery of shared views: a list of thirteen entries in six groups and the
// chosen entry's demo. Narrow windows show one at a time; from 600 wide they stand side by side.
RoutePage {
    id: page
    objectName: "adminUiGalleryScreen"
    readonly property var theme: App.theme.current

    YoneticiKorumasi { id: koruma; galeriKurali: true }
    AdminUiGalleryController { id: ctrl }
    Component.onCompleted: Qt.callLater(koruma.ilkKare)

    header: ProfilAppBar { title: L10n.t ? L10n.t.adminGalleryTitle : "Paylaşılan UI Galerisi" }

    LoadingSpinner {
        objectName: "adminGalleryRoleSpinner"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        visible: koruma.durum === "rol"
        size: 32
        message: L10n.t ? L10n.t.galleryLoadingRole : "Rol kontrol ediliyor…"
    }

    Component {
        id: dar
        Item {
            GalleryMasterList {
                anchors.fill: parent
                visible: ctrl.secili === ""
                galeri: ctrl
            }
            GalleryDetailView {
                anchors.fill: parent
                visible: ctrl.secili !== ""
                oge: ctrl.seciliOge
                galeri: ctrl
                geriGoster: true
                onGeri: ctrl.secimiTemizle()
            }
        }
    }
    Component {
        id: genis
        RowLayout {
            spacing: 0
            Rectangle {
                Layout.preferredWidth: 320
                Layout.fillHeight: true
                color: page.theme.scheme.surface
                GalleryMasterList {
                    anchors.fill: parent
                    galeri: ctrl
                }
            }
            Rectangle {
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: page.theme.scheme.outlineVariant
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                GalleryDetailView {
                    anchors.fill: parent
                    visible: ctrl.secili !== ""
                    oge: ctrl.seciliOge
                    galeri: ctrl
                    geriGoster: false
                }
                ColumnLayout {
                    objectName: "galleryEmptyDetail"
                    anchors.centerIn: parent
                    visible: ctrl.secili === ""
                    spacing: 12
                    IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "touch_app_outlined"; size: 64; color: page.theme.scheme.outline }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: L10n.t ? L10n.t.galleryEmptyHint : "Soldan bir bileşen seçin"
                        font.pixelSize: 16
                        color: page.theme.scheme.onSurface
                    }
                }
            }
        }
    }

    ResponsiveLayoutBuilder {
        objectName: "adminGalleryLayout"
        anchors.fill: parent
        visible: koruma.durum !== "rol"
        mobile: dar
        tablet: genis
        desktop: genis
    }
}
