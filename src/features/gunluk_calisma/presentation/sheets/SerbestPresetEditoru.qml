import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The custom routine editor: tick modules and choose how many questions each gets.
Item {
    id: editor
    objectName: "serbestPresetEditoru"
    property var request: null
    property SerbestPresetEditoruDurumu durum: null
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
            spacing: 6

            Label {
                Layout.fillWidth: true
                text: L10n.t.gcEditorTitle
                font.pixelSize: 20
                font.bold: true
                color: editor.theme.scheme.onSurface
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                text: L10n.t.gcPresetSerbestDesc
                font.pixelSize: 14
                color: editor.theme.scheme.onSurfaceVariant
                wrapMode: Text.Wrap
            }

            Repeater {
                model: editor.durum ? editor.durum.satirlar : []
                delegate: ColumnLayout {
                    id: moduleRow
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 4

                    CheckBox {
                        id: tick
                        objectName: "modul_" + moduleRow.modelData.rota
                        Layout.fillWidth: true
                        text: moduleRow.modelData.ad
                        checked: moduleRow.modelData.secili
                        spacing: 12
                        onToggled: editor.durum.isaretle(moduleRow.modelData.rota, checked)
                        indicator: Rectangle {
                            implicitWidth: 22
                            implicitHeight: 22
                            x: tick.mirrored ? tick.width - width - tick.rightPadding : tick.leftPadding
                            y: (tick.height - height) / 2
                            radius: 6
                            color: tick.checked ? editor.theme.scheme.primary : "transparent"
                            border.width: tick.checked ? 0 : 2
                            border.color: tick.visualFocus ? editor.theme.accent : editor.theme.scheme.outline
                            Text {
                                anchors.centerIn: parent
                                visible: tick.checked
                                text: "check"
                                font.family: App.theme.iconFont
                                font.pixelSize: 18
                                color: editor.theme.scheme.onPrimary
                            }
                        }
                        contentItem: ColumnLayout {
                            spacing: 0
                            Label {
                                Layout.fillWidth: true
                                leftPadding: tick.mirrored ? 0 : tick.indicator.width + tick.spacing
                                rightPadding: tick.mirrored ? tick.indicator.width + tick.spacing : 0
                                text: tick.text
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                color: editor.theme.scheme.onSurface
                                elide: Text.ElideRight
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: !moduleRow.modelData.mevcut
                                leftPadding: tick.mirrored ? 0 : tick.indicator.width + tick.spacing
                                rightPadding: tick.mirrored ? tick.indicator.width + tick.spacing : 0
                                text: L10n.t.gcModuleUnavailable
                                font.pixelSize: 12
                                color: editor.theme.scheme.onSurfaceVariant
                            }
                        }
                    }
                    GcSegmentli {
                        objectName: "hedef_" + moduleRow.modelData.rota
                        visible: moduleRow.modelData.secili
                        Layout.fillWidth: true
                        Layout.leftMargin: 36
                        Layout.bottomMargin: 6
                        degerler: editor.durum ? editor.durum.hedefSecenekleri : []
                        secili: moduleRow.modelData.hedef
                        onSecildi: (deger) => editor.durum.hedefSec(moduleRow.modelData.rota, deger)
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 6
                implicitHeight: 1
                color: editor.theme.scheme.outlineVariant
            }
            Label {
                objectName: "gcEditorTotal"
                Layout.fillWidth: true
                Layout.topMargin: 6
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.gcEditorTotal(editor.durum ? editor.durum.toplam : 0)
                font.pixelSize: 16
                font.bold: true
                color: editor.theme.scheme.onSurface
            }
            Label {
                objectName: "gcEditorMinOne"
                Layout.fillWidth: true
                visible: editor.durum ? editor.durum.toplam === 0 : false
                horizontalAlignment: Text.AlignHCenter
                text: L10n.t.gcEditorMinOne
                font.pixelSize: 13
                color: editor.theme.errorText
            }
            GcDoluButon {
                objectName: "gcEditorKaydet"
                Layout.fillWidth: true
                Layout.topMargin: 8
                ikon: "check"
                text: L10n.t.tzSave
                enabled: editor.durum ? editor.durum.kaydedilebilir : false
                onClicked: editor.durum.kaydetBaslat()
            }
        }
    }
}
