import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Quillavar

// The learner's profile: the picture, personal data, the learning profile and, for an account,
// its deletion. Everything shown comes from the app-wide profile state; editing writes its buffers.
RoutePage {
    id: page
    objectName: "profileScreen"
    readonly property var theme: App.theme.current
    readonly property color headerEnd: Qt.darker(theme.scheme.primary, 1.3)
    /** The writing on the header's brand gradient: whichever of white and near-black reads on all of it. */
    readonly property color headerInk: App.theme.readableOnGradient(theme.scheme.primary, headerEnd)
    readonly property var p: ctrl.provider

    ProfileScreenController {
        id: ctrl
        onPickImage: imageDialog.open()
    }
    // The profile loads once the first frame is out.
    Timer { interval: 0; running: true; onTriggered: ctrl.firstFrame() }

    FileDialog {
        id: imageDialog
        objectName: "profilResimDialog"
        nameFilters: ["Images (*.png *.jpg *.jpeg *.webp *.gif *.PNG *.JPG *.JPEG)"]
        onAccepted: ctrl.uploadPhoto(selectedFile)
    }

    header: ProfilAppBar {
        title: L10n.t ? L10n.t.profile : "Profile"
        BusyIndicator {
            objectName: "profilKaydediliyor"
            visible: page.p.isSaving
            running: visible
            implicitWidth: 24
            implicitHeight: 24
        }
        Button {
            objectName: "profilIptal"
            visible: !page.p.isSaving && page.p.duzenlemeModu
            flat: true
            text: L10n.t ? L10n.t.cancel : "Cancel"
            onClicked: ctrl.cancel()
        }
        Button {
            id: saveButton
            objectName: "profilKaydet"
            visible: !page.p.isSaving && page.p.duzenlemeModu
            text: L10n.t ? L10n.t.save : "Save"
            onClicked: {
                form.tried = true
                ctrl.save()
            }
            contentItem: Label {
                verticalAlignment: Text.AlignVCenter
                text: saveButton.text
                color: App.theme.readableOn(page.theme.semantic.success)
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle { radius: 8; color: page.theme.semantic.success }
        }
        Button {
            id: editButton
            objectName: "profilDuzenle"
            visible: !page.p.isSaving && !page.p.duzenlemeModu && ctrl.body === "form"
            flat: true
            onClicked: ctrl.edit()
            contentItem: RowLayout {
                spacing: 6
                IconGlyph { name: "edit"; size: 18; color: page.theme.appBar.foreground }
                Label {
                    text: L10n.t ? L10n.t.edit : "Edit"
                    color: page.theme.appBar.foreground
                }
            }
        }
    }

    // 1. loading
    ColumnLayout {
        anchors.centerIn: parent
        visible: ctrl.body === "loading"
        spacing: 16
        BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.profileLoading : "Loading profile..."
            color: page.theme.scheme.onSurfaceVariant
        }
    }

    // 2. error with retry
    ColumnLayout {
        objectName: "profilHata"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: ctrl.body === "error"
        spacing: 16
        IconGlyph {
            Layout.alignment: Qt.AlignHCenter
            name: "error_outline"
            size: 64
            color: page.theme.semantic.error
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: ctrl.errorText
            wrapMode: Text.Wrap
            color: page.theme.scheme.onSurface
        }
        Button {
            objectName: "profilTekrar"
            Layout.alignment: Qt.AlignHCenter
            text: L10n.t ? L10n.t.profileRetry : "Retry"
            onClicked: ctrl.retry()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        visible: ctrl.body === "form" || ctrl.body === "guest"
        contentWidth: width
        contentHeight: form.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form
            property bool tried: false
            width: Math.min(flick.width - 32, 720)
            x: (flick.width - width) / 2
            y: 16
            spacing: 16

            // Guests: the invitation to sign up comes first.
            Rectangle {
                objectName: "profilMisafirKarti"
                visible: ctrl.guest
                Layout.fillWidth: true
                implicitHeight: guestColumn.implicitHeight + 32
                radius: 16
                color: Qt.rgba(page.theme.scheme.primary.r, page.theme.scheme.primary.g, page.theme.scheme.primary.b, 0.08)
                border.width: 1
                border.color: page.theme.scheme.primary
                ColumnLayout {
                    id: guestColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8
                    RowLayout {
                        spacing: 8
                        IconGlyph { name: "person_add"; size: 22; color: page.theme.accent }
                        Label {
                            Layout.fillWidth: true
                            text: L10n.t ? L10n.t.profileCompleteAccount : "Complete your account"
                            font.bold: true
                            wrapMode: Text.Wrap
                            color: page.theme.accent
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: L10n.t ? L10n.t.profileCompleteAccountBody : "Save your progress and unlock more — takes a minute."
                        wrapMode: Text.Wrap
                        color: page.theme.scheme.onSurface
                    }
                    Button {
                        objectName: "profilGirisYap"
                        Layout.fillWidth: true
                        text: L10n.t ? L10n.t.guestLoginCta : "Log in / Sign up"
                        onClicked: ctrl.openAuthSheet()
                    }
                }
            }

            // The header: the picture and who this is.
            Rectangle {
                objectName: "profilBaslikKutusu"
                visible: ctrl.body === "form"
                Layout.fillWidth: true
                implicitHeight: 112
                radius: 16
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: page.theme.scheme.primary }
                    GradientStop { position: 1; color: page.headerEnd }
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 16
                    AbstractButton {
                        id: avatar
                        objectName: "profilAvatar"
                        implicitWidth: 80
                        implicitHeight: 80
                        Accessible.name: L10n.t ? L10n.t.changeProfilePhoto : "Profil Fotoğrafını Değiştir"
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: ctrl.changePhoto()
                        contentItem: Item {
                            Rectangle {
                                anchors.fill: parent
                                radius: 40
                                color: "white"
                            }
                            Label {
                                anchors.centerIn: parent
                                visible: !avatarImage.ready
                                text: ctrl.initial
                                font.pixelSize: 32
                                font.bold: true
                                color: "#1E63D6"
                            }
                            // The picture stays inside the circle, whatever colour lies behind it.
                            YuvarlakResim {
                                id: avatarImage
                                objectName: "profilAvatarResmi"
                                anchors.fill: parent
                                source: ctrl.avatarUrl
                            }
                            Rectangle {
                                anchors.fill: parent
                                visible: avatar.visualFocus
                                radius: 40
                                color: "transparent"
                                border.width: 2
                                border.color: page.theme.scheme.onPrimary
                            }
                            Rectangle {
                                width: 24
                                height: 24
                                radius: 12
                                x: parent.width - 22
                                y: parent.height - 22
                                color: page.theme.scheme.primary
                                border.width: 2
                                border.color: "white"
                                IconGlyph { anchors.centerIn: parent; name: "photo_camera"; size: 14; color: page.headerInk }
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            objectName: "profilAd"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: ctrl.fullName
                            elide: Text.ElideRight
                            font.pixelSize: 20
                            font.bold: true
                            color: page.headerInk
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: ctrl.email
                            elide: Text.ElideRight
                            color: page.headerInk
                        }
                        Label {
                            visible: ctrl.levelChip !== ""
                            text: ctrl.levelChip
                            leftPadding: 10
                            rightPadding: 10
                            topPadding: 3
                            bottomPadding: 3
                            font.pixelSize: 12
                            color: page.headerInk
                            background: Rectangle { radius: 10; color: Qt.rgba(1, 1, 1, 0.22) }
                        }
                    }
                }
            }

            ProfilBolumu {
                objectName: "profilKisisel"
                visible: ctrl.body === "form"
                iconName: "person"
                title: L10n.t ? L10n.t.personalInfo : "Personal Information"
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !page.p.duzenlemeModu
                    spacing: 12
                    ProfilBilgiSatiri { iconName: "person"; label: L10n.t ? L10n.t.fullName : "Full Name"; value: ctrl.fullName }
                    ProfilBilgiSatiri { iconName: "email"; label: L10n.t ? L10n.t.email : "Email"; value: ctrl.email }
                    ProfilBilgiSatiri {
                        objectName: "profilKullaniciAdiSatiri"
                        visible: ctrl.usernameText !== ""
                        iconName: "alternate_email"
                        label: L10n.t ? L10n.t.kullaniciAdi : "Kullanıcı adı"
                        value: ctrl.usernameText
                    }
                    ProfilBilgiSatiri { iconName: "calendar_today"; label: L10n.t ? L10n.t.joinDate : "Join Date"; value: ctrl.joinDate }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: page.p.duzenlemeModu
                    spacing: 6
                    ProfilAlani {
                        objectName: "profilAdAlani"
                        label: L10n.t ? L10n.t.fullName : "Full Name"
                        iconName: "person"
                        text: page.p.editFullName
                        maximumLength: 200
                        error: form.tried ? ctrl.nameError(text) : ""
                        onEdited: (value) => page.p.editFullName = value
                    }
                    ProfilAlani {
                        objectName: "profilEpostaAlani"
                        label: L10n.t ? L10n.t.email : "Email"
                        iconName: "email"
                        text: page.p.editEmail
                        maximumLength: 255
                        error: form.tried && ctrl.emailError(text) !== "" ? ctrl.emailError(text)
                                                                          : (ctrl.refusal && ctrl.refusalAt("email", text))
                        onEdited: (value) => page.p.editEmail = value
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        ProfilAlani {
                            objectName: "profilKullaniciAdiAlani"
                            Layout.fillWidth: true
                            label: L10n.t ? L10n.t.kullaniciAdi : "Kullanıcı adı"
                            iconName: "alternate_email"
                            hint: L10n.t ? L10n.t.kullaniciAdiHint : "3-30 karakter"
                            text: page.p.editKullaniciAdi
                            maximumLength: 30
                            error: ctrl.refusal && ctrl.refusalAt("kullaniciAdi", text)
                            onEdited: (value) => page.p.editKullaniciAdi = value
                        }
                        ToolButton {
                            objectName: "profilKullaniciAdiOner"
                            ToolTip.visible: hovered
                            ToolTip.text: L10n.t ? L10n.t.kullaniciAdiOner : "Öner"
                            Accessible.name: ToolTip.text
                            onClicked: ctrl.suggestUsername()
                            contentItem: IconGlyph { name: "casino"; size: 22; color: page.theme.accent }
                        }
                    }
                }
            }

            ProfilBolumu {
                objectName: "profilOgrenme"
                visible: ctrl.body === "form"
                iconName: "school"
                title: L10n.t ? L10n.t.learningProfile : "Language Learning Profile"
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !page.p.duzenlemeModu
                    spacing: 12
                    ProfilBilgiSatiri { iconName: "school"; label: L10n.t ? L10n.t.currentLevel : "Current Level"; value: ctrl.level }
                    ProfilBilgiSatiri { iconName: "language"; label: L10n.t ? L10n.t.nativeLanguage : "Native Language"; value: ctrl.nativeLanguage }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: page.p.duzenlemeModu
                    spacing: 6
                    Label {
                        text: L10n.t ? L10n.t.germanLevel : "German Level"
                        font.pixelSize: 13
                        color: page.theme.scheme.onSurfaceVariant
                    }
                    ComboBox {
                        objectName: "profilSeviyeAlani"
                        Layout.fillWidth: true
                        model: ctrl.levels
                        currentIndex: ctrl.levels.indexOf(page.p.editCurrentLevel)
                        onActivated: (index) => page.p.editCurrentLevel = ctrl.levels[index]
                    }
                    ProfilAlani {
                        objectName: "profilDilAlani"
                        label: L10n.t ? L10n.t.nativeLanguage : "Native Language"
                        iconName: "language"
                        text: page.p.editNativeLanguage
                        maximumLength: 32
                        onEdited: (value) => page.p.editNativeLanguage = value
                    }
                }
            }

            ProfilBolumu {
                objectName: "profilHesap"
                visible: ctrl.body === "form" && !ctrl.guest
                iconName: "manage_accounts"
                title: L10n.t ? L10n.t.accountSection : "Hesap"
                ItemDelegate {
                    id: deleteEntry
                    objectName: "profilHesabiSil"
                    Layout.fillWidth: true
                    padding: 14
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: ctrl.deleteAccount()
                    background: Rectangle {
                        radius: 12
                        color: Qt.rgba(page.theme.semantic.error.r, page.theme.semantic.error.g, page.theme.semantic.error.b,
                                       deleteEntry.down ? 0.16 : deleteEntry.hovered ? 0.12 : 0.08)
                        border.width: deleteEntry.visualFocus ? 2 : 1
                        border.color: page.theme.semantic.error
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        IconGlyph { name: "delete_forever"; size: 24; color: page.theme.semantic.error }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: L10n.t ? L10n.t.accountDeleteTitle : "Hesabımı Sil"
                                font.bold: true
                                wrapMode: Text.Wrap
                                color: page.theme.semantic.error
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignLeft
                                text: L10n.t ? L10n.t.accountDeleteShortDesc : "Hesabın ve tüm verilerin kalıcı olarak silinir."
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                color: page.theme.scheme.onSurfaceVariant
                            }
                        }
                        IconGlyph {
                            name: "chevron_right"
                            flipInRtl: true
                            size: 22
                            color: page.theme.scheme.onSurfaceVariant
                        }
                    }
                }
            }
        }
    }
}
