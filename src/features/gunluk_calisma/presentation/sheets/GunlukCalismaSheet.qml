import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The daily study sheet: the presets, the custom routine and the button that starts,
// resumes or restarts today's routine.
Item {
    id: sheet
    objectName: "gunlukCalismaSheet"
    property var request: null
    property GunlukCalismaSheetDurumu durum: null
    readonly property var theme: App.theme.current

    implicitWidth: 560
    implicitHeight: flick.contentHeight + 24

    Component.onCompleted: {
        if (durum)
            durum.request = request
    }

    GcSheetTutamagi {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.topMargin: 24
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 560)
            x: (flick.width - width) / 2
            spacing: 8

            Label {
                objectName: "gcSheetTitle"
                Layout.fillWidth: true
                text: L10n.t.gcSheetTitle
                font.pixelSize: 22
                font.bold: true
                color: sheet.theme.scheme.onSurface
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                text: L10n.t.gcSheetBody
                font.pixelSize: 14
                color: sheet.theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }

            Repeater {
                model: sheet.durum ? sheet.durum.satirlar : []
                delegate: GcPresetSatiri {
                    required property var modelData
                    objectName: "preset_" + modelData.preset
                    Layout.fillWidth: true
                    baslik: modelData.baslik
                    altBaslik: modelData.altBaslik
                    secili: modelData.secili
                    onClicked: sheet.durum.presetSatiriSec(modelData.preset)
                }
            }
            GcPresetSatiri {
                objectName: "preset_serbest"
                Layout.fillWidth: true
                baslik: L10n.t.gcPresetSerbest
                altBaslik: sheet.durum ? sheet.durum.serbestAltBaslik : ""
                secili: sheet.durum ? sheet.durum.serbestSecili : false
                okVar: true
                onClicked: sheet.durum.serbestSatiriSec()
            }

            GcDoluButon {
                objectName: "gcSheetButon"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: sheet.durum ? sheet.durum.butonGorunur : false
                text: sheet.durum ? sheet.durum.butonMetni : ""
                ikon: sheet.durum ? sheet.durum.butonIkonu : ""
                onClicked: sheet.durum.baslat()
            }
        }
    }
}
