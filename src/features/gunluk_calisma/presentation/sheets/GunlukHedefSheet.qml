import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The goal sheet: choose how many questions a day, take the recommendation, save or remove the goal.
Item {
    id: sheet
    objectName: "gunlukHedefSheet"
    property var request: null
    property GunlukHedefSheetDurumu durum: null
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
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: L10n.t.tzTitle
                font.pixelSize: 20
                font.bold: true
                color: sheet.theme.scheme.onSurface
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                text: L10n.t.tzQuestion
                font.pixelSize: 14
                color: sheet.theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            GcSegmentli {
                objectName: "hedefSecim"
                Layout.fillWidth: true
                Layout.topMargin: 4
                degerler: sheet.durum ? sheet.durum.secenekler : []
                secili: sheet.durum ? sheet.durum.secim : -1
                onSecildi: (deger) => sheet.durum.secimYap(deger)
            }

            Rectangle {
                objectName: "hedefOneri"
                visible: sheet.durum ? sheet.durum.oneriVar : false
                Layout.fillWidth: true
                Layout.topMargin: 10
                radius: 12
                color: sheet.theme.scheme.primaryContainer
                implicitHeight: oneri.implicitHeight + 24
                ColumnLayout {
                    id: oneri
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 12
                    spacing: 6
                    RowLayout {
                        spacing: 8
                        Text {
                            text: "lightbulb"
                            font.family: App.theme.iconFont
                            font.pixelSize: 20
                            color: sheet.theme.scheme.onPrimaryContainer
                        }
                        Label {
                            Layout.fillWidth: true
                            text: L10n.t.tzRecTitle
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: sheet.theme.scheme.onPrimaryContainer
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: sheet.durum ? sheet.durum.oneriMetni : ""
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                        color: sheet.theme.scheme.onPrimaryContainer
                    }
                    Label {
                        Layout.fillWidth: true
                        text: sheet.durum ? sheet.durum.oneriIpucu : ""
                        font.pixelSize: 13
                        font.italic: true
                        wrapMode: Text.Wrap
                        color: sheet.theme.scheme.onPrimaryContainer
                    }
                    GcMetinButon {
                        objectName: "tzRecApply"
                        Layout.alignment: Qt.AlignRight
                        text: L10n.t.tzRecApply
                        renk: sheet.theme.scheme.onPrimaryContainer
                        onClicked: sheet.durum.oneriUygula()
                    }
                }
            }

            GcDoluButon {
                objectName: "tzSave"
                Layout.fillWidth: true
                Layout.topMargin: 10
                text: L10n.t.tzSave
                enabled: sheet.durum ? !sheet.durum.mesgul : false
                onClicked: sheet.durum.kaydetBaslat()
            }
            GcMetinButon {
                objectName: "tzRemove"
                visible: sheet.durum ? sheet.durum.hedefVar : false
                Layout.alignment: Qt.AlignHCenter
                text: L10n.t.tzRemove
                renk: sheet.theme.scheme.error
                enabled: sheet.durum ? !sheet.durum.mesgul : false
                onClicked: sheet.durum.kaldirBaslat()
            }
        }
    }
}
