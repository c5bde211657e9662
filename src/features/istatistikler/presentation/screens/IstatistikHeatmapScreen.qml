import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillavar

// The activity calendar: a period of 3, 6 or 12 months as a heatmap, and the activity of a
// tapped day per exercise.
RoutePage {
    id: page
    objectName: "istatistikHeatmap"
    readonly property var theme: App.theme.current
    initialFocus: chip12

    IstatistikHeatmapController { id: ctrl }
    readonly property IstatistikHeatmapController controller: ctrl
    Timer { interval: 0; running: true; onTriggered: ctrl.ilkKare() }

    header: IstatistikAppBar {
        title: L10n.t ? L10n.t.activityCalendar : "Activity Calendar"
    }

    component PeriodChip: Button {
        id: chip
        property int months
        readonly property bool selected: page.controller.ay === months
        objectName: "donem_" + months
        checkable: false
        focusPolicy: Qt.StrongFocus
        implicitHeight: 36
        leftPadding: 16
        rightPadding: 16
        Accessible.role: Accessible.RadioButton
        Accessible.checked: selected
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: page.controller.donemSec(months)
        background: Rectangle {
            radius: 8
            color: chip.selected ? page.theme.scheme.secondaryContainer
                 : chip.hovered ? Qt.rgba(page.theme.scheme.onSurface.r, page.theme.scheme.onSurface.g,
                                          page.theme.scheme.onSurface.b, 0.06) : "transparent"
            border.width: chip.visualFocus ? 2 : 1
            border.color: chip.visualFocus ? page.theme.accent : page.theme.scheme.outline
        }
        contentItem: RowLayout {
            spacing: 6
            IconGlyph {
                visible: chip.selected
                name: "check"
                size: 16
                color: page.theme.scheme.onSecondaryContainer
            }
            Label {
                text: chip.text
                color: chip.selected ? page.theme.scheme.onSecondaryContainer : page.theme.scheme.onSurface
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 0

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                PeriodChip { months: 3; text: L10n.t ? L10n.t.period3Months : "3 Months" }
                PeriodChip { months: 6; text: L10n.t ? L10n.t.period6Months : "6 Months" }
                PeriodChip { id: chip12; months: 12; text: L10n.t ? L10n.t.period1Year : "1 Year" }
            }

            LoadingSpinner {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                visible: ctrl.yukleniyor
                size: 32
            }
            ActivityHeatmap {
                objectName: "activityHeatmap"
                Layout.fillWidth: true
                Layout.topMargin: 16
                visible: !ctrl.yukleniyor
                veri: ctrl.veri
                baslangic: ctrl.baslangic
                secili: ctrl.seciliGun
                tapped: function (day) { ctrl.gunSec(day) }
            }

            ColumnLayout {
                objectName: "seciliGunBolumu"
                visible: ctrl.seciliGunMetni !== ""
                Layout.fillWidth: true
                Layout.topMargin: 24
                spacing: 12
                RowLayout {
                    spacing: 8
                    IconGlyph { name: "event"; size: 22; color: page.theme.accent }
                    Label {
                        objectName: "seciliGunBasligi"
                        text: ctrl.seciliGunMetni
                        font.weight: Font.Bold
                        font.pixelSize: page.theme.textTheme.titleMedium.size
                        color: page.theme.scheme.onSurface
                    }
                }
                ElevatedCard {
                    Layout.fillWidth: true
                    radius: 12
                    implicitHeight: detail.implicitHeight + 24
                    ColumnLayout {
                        id: detail
                        x: 16
                        y: 12
                        width: parent.width - 32
                        spacing: 0
                        Label {
                            objectName: "gunAktiviteYok"
                            visible: ctrl.detaySatirlari.length === 0
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            horizontalAlignment: Text.AlignHCenter
                            text: L10n.t ? L10n.t.noActivityDay : "No activity this day"
                            color: page.theme.scheme.onSurfaceVariant
                        }
                        Repeater {
                            model: ctrl.detaySatirlari
                            ColumnLayout {
                                id: entry
                                required property var modelData
                                required property int index
                                objectName: "gunSatiri_" + index
                                Layout.fillWidth: true
                                spacing: 0
                                Rectangle {
                                    visible: entry.index > 0
                                    Layout.fillWidth: true
                                    implicitHeight: 1
                                    color: page.theme.divider.color
                                }
                                RowLayout {
                                    Layout.fillWidth: true
                                    Layout.topMargin: 8
                                    Layout.bottomMargin: 8
                                    spacing: 12
                                    Label {
                                        objectName: "gunSatiriEtiket"
                                        Layout.fillWidth: true
                                        horizontalAlignment: Text.AlignLeft
                                        text: entry.modelData.etiket
                                        wrapMode: Text.Wrap
                                        font.weight: Font.DemiBold
                                        color: page.theme.scheme.onSurface
                                    }
                                    ColumnLayout {
                                        spacing: 2
                                        Label {
                                            objectName: "gunSatiriSoru"
                                            Layout.alignment: Qt.AlignRight
                                            text: entry.modelData.soru
                                            color: page.theme.scheme.onSurface
                                        }
                                        Label {
                                            Layout.alignment: Qt.AlignRight
                                            text: entry.modelData.ortalama
                                            font.pixelSize: page.theme.textTheme.bodySmall.size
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
    }
}
