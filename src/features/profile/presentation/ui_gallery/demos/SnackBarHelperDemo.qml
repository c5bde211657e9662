import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The four snack bar levels, one button each.
ColumnLayout {
    objectName: "snackBarHelperDemo"
    readonly property var theme: ThemeScope.theme
    DemoSection {
        Flow {
            width: parent.width
            spacing: 8
            FlatTextButton {
                objectName: "demoSnackInfo"
                text: "ⓘ " + (L10n.t ? L10n.t.gallerySnackInfo : "Bilgi")
                onClicked: SnackBarHelper.info(L10n.t ? L10n.t.gallerySnackInfoMsg : "Bilgi mesajı")
            }
            FilledIconButton {
                objectName: "demoSnackSuccess"
                iconName: "check_circle"
                text: L10n.t ? L10n.t.gallerySnackSuccess : "Başarı"
                onClicked: SnackBarHelper.success(L10n.t ? L10n.t.gallerySnackSuccessMsg : "Başarıyla kaydedildi")
            }
            FilledIconButton {
                objectName: "demoSnackWarning"
                iconName: "warning"
                text: L10n.t ? L10n.t.gallerySnackWarning : "Uyarı"
                onClicked: SnackBarHelper.warning(L10n.t ? L10n.t.gallerySnackWarningMsg : "Eksik alanlar var")
            }
            FilledIconButton {
                objectName: "demoSnackError"
                iconName: "error"
                text: L10n.t ? L10n.t.gallerySnackError : "Hata"
                onClicked: SnackBarHelper.error(L10n.t ? L10n.t.gallerySnackErrorMsg : "Bir hata oluştu")
            }
        }
    }
}
