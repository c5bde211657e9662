import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// One user for an administrator: the information card with the role and its change, and the
// history of the role changes. Administrators only (the guard's empty page for anyone else).
RoutePage {
    id: page
    objectName: "adminUserDetailScreen"
    readonly property var theme: App.theme.current

    YoneticiKorumasi { id: koruma }
    AdminUserDetailController { id: ctrl }
    Component.onCompleted: {
        ctrl.rotaGirdisi(page.routeEntry)
        ctrl.baslat()
        Qt.callLater(koruma.ilkKare)
    }

    header: ProfilAppBar {
        visible: koruma.durum !== "bos"
        title: L10n.t ? L10n.t.adminUsersDetailTitle : "Kullanıcı Detayı"
    }

    component BilgiSatiri: RowLayout {
        id: bs
        property string ikon
        property string etiket
        default property alias deger: degerYeri.data
        spacing: 12
        IconGlyph { name: bs.ikon; size: 20; color: page.theme.scheme.onSurfaceVariant }
        ColumnLayout {
            spacing: 2
            Label { text: bs.etiket; font.pixelSize: 12; color: page.theme.scheme.onSurfaceVariant }
            Item {
                id: degerYeri
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
    }

    LoadingSpinner {
        objectName: "adminUserDetailRoleSpinner"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        visible: koruma.durum === "rol"
        size: 32
        message: L10n.t ? L10n.t.galleryLoadingRole : "Rol kontrol ediliyor…"
    }

    Flickable {
        anchors.fill: parent
        visible: koruma.durum === "icerik"
        contentHeight: kartlar.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: kartlar
            x: 16
            y: 16
            width: Math.min(parent.width - 32, 720)
            spacing: 12

            ElevatedCard {
                objectName: "adminUserInfoCard"
                Layout.fillWidth: true
                implicitHeight: bilgi.implicitHeight + 32
                ColumnLayout {
                    id: bilgi
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 0
                    Label {
                        objectName: "adminUserDetailTitle"
                        Layout.fillWidth: true
                        text: ctrl.kullanici.baslik || ""
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        color: page.theme.scheme.onSurface
                    }
                    Label {
                        objectName: "adminUserDetailName"
                        visible: (ctrl.kullanici.adSoyad || "").length > 0
                        Layout.fillWidth: true
                        Layout.topMargin: 2
                        text: ctrl.kullanici.adSoyad || ""
                        horizontalAlignment: Text.AlignLeft
                        color: page.theme.scheme.onSurfaceVariant
                    }
                    Item { implicitHeight: 12 }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        BilgiSatiri {
                            Layout.fillWidth: true
                            ikon: "badge"
                            etiket: L10n.t ? L10n.t.adminUsersRoleLabel : "Rol"
                            AdminRolRozeti {
                                objectName: "adminUserDetailRole"
                                rol: ctrl.kullanici.rol || ""
                                ad: ctrl.kullanici.rolAdi || ""
                            }
                        }
                        Button {
                            id: rolDugmesi
                            objectName: "adminUserRoleChange"
                            enabled: !ctrl.rolDegisiyor
                            text: ctrl.rolDegistirMetni
                            flat: true
                            leftPadding: 12
                            rightPadding: 12
                            onClicked: ctrl.rolDegistirIste()
                            contentItem: RowLayout {
                                spacing: 6
                                IconGlyph { name: "manage_accounts"; size: 18; color: page.theme.accent }
                                Label { text: rolDugmesi.text; color: page.theme.accent; font.weight: Font.DemiBold }
                            }
                            background: Rectangle {
                                radius: 18
                                color: "transparent"
                                border.width: 1
                                border.color: page.theme.scheme.outline
                                Rectangle { anchors.fill: parent; radius: parent.radius; color: page.theme.scheme.primary; opacity: rolDugmesi.hovered ? 0.08 : 0 }
                            }
                        }
                    }
                    Item { implicitHeight: 12 }
                    BilgiSatiri {
                        Layout.fillWidth: true
                        ikon: "event_available"
                        etiket: L10n.t ? L10n.t.adminUsersRegisteredAtLabel : "Kayıt tarihi"
                        Label {
                            objectName: "adminUserDetailRegistered"
                            text: ctrl.kullanici.kayitTarihi || "—"
                            color: page.theme.scheme.onSurface
                        }
                    }
                }
            }

            ElevatedCard {
                objectName: "adminUserHistoryCard"
                Layout.fillWidth: true
                implicitHeight: gecmisKolonu.implicitHeight + 32
                ColumnLayout {
                    id: gecmisKolonu
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    Label {
                        Layout.fillWidth: true
                        text: L10n.t ? L10n.t.adminUsersHistoryTitle : "Rol Değişiklik Geçmişi"
                        horizontalAlignment: Text.AlignLeft
                        font.pixelSize: 14
                        font.bold: true
                        color: page.theme.scheme.onSurface
                    }
                    BusyIndicator {
                        objectName: "adminUserHistorySpinner"
                        Layout.alignment: Qt.AlignHCenter
                        visible: ctrl.gecmisYukleniyor
                        running: visible
                    }
                    ColumnLayout {
                        objectName: "adminUserHistoryError"
                        visible: !ctrl.gecmisYukleniyor && ctrl.gecmisHata !== ""
                        spacing: 4
                        Label { text: L10n.t ? L10n.t.adminUsersHistoryLoadError : "Geçmiş yüklenemedi"; color: page.theme.errorText }
                        FlatTextButton {
                            objectName: "adminUserHistoryRetry"
                            text: L10n.t ? L10n.t.adminUsersRetry : "Tekrar Dene"
                            onClicked: ctrl.gecmisiYenile()
                        }
                    }
                    Label {
                        objectName: "adminUserHistoryEmpty"
                        visible: !ctrl.gecmisYukleniyor && ctrl.gecmisHata === "" && ctrl.gecmis.length === 0
                        text: L10n.t ? L10n.t.adminUsersHistoryEmpty : "Henüz kayıt yok"
                        color: page.theme.scheme.onSurfaceVariant
                    }
                    Repeater {
                        model: !ctrl.gecmisYukleniyor && ctrl.gecmisHata === "" ? ctrl.gecmis : []
                        RowLayout {
                            required property var modelData
                            required property int index
                            objectName: "adminUserHistoryRow_" + index
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            spacing: 12
                            IconGlyph { name: "swap_horiz"; size: 20; color: page.theme.scheme.onSurfaceVariant }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    objectName: "adminUserHistoryRoles"
                                    Layout.fillWidth: true
                                    text: modelData.roller
                                    horizontalAlignment: Text.AlignLeft
                                    font.weight: Font.Bold
                                    color: page.theme.scheme.onSurface
                                }
                                Label {
                                    objectName: "adminUserHistoryWho"
                                    Layout.fillWidth: true
                                    text: modelData.altSatir
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    font.pixelSize: 12
                                    color: page.theme.scheme.onSurfaceVariant
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
