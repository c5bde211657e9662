import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The daily tour's band for the home screen: start, resume or review today's routine.
// It takes no space while the tour is loading.
AbstractButton {
    id: band
    objectName: "gunlukCalismaBandi"
    readonly property var theme: App.theme.current
    readonly property bool tamam: durum.yuz === "tamam"
    readonly property color vurgu: tamam ? theme.semantic.success
                                         : theme.dark ? theme.scheme.primary : theme.scheme.onPrimaryContainer

    visible: durum.gorunur
    implicitWidth: 420
    implicitHeight: visible ? content.implicitHeight + topPadding + bottomPadding : 0
    padding: 14
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: durum.metin
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: durum.dokun()

    GunlukCalismaBandiDurumu { id: durum }

    contentItem: RowLayout {
        id: content
        spacing: 12
        Text {
            objectName: "bandIkon"
            Layout.alignment: Qt.AlignVCenter
            text: durum.ikon
            font.family: App.theme.iconFont
            font.pixelSize: 28
            color: band.vurgu
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Label {
                objectName: "bandMetin"
                Layout.fillWidth: true
                text: durum.metin
                wrapMode: Text.Wrap
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: band.tamam ? band.theme.semantic.success : band.theme.scheme.onSurface
            }
            Label {
                objectName: "bandUyari"
                Layout.fillWidth: true
                visible: durum.uyari !== ""
                text: durum.uyari
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: band.theme.scheme.onSurfaceVariant
            }
            GcIlerlemeCubugu {
                objectName: "bandCubuk"
                Layout.fillWidth: true
                visible: durum.cubukGorunur
                value: durum.ilerleme
                renk: band.vurgu
            }
        }
        IconGlyph {
            Layout.alignment: Qt.AlignVCenter
            name: "chevron_right"
            flipInRtl: true
            size: 22
            color: band.theme.scheme.onSurfaceVariant
        }
    }

    background: Rectangle {
        radius: 16
        color: band.tamam ? band.theme.semantic.successBackground
                          : Qt.rgba(band.theme.scheme.primaryContainer.r, band.theme.scheme.primaryContainer.g,
                                    band.theme.scheme.primaryContainer.b, 0.5)
        border.width: band.visualFocus ? 2 : 1
        border.color: band.tamam ? band.theme.semantic.success
                                 : band.visualFocus ? band.theme.accent : band.theme.scheme.outlineVariant
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: band.theme.scheme.onSurface
            opacity: band.down ? 0.08 : band.hovered ? 0.04 : 0
        }
    }
}
