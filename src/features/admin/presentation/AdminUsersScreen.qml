import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The administrators' user list: a search over e-mail addresses and names, one row per user;
// a row opens the user's details. Administrators only (the guard's empty page for anyone else).
RoutePage {
    id: page
    objectName: "adminUsersScreen"
    readonly property var theme: App.theme.current
    initialFocus: alan

    YoneticiKorumasi { id: koruma }
    AdminUsersController { id: ctrl }
    Component.onCompleted: {
        ctrl.baslat()
        Qt.callLater(koruma.ilkKare)
    }

    header: ProfilAppBar {
        visible: koruma.durum !== "bos"
        title: L10n.t ? L10n.t.adminUsersTitle : "Kullanıcı Yönetimi"
        ToolButton {
            objectName: "adminUsersRefresh"
            visible: koruma.durum === "icerik"
            enabled: !ctrl.yukleniyor
            implicitWidth: 48
            implicitHeight: 48
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: L10n.t ? L10n.t.refresh : "Yenile"
            Accessible.name: ToolTip.text
            onClicked: ctrl.yenile()
            contentItem: IconGlyph { name: "refresh"; size: 24; color: page.theme.appBar.foreground; opacity: parent.enabled ? 1 : 0.4 }
            background: Rectangle { radius: 24; color: page.theme.appBar.foreground; opacity: parent.hovered ? 0.08 : 0 }
        }
    }

    LoadingSpinner {
        objectName: "adminUsersRoleSpinner"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        visible: koruma.durum === "rol"
        size: 32
        message: L10n.t ? L10n.t.galleryLoadingRole : "Rol kontrol ediliyor…"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8
        visible: koruma.durum === "icerik"

        TextField {
            id: alan
            objectName: "adminUsersSearch"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            leftPadding: 40
            rightPadding: 40
            implicitHeight: 44
            placeholderText: L10n.t ? L10n.t.adminUsersSearchHint : "E-posta veya ad ara…"
            placeholderTextColor: page.theme.scheme.onSurfaceVariant
            color: page.theme.scheme.onSurface
            inputMethodHints: Qt.ImhNoPredictiveText
            background: Rectangle {
                radius: 8
                color: "transparent"
                border.width: alan.activeFocus ? 2 : 1
                border.color: alan.activeFocus ? page.theme.accent : page.theme.scheme.outline
            }
            onTextEdited: ctrl.aramaDegisti(text)
            onCursorPositionChanged: if (activeFocus) ctrl.aramaDegisti(text)
            IconGlyph {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 10
                name: "search"
                size: 20
                color: page.theme.scheme.onSurfaceVariant
            }
            ToolButton {
                objectName: "adminUsersClear"
                visible: alan.text.length > 0
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 2
                implicitWidth: 36
                implicitHeight: 36
                Accessible.name: L10n.t ? L10n.t.derslerAramaTemizle : "Temizle"
                contentItem: IconGlyph { name: "clear"; size: 20; color: page.theme.scheme.onSurfaceVariant }
                background: Rectangle { radius: 18; color: page.theme.scheme.onSurface; opacity: parent.hovered ? 0.08 : 0 }
                onClicked: {
                    alan.clear()
                    ctrl.temizle()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LoadingSpinner {
                objectName: "adminUsersSpinner"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 360)
                visible: ctrl.govde === "loading"
                size: 32
                message: L10n.t ? L10n.t.commonLoading : "Yükleniyor…"
            }
            ColumnLayout {
                objectName: "adminUsersError"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                visible: ctrl.govde === "error"
                spacing: 12
                IconGlyph { Layout.alignment: Qt.AlignHCenter; name: "cloud_off"; size: 48; color: page.theme.errorText }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: L10n.t ? L10n.t.adminUsersLoadError : "Kullanıcı listesi yüklenemedi"
                    color: page.theme.scheme.onSurface
                }
                FilledIconButton {
                    objectName: "adminUsersRetry"
                    Layout.alignment: Qt.AlignHCenter
                    iconName: "refresh"
                    text: L10n.t ? L10n.t.adminUsersRetry : "Tekrar Dene"
                    onClicked: ctrl.yenile()
                }
            }
            Label {
                objectName: "adminUsersEmpty"
                anchors.centerIn: parent
                visible: ctrl.govde === "empty"
                text: ctrl.bosMetni
                font.pixelSize: 16
                color: page.theme.scheme.onSurface
            }
            ListView {
                id: liste
                objectName: "adminUsersList"
                anchors.fill: parent
                visible: ctrl.govde === "list"
                clip: true
                model: ctrl.kullanicilar
                boundsBehavior: Flickable.DragOverBounds
                // Pulling the list down past its top loads it again.
                onDragEnded: if (contentY < originY - 64) ctrl.yenile()
                delegate: AdminKullaniciSatiri {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    objectName: "adminUserRow_" + index
                    satir: modelData
                    sonuncu: index === liste.count - 1
                    onTapped: ctrl.ac(index)
                }
            }
        }
    }
}
