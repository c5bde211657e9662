import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The responsive builder inside the demo frame: one box per width band.
ColumnLayout {
    id: demo
    objectName: "responsiveLayoutDemo"
    component KirilmaKutusu: Rectangle {
        id: kutu
        property string ikon
        property string etiket
        property color renk
        implicitHeight: satir.implicitHeight + 24
        radius: 8
        color: Qt.rgba(renk.r, renk.g, renk.b, 0.12)
        border.width: 1
        border.color: Qt.rgba(renk.r, renk.g, renk.b, 0.4)
        RowLayout {
            id: satir
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            IconGlyph { name: kutu.ikon; size: 20; color: kutu.renk }
            Label { Layout.fillWidth: true; text: kutu.etiket; font.pixelSize: 14; font.weight: Font.DemiBold; color: kutu.renk; wrapMode: Text.Wrap }
        }
    }
    DemoSection {
        ResponsiveLayoutBuilder {
            width: parent.width
            height: 48
            mobile: KirilmaKutusu { ikon: "phone_android"; renk: "#1E88E5"; etiket: L10n.t ? L10n.t.galleryResponsivePortrait : "Portrait (<600)" }
            tablet: KirilmaKutusu { ikon: "stay_current_landscape"; renk: "#00897B"; etiket: L10n.t ? L10n.t.galleryResponsiveLandscape : "Landscape (600–1024)" }
            desktop: KirilmaKutusu { ikon: "desktop_windows"; renk: "#5E35B1"; etiket: L10n.t ? L10n.t.galleryResponsiveDesktop : "Desktop (≥1024)" }
        }
    }
}
